// The guard running against a fake exchange on 127.0.0.1.
//
//   bench_guard reaction [repetitions]   time from a pushed order over the entry limit to the
//                                        amend request at the exchange, less the 350 ms debounce
//   bench_guard memory [accounts] [seconds]  resident memory of a process running that many
//                                        accounts (the fake exchange lives in the same process)
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/event_log_impl.h"
#include "runtime/accounts_notifier.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/fake_stores.h"
#include "support/guard_rig.h"

using namespace veltrane;
using Json = nlohmann::json;

namespace {

bool spinUntil(const std::function<bool()>& done, int deadlineMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > deadlineMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void spinFor(int ms) { spinUntil([] { return false; }, ms); }

long residentKiB() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

Json orderRow(const std::string& id, const std::string& qty) {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", "BTCUSDT"}, {"side", "Buy"},
            {"orderType", "Limit"}, {"price", "30000"}, {"qty", qty}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", ""}, {"triggerPrice", ""},
            {"reduceOnly", false}, {"positionIdx", 0}};
}

struct Rig {
    QTemporaryDir dir;
    testing::FakeBybit fake;
    testing::MemorySettingsStore settings;
    testing::MemorySecureStore secure;
    std::unique_ptr<FileAppendOnlyLog> log;
    testing::GuardRig rig{fake};
    std::unique_ptr<AccountsNotifier> registry;

    bool start(int accounts) {
        if (!fake.start()) return false;
        rig.listBtcusdt();
        log = std::make_unique<FileAppendOnlyLog>(dir.filePath("events.jsonl"));
        Json list = Json::array();
        for (int i = 0; i < accounts; ++i) {
            const std::string id = "acc_" + std::to_string(i);
            list.push_back({{"id", id}, {"exchange", "Bybit"}, {"label", id}, {"isDemo", false},
                            {"hasCredentials", true},
                            {"limits", {{"maxPositionValue", "100000"}, {"maxEntryValue", "1000"}, {"enabled", true},
                                        {"entryPolicy", "shrink"}}}});
            // Each card guards an exchange account of its own: cards that share one are refused.
            const std::string key = i == 0 ? fake.apiKey : "fake-api-key-" + std::to_string(1000 + i);
            if (i > 0) fake.otherKeys[key] = 1448939 + i;
            rig.storeKeys(secure, id, key);
        }
        settings.values["accounts"] = list.dump();
        registry = rig.start(settings, secure, *log);
        return spinUntil(
            [&] {
                for (const auto& v : *registry->accounts()) {
                    if (v.connection != ConnectionState::connected) return false;
                }
                return fake.subscribedStreams() >= accounts;
            },
            20000);
    }
};

int reaction(int repetitions) {
    Rig rig;
    if (!rig.start(1)) {
        std::fprintf(stderr, "the account did not connect\n");
        return 1;
    }
    std::vector<double> overheadMs;
    // The first push also loads the symbol's trading rules; it warms up and is not counted.
    for (int i = -1; i < repetitions; ++i) {
        const std::string id = "bench-" + std::to_string(i);
        const std::size_t amendsBefore = rig.fake.requestsTo("/v5/order/amend").size();
        rig.fake.putOrder(orderRow(id, "0.05"));
        QElapsedTimer t;
        t.start();
        rig.fake.pushOrderRows(Json::array({orderRow(id, "0.05")}));
        if (!spinUntil([&] { return rig.fake.requestsTo("/v5/order/amend").size() > amendsBefore; }, 5000)) {
            std::fprintf(stderr, "no amend for %s\n", id.c_str());
            return 1;
        }
        if (i >= 0) overheadMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6 - 350.0);
        rig.fake.removeOrder(id);
        Json gone = orderRow(id, "0.033");
        gone["orderStatus"] = "Cancelled";
        rig.fake.pushOrderRows(Json::array({gone}));
        spinFor(400);  // let the removal settle before the next push
    }
    std::sort(overheadMs.begin(), overheadMs.end());
    auto pct = [&](double p) {
        const auto idx = static_cast<std::size_t>(p * static_cast<double>(overheadMs.size() - 1) + 0.5);
        return overheadMs[std::min(idx, overheadMs.size() - 1)];
    };
    std::printf("reaction beyond the 350 ms debounce over %d pushes: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                repetitions, pct(0.5), pct(0.99), overheadMs.back());
    return 0;
}

int memory(int accounts, int seconds) {
    const long before = residentKiB();
    Rig rig;
    if (!rig.start(accounts)) {
        std::fprintf(stderr, "not every account connected\n");
        return 1;
    }
    // Keep the accounts busy: each gets an order pushed over its limit now and then.
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < seconds * 1000LL) {
        const std::string id = "mem-" + std::to_string(n++);
        rig.fake.putOrder(orderRow(id, "0.05"));
        rig.fake.pushOrderRows(Json::array({orderRow(id, "0.05")}));
        spinFor(1000);
        // The fake exchange shares the process and keeps a record of every request for tests to
        // read; here nobody reads it, and it grew with the run (about 10 MB a minute with 100
        // accounts).
        rig.fake.clearRequests();
    }
    const long after = residentKiB();
    std::printf("%d accounts for %d s: resident %.1f MB (process start %.1f MB, fake exchange included)\n", accounts,
                seconds, static_cast<double>(after) / 1024.0, static_cast<double>(before) / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "reaction";
    if (mode == "reaction") return reaction(argc > 2 ? std::atoi(argv[2]) : 60);
    if (mode == "memory") return memory(argc > 2 ? std::atoi(argv[2]) : 20, argc > 3 ? std::atoi(argv[3]) : 60);
    std::fprintf(stderr, "usage: bench_guard reaction [repetitions] | memory [accounts] [seconds]\n");
    return 2;
}
