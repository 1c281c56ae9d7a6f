#include "platform/process_runner.h"

#include <memory>

#include <QCoro/QCoroProcess>
#include <QDeadlineTimer>
#include <QProcess>

#include "platform/platform_log.h"

namespace veltrane {

namespace {

std::chrono::milliseconds remainingOf(const QDeadlineTimer& deadline) {
    return std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()));
}

}  // namespace

QCoro::Task<std::optional<QString>> runCommand(QString executable, QStringList arguments,
                                               std::chrono::milliseconds timeout) {
    try {
        const QDeadlineTimer deadline(timeout.count());
        auto process = std::make_unique<QProcess>();
        process->setProgram(executable);
        process->setArguments(arguments);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());

        // One named wrapper: g++ 12 mishandles nested temporaries inside co_await expressions.
        auto waiter = qCoro(*process);
        const auto startLimit = remainingOf(deadline);
        const bool started = co_await waiter.start(QIODevice::ReadOnly, startLimit);
        if (!started) {
            qCDebug(lcVeltranePlatform).noquote()
                << "Platform: не смог запустить " + executable + ": " + process->errorString();
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                co_await waiter.waitForFinished(std::chrono::milliseconds(1000));
            }
            co_return std::nullopt;
        }

        const auto finishLimit = remainingOf(deadline);
        const bool finished = co_await waiter.waitForFinished(finishLimit);
        if (!finished || process->state() != QProcess::NotRunning) {
            qCDebug(lcVeltranePlatform).noquote()
                << "Platform: команда " + executable + " не завершилась за отведённое время";
            process->kill();
            // Reap the killed process so nothing is left behind.
            co_await waiter.waitForFinished(std::chrono::milliseconds(1000));
            co_return std::nullopt;
        }
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            co_return std::nullopt;
        }
        const QByteArray output = process->readAllStandardOutput();
        co_return QString::fromLatin1(output);
    } catch (const std::exception& e) {
        qCDebug(lcVeltranePlatform).noquote() << "Platform: команда " + executable + " не удалась: " + QString::fromUtf8(e.what());
        co_return std::nullopt;
    }
}

QCoro::Task<bool> runCommandOk(QString executable, QStringList arguments) {
    auto run = runCommand(std::move(executable), std::move(arguments), defaultCommandTimeout);
    const auto out = co_await run;
    co_return out.has_value();
}

}  // namespace veltrane
