// The private stream's hot path: one pushed "order" or "position" message goes from its text to
// the client's published list (decode, map, patch the map, copy the list out). Also the signing of
// one REST request. Prints microseconds per message and heap allocations per message.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "alloc_counter.h"
#include "data/bybit/bybit_exchange_client.h"
#include "data/bybit/bybit_signature.h"
#include "data/bybit/bybit_ws_client.h"

using namespace veltrane;

namespace {

// A linear order push as the exchange sends it (fields of the documented REST order row).
const std::string kOrderPush = R"({"id":"5923240c6880ab-c59f-420b-9adb-3639adc9dd90","topic":"order","creationTime":1711929600123,"data":[{"category":"linear","symbol":"BTCUSDT","orderId":"fd4300ae-7847-404e-b947-b46980a4d140","orderLinkId":"test-000005","blockTradeId":"","side":"Buy","positionIdx":0,"orderStatus":"New","cancelType":"UNKNOWN","rejectReason":"EC_NoError","timeInForce":"GTC","isLeverage":"","price":"60500.0","qty":"0.100","avgPrice":"","leavesQty":"0.100","leavesValue":"6050","cumExecQty":"0","cumExecValue":"0","cumExecFee":"0","orderType":"Limit","stopOrderType":"","orderIv":"","triggerPrice":"","takeProfit":"","stopLoss":"","triggerBy":"","tpTriggerBy":"","slTriggerBy":"","triggerDirection":0,"placeType":"","lastPriceOnCreated":"60480.5","closeOnTrigger":false,"reduceOnly":false,"smpGroup":0,"smpType":"None","smpOrderId":"","slLimitPrice":"0","tpLimitPrice":"0","tpslMode":"UNKNOWN","createType":"CreateByUser","marketUnit":"","createdTime":"1711929600100","updatedTime":"1711929600120","feeCurrency":""}]})";

// The documented linear position push (one-way long).
const std::string kPositionPush = R"({"id":"1003076014fb7eedb-c7e6-45d6-a8c1-270f0169171a","topic":"position","creationTime":1697682317044,"data":[{"positionIdx":0,"tradeMode":0,"riskId":1,"riskLimitValue":"2000000","symbol":"BTCUSDT","side":"Buy","size":"0.1","entryPrice":"28184.5","leverage":"10","breakEvenPrice":"28200.1","positionValue":"2818.45","positionBalance":"0","markPrice":"28190.1","positionIM":"281.845","positionIMByMp":"0","positionMM":"14.09","positionMMByMp":"0","takeProfit":"0","stopLoss":"0","trailingStop":"0","unrealisedPnl":"0.56","curRealisedPnl":"1.26","cumRealisedPnl":"-25.06579337","sessionAvgPrice":"0","createdTime":"1694402496913","updatedTime":"1697682317038","tpslMode":"Full","liqPrice":"","bustPrice":"","category":"linear","positionStatus":"Normal","adlRankIndicator":2,"autoAddMargin":0,"leverageSysUpdatedTime":"","mmrSysUpdatedTime":"","seq":8172241024,"isReduceOnly":false}]})";

// The hot path reads no clock and starts no timer; this clock only satisfies the constructors.
class StillClock final : public Clock {
    class NoTimer final : public Timer {
    public:
        void start(Duration) override {}
        void startPeriodic(Duration) override {}
        void stop() override {}
        bool isActive() const override { return false; }
    };

public:
    Timestamp now() const override { return Timestamp{}; }
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<NoTimer>(); }
};

StillClock gClock;

// An exchange client with its stream client wired as in production, minus the socket.
struct Wiring {
    BybitExchangeClient client{gClock};
    std::size_t published = 0;
    std::unique_ptr<BybitPrivateWsClient> stream;
    Wiring() {
        QObject::connect(&client, &ExchangeClient::orderUpdates,
                         [this](const std::vector<OpenOrder>& o) { published += o.size(); });
        QObject::connect(&client, &ExchangeClient::positionUpdates,
                         [this](const std::vector<Position>& p) { published += p.size(); });
        BybitStreamHandlers h;
        h.onOrderRows = [this](const std::vector<const Json*>& rows) { client.applyOrderRows(rows); };
        h.onPositionRows = [this](const std::vector<const Json*>& rows) { client.applyPositionRows(rows); };
        stream = std::make_unique<BybitPrivateWsClient>(gClock, [] { return 0; },
                                                        BybitEndpoints{}, BybitStreamSettings{}, h);
    }
};

void runPush(benchmark::State& state, const std::string& message) {
    Wiring w;
    w.stream->handleMessage(message);  // warm: the row is in the map from now on
    const std::size_t allocBefore = veltrane::bench::allocationCount();
    for (auto _ : state) {
        w.stream->handleMessage(message);
        benchmark::DoNotOptimize(w.published);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/msg"] =
        static_cast<double>(veltrane::bench::allocationCount() - allocBefore) / n;
}

void BM_OrderPushToPublishedList(benchmark::State& state) { runPush(state, kOrderPush); }
BENCHMARK(BM_OrderPushToPublishedList)->Unit(benchmark::kMicrosecond);

void BM_PositionPushToPublishedList(benchmark::State& state) { runPush(state, kPositionPush); }
BENCHMARK(BM_PositionPushToPublishedList)->Unit(benchmark::kMicrosecond);

void BM_SignOneRequest(benchmark::State& state) {
    const std::string key = "XXXXXXXXXX";
    const std::string secret = "fixture-secret-NOT-A-REAL-KEY";
    const QueryParams params{{"category", "linear"}, {"settleCoin", "USDT"}, {"limit", "50"}, {"cursor", ""}};
    for (auto _ : state) {
        const std::string query = BybitSignature::buildQuery(params);
        benchmark::DoNotOptimize(BybitSignature::signRest(key, secret, query, "1711929600123"));
    }
}
BENCHMARK(BM_SignOneRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
