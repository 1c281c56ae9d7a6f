// LimitEngine.decide on a realistic account: 10 symbols, 20 legs (one-way and hedge mode),
// 100 working orders, a few breaches. Prints evaluations per second and order checks per second
// (one check = one order examined by the order checks, breach or not).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "domain/engine/limit_engine.h"

using namespace veltrane;

namespace {

constexpr int kOrders = 100;

EngineSnapshot realisticSnapshot() {
    EngineSnapshot s;
    s.limits.maxPositionValue = Decimal::fromString("25000");
    s.limits.maxEntryValue = Decimal::fromString("5000");
    struct Sym {
        const char* name;
        const char* price;
        const char* step;
        bool hedge;
    };
    const Sym syms[] = {{"BTCUSDT", "30123.4", "0.001", false}, {"ETHUSDT", "2012.35", "0.01", true},
                        {"SOLUSDT", "101.234", "0.1", false},   {"XRPUSDT", "0.5123", "1", true},
                        {"DOGEUSDT", "0.08123", "1", false},    {"ADAUSDT", "0.3812", "1", true},
                        {"LINKUSDT", "14.123", "0.1", false},   {"AVAXUSDT", "35.12", "0.1", true},
                        {"1000PEPEUSDT", "0.001234", "100", false}, {"OPUSDT", "1.723", "0.1", true}};
    int legIdx = 0;
    for (const Sym& sym : syms) {
        const Decimal price = Decimal::fromString(sym.price);
        const Decimal step = Decimal::fromString(sym.step);
        s.instruments.emplace(sym.name, Instrument{sym.name, step, step, Decimal::fromString("0.01")});
        // Two legs per symbol: long and short (hedge: idx 1 and 2; one-way: two symbols' worth of
        // one leg each would be unusual, so the one-way symbol keeps one leg and a tiny second leg).
        for (int side = 0; side < 2; ++side) {
            Position p;
            p.symbol = sym.name;
            p.side = side == 0 ? PositionSide::long_ : PositionSide::short_;
            p.positionIdx = sym.hedge ? side + 1 : 0;
            // Every fourth leg is over the position ceiling.
            const Decimal value = (legIdx % 4 == 0) ? Decimal::fromString("27500") : Decimal::fromString("8000");
            p.size = (value / price).floorToStep(step);
            p.markPrice = price;
            p.entryPrice = price;
            p.notional = p.size * price;
            if (!sym.hedge && side == 1) continue;  // one-way: one leg per symbol
            s.positions.push_back(p);
            ++legIdx;
        }
    }
    // Fill up to 20 legs with extra hedge legs on the first symbols.
    for (std::size_t i = 0; s.positions.size() < 20; ++i) {
        Position p = s.positions[i];
        p.symbol = syms[i % 10].name;
        s.positions.push_back(p);
    }
    for (int i = 0; i < kOrders; ++i) {
        const Sym& sym = syms[i % 10];
        const Decimal price = Decimal::fromString(sym.price);
        OpenOrder o;
        o.orderId = "order-" + std::to_string(i);
        o.symbol = sym.name;
        o.side = (i % 3 == 0) ? OrderSide::sell : OrderSide::buy;
        o.type = (i % 10 == 7) ? OrderType::market : OrderType::limit;
        if (o.type == OrderType::limit) o.price = price;
        o.positionIdx = sym.hedge ? ((i % 2) ? 1 : 2) : 0;
        o.reduceOnly = (i % 11 == 0);
        // Most orders are small; every 9th one is over the entry ceiling.
        const Decimal value = (i % 9 == 0) ? Decimal::fromString("7500") : Decimal::fromString("900");
        o.qty = (value / price).floorToStep(Decimal::fromString(sym.step));
        s.openOrders.push_back(o);
    }
    return s;
}

void BM_LimitEngineDecide(benchmark::State& state) {
    const LimitEngine engine(Decimal::fromString("0.005"));
    const EngineSnapshot snapshot = realisticSnapshot();
    std::size_t actions = 0;
    for (auto _ : state) {
        EngineDecision d = engine.decide(snapshot);
        actions = d.actions.size();
        benchmark::DoNotOptimize(d);
    }
    state.counters["actions"] = static_cast<double>(actions);
    state.counters["legs"] = static_cast<double>(snapshot.positions.size());
    state.counters["evals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["order_checks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kOrders, benchmark::Counter::kIsRate);
}

// Orders only, no breach: the steady state of a quiet account.
void BM_LimitEngineQuietAccount(benchmark::State& state) {
    const LimitEngine engine(Decimal::fromString("0.005"));
    EngineSnapshot snapshot = realisticSnapshot();
    snapshot.limits.maxPositionValue = Decimal::fromString("1000000");
    snapshot.limits.maxEntryValue = Decimal::fromString("1000000");
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.decide(snapshot));
    }
    state.counters["order_checks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kOrders, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_LimitEngineDecide)->MinTime(1.0);
BENCHMARK(BM_LimitEngineQuietAccount)->MinTime(1.0);
BENCHMARK_MAIN();
