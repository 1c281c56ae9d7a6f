#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "domain/ports/clock.h"

namespace veltrane::testing {

// A clock that only moves when the test says so. Timers created from it fire, in due order, while
// advance() walks time forward, so a 60 s back-off is tested in microseconds and never with sleep.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Timestamp start = defaultStart());
    ~VirtualClock() override;

    Timestamp now() const override { return _now; }
    std::unique_ptr<Timer> createTimer() override;

    // Moves time forward by `d`, firing every timer that falls due on the way (also timers that
    // firing callbacks start), each with now() equal to its due time.
    void advance(Duration d);
    // Moves to `t` (not backwards).
    void advanceTo(Timestamp t);
    // Sets the time without firing anything (to test a clock jump).
    void set(Timestamp t) { _now = t; }
    // Fires what is due now without moving.
    void runDue() { advance(Duration::zero()); }

    std::size_t activeTimers() const { return _due.size(); }
    std::optional<Timestamp> nextDue() const;
    // Moves to the next due timer when it is due within `limit` from now (firing it); adds the
    // time moved to `*advanced`. False when no timer was that close.
    bool advanceToNextDueWithin(Duration limit, Duration* advanced = nullptr);

    // 2024-03-10 12:00:00 UTC: a fixed, ordinary day.
    static Timestamp defaultStart();

private:
    class VTimer;
    friend class VTimer;

    using Key = std::pair<Timestamp, std::uint64_t>;  // due time, then order of arming
    void _arm(VTimer* t, Timestamp due);
    void _disarm(VTimer* t);

    Timestamp _now;
    std::uint64_t _seq = 0;
    std::map<Key, VTimer*> _due;
    std::map<VTimer*, Key> _byTimer;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Epoch milliseconds of a time of the clock (a fake exchange's clock follows the virtual one).
inline std::int64_t epochMs(Timestamp t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// For WaitOptions::eachTurn (tests/support/await_task.h): while a test waits for real I/O, a
// timer of `clock` due within `below` (a retry wait, a debounce) fires at once.
std::function<void()> advanceTimersBelow(VirtualClock& clock, Duration below, Duration* advanced = nullptr);

}  // namespace veltrane::testing
