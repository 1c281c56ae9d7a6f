#pragma once

#include <chrono>
#include <cstdint>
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

}  // namespace veltrane::testing
