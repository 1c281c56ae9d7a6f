#pragma once

// The one way tests wait: for a task (awaitTask, AWAIT_TASK) or for a condition over real
// sockets (spinUntil). Both run the event loop with a real-time deadline, so a test that would
// hang fails instead; a task's failure is rethrown to the test. (QCoro::waitFor of this QCoro
// version never returns when the task throws, which is why it is not used.)

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace veltrane::testing {

// A wait that did not end within its deadline.
class TimedOut : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WaitOptions {
    // Real time allowed before the wait fails with TimedOut.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
    // Called about every millisecond while the wait goes on, typically to move a virtual clock
    // (see advanceTimersBelow in support/virtual_clock.h).
    std::function<void()> eachTurn;
    // The awaited expression as written, named in the "timed out" message.
    const char* what = nullptr;
};

namespace detail {

template <typename T>
struct TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop* loop = nullptr;
};

// Owns the task and its outcome, so a task still running after a timed-out wait touches
// nothing of the finished wait when it ends.
template <typename T>
QCoro::Task<void> runToEnd(QCoro::Task<T> task, std::shared_ptr<TaskState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->result = true;
        } else {
            state->result = co_await std::move(task);
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->done = true;
    if (state->loop) state->loop->quit();
}

// Runs the event loop until `done()` holds or the deadline passes; true when it holds.
inline bool spin(const std::function<bool()>& done, const WaitOptions& options, QEventLoop*& current) {
    if (done()) return true;
    QEventLoop loop;
    current = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(options.deadline);
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, &loop, [&] {
        if (!done() && options.eachTurn) options.eachTurn();
        if (done()) loop.quit();
    });
    turn.start(1);
    while (!done() && limit.isActive()) loop.exec();
    current = nullptr;
    return done();
}

inline std::string timedOutText(const WaitOptions& options, const std::source_location& where) {
    std::string text = "timed out after " + std::to_string(options.deadline.count()) + " ms";
    if (options.what) text += std::string(": ") + options.what;
    text += " (awaited at " + std::string(where.file_name()) + ":" + std::to_string(where.line()) + ")";
    return text;
}

}  // namespace detail

// Runs the event loop until the task ends, then gives its result or rethrows what it threw.
// A task that does not end within the deadline fails the wait with TimedOut ("timed out ...",
// naming the expression when awaited through AWAIT_TASK, and where it was awaited).
template <typename T>
T awaitTask(QCoro::Task<T> task, const WaitOptions& options,
            std::source_location where = std::source_location::current()) {
    auto state = std::make_shared<detail::TaskState<T>>();
    detail::runToEnd<T>(std::move(task), state);
    if (!detail::spin([&] { return state->done; }, options, state->loop)) {
        throw TimedOut(detail::timedOutText(options, where));
    }
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->result);
}

template <typename T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds deadline = std::chrono::seconds(60),
            std::source_location where = std::source_location::current()) {
    WaitOptions options;
    options.deadline = deadline;
    return awaitTask(std::move(task), options, where);
}

// Waits until `done()` holds (state reached over real sockets, a signal seen); false when the
// deadline passed first. `eachTurn` as in WaitOptions.
inline bool spinUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds deadline = std::chrono::seconds(15),
                      std::function<void()> eachTurn = {}) {
    WaitOptions options;
    options.deadline = deadline;
    options.eachTurn = std::move(eachTurn);
    QEventLoop* loop = nullptr;
    return detail::spin(done, options, loop);
}

// The exception of type E that `f` must throw; a test failure (and none) when it throws nothing
// or something else.
template <typename E, typename F>
std::optional<E> errorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "threw another type: " << e.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "nothing thrown";
    return std::nullopt;
}

}  // namespace veltrane::testing

// awaitTask with the expression named in the "timed out" message.
#define AWAIT_TASK(...)                                                                         \
    ::veltrane::testing::awaitTask((__VA_ARGS__), ::veltrane::testing::WaitOptions{.what = #__VA_ARGS__})
