/*
 * Simulates time in which timers fire only when the test advances the clock. Armed timers sit in
 * _due, ordered by due time and then by arming order, and _byTimer maps each timer back to its key
 * so that re-arming or stopping drops the old entry. advanceTo fires due timers one at a time,
 * setting now to each one's due time first, so timers armed by a callback inside the target also
 * fire in the same advance.
 */
#include "support/virtual_clock.h"

#include <memory>

namespace veltrane::testing {

class VirtualClock::VTimer final : public Timer {
public:
    // The shared flag lets a timer that outlives the clock skip touching it.
    explicit VTimer(VirtualClock& clock) : _clock(clock), _clockAlive(clock._alive) {}
    ~VTimer() override {
        if (*_clockAlive) _clock._disarm(this);
    }
    void start(Duration delay) override {
        _periodic = false;
        _interval = delay;
        // A negative delay is clamped to zero, so even advance of zero fires it.
        _clock._arm(this, _clock._now + std::max(delay, Duration::zero()));
    }
    void startPeriodic(Duration interval) override {
        _periodic = true;
        // A zero period would spin forever; the event loop treats it as "as soon as possible",
        // which under a virtual clock means the next microsecond.
        _interval = std::max(interval, Duration(1));
        _clock._arm(this, _clock._now + _interval);
    }
    void stop() override { _clock._disarm(this); }
    bool isActive() const override { return _clock._byTimer.count(const_cast<VTimer*>(this)) > 0; }

    void trigger() {
        // Re-armed before firing, so the callback can stop it; counting from the fired due time
        // keeps the period exact.
        if (_periodic) _clock._arm(this, _clock._now + _interval);
        fire();  // may destroy this
    }

private:
    VirtualClock& _clock;
    std::shared_ptr<bool> _clockAlive;
    bool _periodic = false;
    Duration _interval{};
};

VirtualClock::VirtualClock(Timestamp start) : _now(start) {}

VirtualClock::~VirtualClock() { *_alive = false; }

Timestamp VirtualClock::defaultStart() {
    using namespace std::chrono;
    return time_point_cast<microseconds>(sys_days{year{2024} / March / 10} + hours{12});
}

std::unique_ptr<Timer> VirtualClock::createTimer() { return std::make_unique<VTimer>(*this); }

void VirtualClock::_arm(VTimer* t, Timestamp due) {
    _disarm(t);
    // The sequence makes timers due at the same instant fire in the order they were armed.
    Key key{due, _seq++};
    _due.emplace(key, t);
    _byTimer.emplace(t, key);
}

void VirtualClock::_disarm(VTimer* t) {
    auto it = _byTimer.find(t);
    if (it == _byTimer.end()) return;
    _due.erase(it->second);
    _byTimer.erase(it);
}

std::optional<Timestamp> VirtualClock::nextDue() const {
    if (_due.empty()) return std::nullopt;
    return _due.begin()->first.first;
}

bool VirtualClock::advanceToNextDueWithin(Duration limit, Duration* advanced) {
    const auto next = nextDue();
    // Jumps only when the next timer is strictly under limit away; advanced accumulates, so 3 s
    // then 2 s give 5 s.
    if (!next || *next - _now >= limit) return false;
    if (advanced) *advanced += *next - _now;
    advanceTo(*next);
    return true;
}

std::function<void()> advanceTimersBelow(VirtualClock& clock, Duration below, Duration* advanced) {
    return [&clock, below, advanced] { clock.advanceToNextDueWithin(below, advanced); };
}

void VirtualClock::advance(Duration d) { advanceTo(_now + d); }

void VirtualClock::advanceTo(Timestamp target) {
    // The clock never moves backwards.
    if (target < _now) target = _now;
    while (!_due.empty() && _due.begin()->first.first <= target) {
        auto it = _due.begin();
        VTimer* timer = it->second;
        _now = it->first.first;
        // Unlinked before firing, so the callback may re-arm or destroy the timer.
        _byTimer.erase(timer);
        _due.erase(it);
        timer->trigger();
    }
    _now = target;
}

}  // namespace veltrane::testing
