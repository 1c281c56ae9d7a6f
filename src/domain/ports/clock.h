#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "domain/models/timestamp.h"

namespace veltrane {

// A timer owned by its user. The callback runs on the event loop; a timer that is destroyed
// never fires again.
class Timer {
public:
    virtual ~Timer() = default;
    // Fires once after `delay`; restarts when already running.
    virtual void start(Duration delay) = 0;
    // Fires every `interval` until stopped; restarts when already running.
    virtual void startPeriodic(Duration interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void setCallback(std::function<void()> callback) { _callback = std::move(callback); }

protected:
    // Implementations call this when the timer is due. The callback may destroy the timer, so
    // nothing may touch `this` afterwards.
    void fire() {
        auto cb = _callback;
        if (cb) cb();
    }

private:
    std::function<void()> _callback;
};

// The wall clock and timers. Production reads the system clock and uses the event loop's timers;
// tests use a virtual clock that they move forward.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Timestamp now() const = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

// `co_await sleepFor(clock, 2s)` suspends the coroutine until the clock's timer fires. The timer
// lives in the coroutine frame, so a destroyed coroutine leaves nothing behind.
class SleepAwaiter {
public:
    SleepAwaiter(Clock& clock, Duration delay) : _clock(clock), _delay(delay) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        _timer = _clock.createTimer();
        _timer->setCallback([handle] { handle.resume(); });
        _timer->start(_delay);
    }
    void await_resume() const noexcept {}

private:
    Clock& _clock;
    Duration _delay;
    std::unique_ptr<Timer> _timer;
};

inline SleepAwaiter sleepFor(Clock& clock, Duration delay) { return {clock, delay}; }

}  // namespace veltrane
