// The Decimal operations the limit engine leans on, with heap allocations per operation.
// Amounts that fit in 64 bits are expected to allocate nothing.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "domain/models/decimal.h"

using veltrane::Decimal;

namespace {

// Takes the allocation count before and after the timed loop and divides by the iteration count,
// so a total of 0 gives 0 allocs/op. The kIsRate counter is turned into operations per second by
// the library.
template <typename F>
void run(benchmark::State& state, F&& op) {
    const std::size_t before = veltrane::bench::allocationCount();
    for (auto _ : state) {
        // DoNotOptimize keeps each result alive, so the compiler cannot drop the operation.
        benchmark::DoNotOptimize(op());
    }
    const double allocs = static_cast<double>(veltrane::bench::allocationCount() - before);
    state.counters["allocs/op"] = allocs / static_cast<double>(state.iterations());
    state.counters["ops/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Operands are parsed at namespace scope, before main, so their parsing and allocations fall
// outside every measured loop.
const Decimal qty = Decimal::fromString("0.05");
const Decimal price = Decimal::fromString("30123.45");
const Decimal current = Decimal::fromString("12000.5");
const Decimal limit = Decimal::fromString("10050");
const Decimal step = Decimal::fromString("0.001");
// This operand has 18 fractional digits, which the beyond-64-bits multiply relies on.
const Decimal rawCut = Decimal::fromString("0.066666666666666666");

void BM_Multiply(benchmark::State& s) { run(s, [] { return qty * price; }); }
// 12000.5 + 0.05 × 30123.45 = 12000.5 + 1506.1725 = 13506.6725.
void BM_Add(benchmark::State& s) { run(s, [] { return current + qty * price; }); }
void BM_Compare(benchmark::State& s) { run(s, [] { return current > limit; }); }
void BM_DivideNonTerminating(benchmark::State& s) { run(s, [] { return limit / price; }); }
void BM_DivideExact(benchmark::State& s) { run(s, [] { return current / Decimal(2); }); }
void BM_FloorToStep(benchmark::State& s) { run(s, [] { return rawCut.floorToStep(step); }); }
void BM_CeilToStep(benchmark::State& s) { run(s, [] { return rawCut.ceilToStep(step); }); }
// The product rounded here is 1506.1725, which has four fractional digits.
void BM_Round2(benchmark::State& s) { run(s, [] { return (qty * price).round(2); }); }
void BM_Parse(benchmark::State& s) { run(s, [] { return Decimal::parse("30123.45"); }); }
void BM_ToString(benchmark::State& s) { run(s, [] { return price.toString(); }); }
void BM_MultiplyBeyond64Bits(benchmark::State& s) { run(s, [] { return rawCut * price; }); }

}  // namespace

BENCHMARK(BM_Multiply);
BENCHMARK(BM_Add);
BENCHMARK(BM_Compare);
BENCHMARK(BM_DivideNonTerminating);
BENCHMARK(BM_DivideExact);
BENCHMARK(BM_FloorToStep);
BENCHMARK(BM_CeilToStep);
BENCHMARK(BM_Round2);
BENCHMARK(BM_Parse);
BENCHMARK(BM_ToString);
BENCHMARK(BM_MultiplyBeyond64Bits);
// BENCHMARK_MAIN supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
