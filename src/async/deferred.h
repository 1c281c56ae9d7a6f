#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veltrane::async {

// A one-shot result that any number of coroutines can await. The first settle wins; later ones
// are ignored. Waiters resume inside settle(), in the order they started waiting. Hold it through
// a shared_ptr so neither side outlives it.
template <typename T>
class Deferred : public std::enable_shared_from_this<Deferred<T>> {
public:
    bool isSettled() const { return _value.has_value() || _error != nullptr; }

    void resolve(T value) {
        if (isSettled()) return;
        _value.emplace(std::move(value));
        _wake();
    }
    void reject(std::exception_ptr error) {
        if (isSettled()) return;
        _error = std::move(error);
        _wake();
    }

    struct Awaiter {
        std::shared_ptr<Deferred> self;
        bool await_ready() const noexcept { return self->isSettled(); }
        void await_suspend(std::coroutine_handle<> h) { self->_waiters.push_back(h); }
        T await_resume() {
            if (self->_error) std::rethrow_exception(self->_error);
            return *self->_value;
        }
    };
    Awaiter wait() { return Awaiter{this->shared_from_this()}; }

private:
    void _wake() {
        auto keep = this->shared_from_this();
        auto waiters = std::move(_waiters);
        _waiters.clear();
        for (auto h : waiters) h.resume();
    }

    std::optional<T> _value;
    std::exception_ptr _error;
    std::vector<std::coroutine_handle<>> _waiters;
};

struct Done {};
using Event = Deferred<Done>;

}  // namespace veltrane::async
