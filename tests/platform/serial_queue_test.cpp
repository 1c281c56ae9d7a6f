#include "platform/serial_queue.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

namespace veltrane {
namespace {

// A door the test opens by hand, so an operation can be held in the middle of its turn.
class Gate {
public:
    struct Awaiter {
        Gate& gate;
        bool await_ready() const noexcept { return gate._open; }
        void await_suspend(std::coroutine_handle<> h) { gate._waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
    Awaiter wait() { return Awaiter{*this}; }
    void open() {
        _open = true;
        auto waiters = std::move(_waiters);
        for (auto h : waiters) h.resume();
    }

private:
    bool _open = false;
    std::vector<std::coroutine_handle<>> _waiters;
};

QCoro::Task<void> operation(SerialQueue& queue, Gate& gate, std::vector<std::string>& trace, std::string name,
                            bool fail) {
    auto turn = co_await queue.acquire();
    trace.push_back(name + " start");
    co_await gate.wait();
    trace.push_back(name + " end");
    if (fail) throw std::runtime_error(name + " failed");
}

TEST(SerialQueueTest, OperationsRunOneAfterAnotherAndAFailureDoesNotBlockTheNext) {
    SerialQueue queue;
    Gate g1, g2, g3;
    std::vector<std::string> trace;
    auto t1 = operation(queue, g1, trace, "a", true);
    auto t2 = operation(queue, g2, trace, "b", false);
    auto t3 = operation(queue, g3, trace, "c", false);
    EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));

    // Opening a later gate first changes nothing: b and c have not started.
    g3.open();
    EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));

    g1.open();  // a ends with a failure, b takes its turn
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end", "b start"}));
    g2.open();  // b ends, c passes its already open gate
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start", "c end"}));
    EXPECT_FALSE(queue.isBusy());

    EXPECT_THROW(testing::awaitTask(std::move(t1)), std::runtime_error);
    EXPECT_NO_THROW(testing::awaitTask(std::move(t2)));
    EXPECT_NO_THROW(testing::awaitTask(std::move(t3)));
}

}  // namespace
}  // namespace veltrane
