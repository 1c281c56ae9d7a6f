/*
 * Runs coroutine tasks that no caller awaits. startDetached wraps a task in runLogged, which turns
 * any exception into a warning. withTimeout races a task against a timer of the injected clock
 * through a shared Deferred<bool>: settleWhenDone resolves it with true or rejects it with the
 * task's exception, the timer resolves it with false, and the first to settle decides the result.
 */
#include "async/async_util.h"

#include <QLoggingCategory>

namespace veltrane::async {

Q_LOGGING_CATEGORY(lcAsync, "veltrane.async")

namespace {

QCoro::Task<void> runLogged(QCoro::Task<void> task, std::string what, const QLoggingCategory& category) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(category).noquote() << QString::fromStdString(what) << "failed:" << e.what();
    } catch (...) {
        qCWarning(category).noquote() << QString::fromStdString(what) << "failed";
    }
}

QCoro::Task<void> settleWhenDone(QCoro::Task<void> task, std::shared_ptr<Deferred<bool>> result) {
    try {
        co_await std::move(task);
        result->resolve(true);
    } catch (...) {
        result->reject(std::current_exception());
    }
}

}  // namespace

void startDetached(QCoro::Task<void> task, std::string what) { startDetached(lcAsync(), std::move(task), std::move(what)); }

void startDetached(const QLoggingCategory& category, QCoro::Task<void> task, std::string what) {
    // The returned task is dropped: the coroutine keeps running and frees itself when it ends.
    runLogged(std::move(task), std::move(what), category);
}

QCoro::Task<bool> withTimeout(QCoro::Task<void> task, Clock& clock, Duration limit) {
    auto result = std::make_shared<Deferred<bool>>();
    auto timer = clock.createTimer();
    std::weak_ptr<Deferred<bool>> weak = result;
    // The capture is weak, so a timer that fires after the race has ended finds nothing to settle.
    // A late settle would be ignored anyway, because the first settle wins.
    timer->setCallback([weak] {
        if (auto r = weak.lock()) r->resolve(false);
    });
    timer->start(limit);
    settleWhenDone(std::move(task), result);
    auto waiting = result->wait();
    const bool inTime = co_await std::move(waiting);
    timer->stop();
    co_return inTime;
}

}  // namespace veltrane::async
