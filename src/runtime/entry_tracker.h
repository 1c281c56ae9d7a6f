#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/models/decimal.h"
#include "domain/models/leg_increase.h"
#include "domain/models/position.h"
#include "domain/ports/clock.h"

namespace veltrane {

// Turns successive position snapshots into short increase bursts per leg, so that an entry that
// filled at once (a market order, or a limit order filled between two polls) can still be cut
// back by the entry limit. A one-way leg that changes side (a fill that closed it and opened the
// other way) is a new entry of its whole new size, like a leg that went flat and came back.
class EntryTracker {
public:
    static constexpr Duration kWindow = std::chrono::seconds(3);

    explicit EntryTracker(const Clock& clock) : _clock(clock) {}

    // After every accepted position snapshot (polled or pushed), with the legs of size above 0.
    void observe(const std::vector<Position>& positions);
    // The bursts alive now, by leg key.
    std::map<std::string, LegIncrease> increasesAt() const;
    // After a reduction the exchange confirmed, with the quantity that was closed.
    void noteReduction(const std::string& symbol, int positionIdx, const Decimal& qty);
    // Back to the unprimed start: the next observe only records the legs.
    void reset();

    bool primed() const { return _primed; }

private:
    struct LegState {
        PositionSide side;
        Decimal lastSize;
        Decimal lastPrice;
        Decimal increase;
        std::optional<Timestamp> since;

        void add(const Decimal& q, Timestamp now);
        // A burst that owes nothing to the one before it.
        void restart(const Decimal& q, Timestamp now);
        bool isAlive(Timestamp t) const;
    };

    const Clock& _clock;
    std::map<std::string, LegState> _legs;
    bool _primed = false;
};

}  // namespace veltrane
