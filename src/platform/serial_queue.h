#pragma once

#include <coroutine>
#include <deque>

namespace veltrane {

// Runs coroutine sections strictly one after another, in the order they asked for their turn.
// Each operation does `auto turn = co_await queue.acquire();` and holds `turn` until it is done
// (normally or by an exception); the next waiting operation then resumes. A failed operation
// never blocks the ones behind it, because releasing the turn happens in a destructor.
//
// Single-threaded by design: every user runs on the one event loop.
class SerialQueue {
public:
    class Turn {
    public:
        Turn() = default;
        explicit Turn(SerialQueue* queue) : _queue(queue) {}
        Turn(Turn&& other) noexcept : _queue(other._queue) { other._queue = nullptr; }
        Turn& operator=(Turn&& other) noexcept {
            if (this != &other) {
                release();
                _queue = other._queue;
                other._queue = nullptr;
            }
            return *this;
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { release(); }

        // Ends the turn early; the next operation may start at once.
        void release() {
            if (auto* q = _queue) {
                _queue = nullptr;
                q->handOver();
            }
        }

    private:
        SerialQueue* _queue = nullptr;
    };

    class Awaiter {
    public:
        explicit Awaiter(SerialQueue& queue) : _queue(queue) {}
        bool await_ready() noexcept {
            if (_queue._busy) return false;
            _queue._busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { _queue._waiters.push_back(waiter); }
        Turn await_resume() noexcept { return Turn(&_queue); }

    private:
        SerialQueue& _queue;
    };

    SerialQueue() = default;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    [[nodiscard]] Awaiter acquire() { return Awaiter(*this); }

    // True while an operation holds its turn.
    bool isBusy() const { return _busy; }
    std::size_t waiting() const { return _waiters.size(); }

private:
    void handOver() {
        if (_waiters.empty()) {
            _busy = false;
            return;
        }
        // The turn passes directly to the oldest waiter; the queue stays busy.
        auto next = _waiters.front();
        _waiters.pop_front();
        next.resume();
    }

    bool _busy = false;
    std::deque<std::coroutine_handle<>> _waiters;
};

}  // namespace veltrane
