/*
 * Runs an external command through QProcess without blocking and yields its output only on a clean
 * exit. A shared Event is resolved by queued finished and failed-to-start signals. runCommand
 * waits on that Event against a timeout measured on the injected clock, and kills and briefly
 * reaps a process that overruns. Every failure, thrown or reported, becomes an empty result.
 * runCommandOk reduces that result to a bool using the default timeout.
 */
#include "platform/process_runner.h"

#include <memory>

#include <QProcess>

#include "async/async_util.h"
#include "platform/platform_log.h"

namespace veltrane {

namespace {

// How long a killed process is given to be reaped.
constexpr std::chrono::milliseconds reapLimit{1000};

// Holds its own reference to the Event, so the Event lives as long as the wait does.
QCoro::Task<void> waitFor(std::shared_ptr<async::Event> event) {
    auto waiting = event->wait();
    co_await std::move(waiting);
}

}  // namespace

QCoro::Task<std::optional<QString>> runCommand(Clock& clock, QString executable, QStringList arguments,
                                               Duration timeout) {
    try {
        auto process = std::make_unique<QProcess>();
        process->setProgram(executable);
        process->setArguments(arguments);
        // Standard input and standard error go to the null device, so only standard output is
        // captured and the child reads end-of-file at once.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());

        // Ended: exited, or could not be started (which Qt may report while start() runs or
        // later, but never with `finished`). Queued: the coroutine must not resume, and free the
        // process, inside the process's own signal.
        auto ended = std::make_shared<async::Event>();
        QObject::connect(
            process.get(), &QProcess::finished, process.get(), [ended] { ended->resolve(async::Done{}); },
            Qt::QueuedConnection);
        QObject::connect(
            process.get(), &QProcess::errorOccurred, process.get(),
            [ended](QProcess::ProcessError e) {
                // Other error kinds are ignored here; a crash still ends through finished, with a
                // crash exit status.
                if (e == QProcess::FailedToStart) ended->resolve(async::Done{});
            },
            Qt::QueuedConnection);
        process->start(QIODevice::ReadOnly);
        // A start failure reported while start() runs returns at once, before any wait.
        if (process->state() == QProcess::NotRunning || process->error() == QProcess::FailedToStart) {
            qCDebug(lcVeltranePlatform).noquote()
                << "Platform: не смог запустить " + executable + ": " + process->errorString();
            co_return std::nullopt;
        }

        // withTimeout yields false when the timeout on the given clock runs out before the Event
        // resolves.
        auto waiting = async::withTimeout(waitFor(ended), clock, timeout);
        const bool inTime = co_await std::move(waiting);
        // A process still not in NotRunning is handled like an overrun, even if the Event resolved
        // in time.
        if (!inTime || process->state() != QProcess::NotRunning) {
            qCDebug(lcVeltranePlatform).noquote()
                << "Platform: команда " + executable + " не завершилась за отведённое время";
            process->kill();
            // Reap the killed process so nothing is left behind.
            auto reaping = async::withTimeout(waitFor(ended), clock, reapLimit);
            co_await std::move(reaping);
            co_return std::nullopt;
        }
        // A start failure reported later resolves the Event through errorOccurred, so it arrives
        // here as an end in time.
        if (process->error() == QProcess::FailedToStart) {
            qCDebug(lcVeltranePlatform).noquote()
                << "Platform: не смог запустить " + executable + ": " + process->errorString();
            co_return std::nullopt;
        }
        // A crash or a nonzero exit code gives none, even when output was produced.
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            co_return std::nullopt;
        }
        const QByteArray output = process->readAllStandardOutput();
        // fromLatin1 maps each byte to one character, so output is never decoded as UTF-8.
        co_return QString::fromLatin1(output);
    } catch (const std::exception& e) {
        qCDebug(lcVeltranePlatform).noquote() << "Platform: команда " + executable + " не удалась: " + QString::fromUtf8(e.what());
        co_return std::nullopt;
    }
}

// Passes defaultCommandTimeout explicitly, the same 5000 ms that runCommand uses by default.
QCoro::Task<bool> runCommandOk(Clock& clock, QString executable, QStringList arguments) {
    auto run = runCommand(clock, std::move(executable), std::move(arguments), defaultCommandTimeout);
    const auto out = co_await std::move(run);
    co_return out.has_value();
}

}  // namespace veltrane
