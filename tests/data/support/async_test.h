#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/virtual_clock.h"

namespace veltrane::testing {

// What a task ended with.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;
};
template <>
struct Outcome<void> {
    std::exception_ptr error;
    bool finished = false;
};

namespace detail {
template <typename T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> out) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            out->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        out->error = std::current_exception();
    }
    out->finished = true;
}
}  // namespace detail

// Spins the event loop until `done` holds or the real-time deadline passes. When a virtual
// clock is given, timers due within `autoAdvanceBelow` of its time are fired at once (retry
// waits), and the total virtual time so moved is added to `*advanced`.
inline bool spinUntil(const std::function<bool()>& done, VirtualClock* clock = nullptr,
                      Duration autoAdvanceBelow = Duration::zero(), Duration* advanced = nullptr,
                      std::chrono::milliseconds deadline = std::chrono::milliseconds(15000)) {
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (elapsed.elapsed() > deadline.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (clock && autoAdvanceBelow > Duration::zero() && !done()) {
            auto next = clock->nextDue();
            if (next && *next - clock->now() < autoAdvanceBelow) {
                if (advanced) *advanced += *next - clock->now();
                clock->advanceTo(*next);
            }
        }
    }
    return true;
}

// Runs `task` to its end (see spinUntil); fails the test with "timed out" instead of hanging.
template <typename T>
Outcome<T> run(QCoro::Task<T> task, VirtualClock* clock = nullptr,
               Duration autoAdvanceBelow = std::chrono::seconds(1), Duration* advanced = nullptr) {
    auto out = std::make_shared<Outcome<T>>();
    detail::capture<T>(std::move(task), out);
    if (!spinUntil([&] { return out->finished; }, clock, autoAdvanceBelow, advanced)) {
        ADD_FAILURE() << "timed out";
    }
    return *out;
}

// The value of a task that must succeed.
template <typename T>
T valueOf(Outcome<T> o) {
    if (o.error) {
        try {
            std::rethrow_exception(o.error);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "task threw: " << e.what();
        }
        return T{};
    }
    if (!o.value) {
        ADD_FAILURE() << "task did not finish";
        return T{};
    }
    return *o.value;
}

// The exception of type E a task must have thrown.
template <typename E, typename T>
std::optional<E> errorOf(const Outcome<T>& o) {
    if (!o.error) {
        ADD_FAILURE() << "task did not throw";
        return std::nullopt;
    }
    try {
        std::rethrow_exception(o.error);
    } catch (const E& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "task threw another type: " << e.what();
    }
    return std::nullopt;
}

inline std::int64_t epochMs(Timestamp t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace veltrane::testing
