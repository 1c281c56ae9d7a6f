#include "platform/system_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace veltrane {

namespace {

using Steady = std::chrono::steady_clock;

class QueuedTimer;

// A thread's timers in one ordered queue behind one Qt timer. Qt keeps the timers it is given in
// one sorted list per thread, and every account has timers of its own: with thousands of accounts
// each start and stop walked thousands of entries. Here they cost a look-up in a tree, and Qt
// sees one timer, armed for the earliest.
class TimerQueue {
public:
    // (due, order of starting): timers due together fire in the order they were started.
    using Key = std::pair<Steady::time_point, std::uint64_t>;

    static TimerQueue& forThisThread() {
        // Never destroyed: timers may outlive the statics of the thread that made them.
        thread_local TimerQueue* queue = new TimerQueue();
        return *queue;
    }

    Key add(QueuedTimer* timer, Steady::time_point due) {
        Key key{due, ++_started};
        _queue.emplace(key, timer);
        _arm();
        return key;
    }

    // The Qt timer stays armed: waking once with nothing due is cheaper than re-arming it on
    // every stop.
    void remove(const Key& key) { _queue.erase(key); }

private:
    void _arm();
    void _run();

    std::map<Key, QueuedTimer*> _queue;
    std::uint64_t _started = 0;
    QPointer<QTimer> _wake;
    // When the armed Qt timer fires at the earliest; empty when it is not armed.
    std::optional<Steady::time_point> _armedFor;
};

class QueuedTimer final : public Timer {
public:
    ~QueuedTimer() override { stop(); }

    void start(Duration delay) override { _schedule(delay, false); }
    void startPeriodic(Duration interval) override { _schedule(interval, true); }
    void stop() override {
        if (_key) _queue.remove(*std::exchange(_key, std::nullopt));
    }
    bool isActive() const override { return _key.has_value(); }

    // The queue has taken this timer off: a periodic one goes back on before its callback runs,
    // so that the callback can stop it. The callback may destroy the timer: it runs last.
    void due(Steady::time_point now) {
        _key.reset();
        if (_periodic) {
            // Missed periods are not made up: the next one is counted from now.
            Steady::time_point next = _dueAt + _interval;
            if (next <= now) next = now + _interval;
            _dueAt = next;
            _key = _queue.add(this, next);
        }
        fire();
    }

private:
    void _schedule(Duration delay, bool periodic) {
        stop();
        // Whole milliseconds, rounded up, as the event loop's timers count them.
        const auto ms = std::max(std::chrono::ceil<std::chrono::milliseconds>(delay), std::chrono::milliseconds(0));
        _periodic = periodic;
        _interval = ms;
        _dueAt = Steady::now() + ms;
        _key = _queue.add(this, _dueAt);
    }

    TimerQueue& _queue = TimerQueue::forThisThread();
    std::optional<TimerQueue::Key> _key;
    bool _periodic = false;
    std::chrono::milliseconds _interval{0};
    Steady::time_point _dueAt;
};

void TimerQueue::_arm() {
    if (_queue.empty()) return;
    const Steady::time_point due = _queue.begin()->first.first;
    if (_wake && _armedFor && *_armedFor <= due) return;
    if (!_wake) {
        // Made a child of the application on its thread, so that an application made again (as
        // in tests) gets a Qt timer of its own rather than one left registered with the last.
        QCoreApplication* app = QCoreApplication::instance();
        _wake = new QTimer(app && app->thread() == QThread::currentThread() ? app : nullptr);
        _wake->setSingleShot(true);
        _wake->setTimerType(Qt::PreciseTimer);
        QObject::connect(_wake, &QTimer::timeout, [this] { _run(); });
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Steady::now());
    // A wait beyond what the Qt timer holds wakes early and arms again.
    const auto capped = std::clamp(wait, std::chrono::milliseconds(0),
                                   std::chrono::milliseconds(std::numeric_limits<int>::max()));
    _wake->start(capped);
    _armedFor = due;
}

void TimerQueue::_run() {
    _armedFor.reset();
    const Steady::time_point now = Steady::now();
    // Only the timers due when the pass began fire in it: one started or restarted by a callback
    // waits for the next pass, as a zero delay or a periodic timer would otherwise never let the
    // pass end.
    std::vector<Key> dueNow;
    for (auto it = _queue.begin(); it != _queue.end() && it->first.first <= now; ++it) dueNow.push_back(it->first);
    for (const Key& key : dueNow) {
        auto it = _queue.find(key);
        if (it == _queue.end()) continue;  // stopped, restarted or destroyed by an earlier callback
        QueuedTimer* timer = it->second;
        _queue.erase(it);
        timer->due(now);
    }
    _arm();
}

}  // namespace

Timestamp SystemClock::now() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::unique_ptr<Timer> SystemClock::createTimer() { return std::make_unique<QueuedTimer>(); }

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

}  // namespace veltrane
