/*
 * Offers two helpers for coroutines that nobody else awaits in the usual way: one runs a task
 * unawaited and logs whatever it throws, the other awaits a task under a time limit. awaitWithin
 * shares one Race between the task's runner and a clock timer; whichever settles first decides the
 * answer, and the waiting coroutine is resumed once.
 */
#include "runtime/async_util.h"

#include <QLoggingCategory>

namespace veltrane {

Q_LOGGING_CATEGORY(lcAsync, "veltrane.async")

namespace {

QCoro::Task<void> guarded(QCoro::Task<void> task, std::string what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(lcAsync).noquote() << QString::fromStdString(what) << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcAsync).noquote() << QString::fromStdString(what) << "failed";
    }
}

// settle ignores every call after the first, so the timer and the task can both settle it and only
// the earlier one decides `finished`.
struct Race {
    bool settled = false;
    bool finished = false;
    std::coroutine_handle<> waiter;

    void settle(bool byTask) {
        if (settled) return;
        settled = true;
        finished = byTask;
        if (auto h = std::exchange(waiter, {})) h.resume();
    }
};

struct RaceAwaiter {
    std::shared_ptr<Race> race;
    // A task that completes synchronously settles the race before it is awaited; the awaiter then
    // does not suspend, since no later settle would resume it.
    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> h) noexcept { race->waiter = h; }
    void await_resume() const noexcept {}
};

QCoro::Task<void> runAndSettle(QCoro::Task<void> task, std::shared_ptr<Race> race) {
    try {
        co_await std::move(task);
    } catch (...) {
        // A failed task has still finished; the caller only asked whether it ended in time.
    }
    race->settle(true);
}

}  // namespace

void startDetached(QCoro::Task<void> task, std::string what) {
    // Dropping the returned task leaves the coroutine running on its own until it completes.
    (void)guarded(std::move(task), std::move(what));
}

QCoro::Task<bool> awaitWithin(Clock& clock, QCoro::Task<void> task, Duration limit) {
    auto race = std::make_shared<Race>();
    auto timer = clock.createTimer();
    // The callback holds its own reference to the race, so it may fire after the task settled
    // without touching freed state; settle then does nothing.
    timer->setCallback([race] { race->settle(false); });
    timer->start(limit);
    (void)runAndSettle(std::move(task), race);
    co_await RaceAwaiter{race};
    timer->stop();
    co_return race->finished;
}

}  // namespace veltrane
