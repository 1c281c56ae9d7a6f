// The event file: reading the newest lines, trimming, appending.
//
//   bench_event_log            all figures; each benchmark prints one line (time per operation,
//                              appends per second as items_per_second)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

#include "domain/models/enforcement_event.h"
#include "platform/event_log_impl.h"
#include "runtime/event_journal.h"

using namespace veltrane;

namespace {

// A typical journal line (about 250 bytes).
std::string journalLine(int i) {
    // Builds one shrink event and encodes it with encodeEvent, so the benchmarks read and write
    // lines in the journal's own format.
    EnforcementEvent e;
    // Events are 1 ms apart: i = 3 lands 3000 µs after the base time.
    e.at = Timestamp(std::chrono::microseconds(1714559445123000LL + i * 1000LL));
    // i % 5 cycles the lines through five account ids, acc-0 to acc-4.
    e.accountId = "acc-" + std::to_string(i % 5);
    e.symbol = "BTCUSDT";
    e.kind = EnforcementKind::orderShrunk;
    // The Cyrillic text makes each line multi-byte UTF-8, and the appended index makes every line
    // distinct.
    e.message = "Ордер уменьшен: вход 1500 USDT превышал лимит 1000 USDT, новое количество 0.015 (" +
                std::to_string(i) + ")";
    e.success = true;
    return encodeEvent(e);
}

// Keeps writing lines until both targets are met. (0, 5000) gives exactly 5000 lines, and (bytes,
// 0) stops once that many bytes are flushed.
void writeFile(const QString& path, qint64 minBytes, int minLines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write bench file");
    std::string chunk;
    qint64 written = 0;
    for (int i = 0; written < minBytes || i < minLines; ++i) {
        chunk += journalLine(i);
        chunk += '\n';
        // Lines are flushed in chunks of about 1 MiB. The byte target is compared only with
        // flushed bytes, so the file can run up to one chunk past minBytes.
        if (chunk.size() > (1 << 20)) {
            written += f.write(chunk.data(), static_cast<qint64>(chunk.size()));
            chunk.clear();
        }
    }
    // Writes the last, partial chunk.
    written += f.write(chunk.data(), static_cast<qint64>(chunk.size()));
}

// Blocks until the coroutine finishes, so each timed iteration covers the whole operation.
template <typename T>
T run(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// The file is written once, outside the loop. Each iteration reads the 2000 newest of the 5000
// lines, and a wrong count marks the run as failed.
void BM_ReadRecent2000Of5000Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.jsonl");
    writeFile(path, 0, 5000);
    FileAppendOnlyLog log(path);
    for (auto _ : state) {
        auto lines = run(log.readRecent(2000));
        if (lines.size() != 2000) state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines);
    }
    state.counters["fileBytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_ReadRecent2000Of5000Lines)->Unit(benchmark::kMillisecond);

void BM_ReadRecent2000Of16MiBFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.jsonl");
    // The file is at least maxTailWindow bytes long, far more than 2000 lines.
    writeFile(path, FileAppendOnlyLog::maxTailWindow, 0);
    FileAppendOnlyLog log(path);
    for (auto _ : state) {
        auto lines = run(log.readRecent(2000));
        if (lines.size() != 2000) state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines);
    }
    state.counters["fileBytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_ReadRecent2000Of16MiBFile)->Unit(benchmark::kMillisecond);

// The worst case for the tail reader: 16 MiB of long lines, more lines wanted than fit, so the
// window grows to its cap.
void BM_ReadRecent2000AtTheWindowCap(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.jsonl");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write bench file");
        const std::string line = std::string(20000, 'x') + "\n";  // 20 KB lines: ~1000 in 16 MiB
        // 1200 lines of 20001 bytes each make 24,001,200 bytes.
        for (int i = 0; i < 1200; ++i) f.write(line.data(), static_cast<qint64>(line.size()));
    }
    FileAppendOnlyLog log(path);
    for (auto _ : state) {
        // No count check here, because fewer than 2000 lines can come back. linesFound records how
        // many did, and the last iteration's value is kept.
        auto lines = run(log.readRecent(2000));
        benchmark::DoNotOptimize(lines);
        state.counters["linesFound"] = static_cast<double>(lines.size());
    }
    state.counters["fileBytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_ReadRecent2000AtTheWindowCap)->Unit(benchmark::kMillisecond);

void BM_Trim5000Of6000Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("events.jsonl");
    const QString source = dir.filePath("source.jsonl");
    writeFile(source, 0, 6000);
    // The log is opened on a path that does not exist yet. The loop below restores it before every
    // trim.
    FileAppendOnlyLog log(path);
    for (auto _ : state) {
        // Timing is paused while the file is restored. QFile::copy does not overwrite an existing
        // file, so the old one is removed first, and each trim starts from the same 6000 lines.
        state.PauseTiming();
        QFile::remove(path);
        QFile::copy(source, path);
        state.ResumeTiming();
        run(log.trim(5000));
    }
}
BENCHMARK(BM_Trim5000Of6000Lines)->Unit(benchmark::kMillisecond);

void BM_Append(benchmark::State& state) {
    QTemporaryDir dir;
    FileAppendOnlyLog log(dir.filePath("events.jsonl"));
    // The line is encoded once, so only the append is timed.
    const std::string line = journalLine(1);
    for (auto _ : state) run(log.append(line));
    // The benchmark library reports items_per_second from this count.
    state.SetItemsProcessed(state.iterations());  // appends per second
}
BENCHMARK(BM_Append)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The application object exists before any coroutine runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Exits with 1 on any argument the benchmark library does not recognise.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
