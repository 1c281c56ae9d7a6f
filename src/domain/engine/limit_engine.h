#pragma once

#include <optional>
#include <vector>

#include "domain/models/decimal.h"
#include "domain/models/engine_snapshot.h"
#include "domain/models/enforcement_action.h"

namespace veltrane {

// The pure evaluation of an account snapshot into enforcement actions: position legs over their
// ceiling (or grown by an entry over the entry ceiling) are reduced first, then open orders that
// would break a ceiling are shrunk or cancelled. Holds nothing between calls and never throws on
// bad data: whatever cannot be judged is skipped.
class LimitEngine {
public:
    // The tolerance the program runs its engine with: a leg or an entry less than half a per cent
    // above its ceiling is left alone (prices move between two polls). The screens read it too, so
    // that they never call a leg "being cut" that the engine leaves alone.
    static Decimal standardTolerance() { return Decimal::fromString("0.005"); }

    explicit LimitEngine(Decimal tolerance);

    const Decimal& tolerance() const { return _tolerance; }

    std::vector<EnforcementAction> evaluate(const EngineSnapshot& snapshot) const;
    EngineDecision decide(const EngineSnapshot& snapshot) const;
    // As decide(), also collecting why items were left alone.
    EngineDecision decide(const EngineSnapshot& snapshot, std::vector<EngineSkip>* skips) const;

private:
    struct OrderExposure {
        Decimal current;  // value of the leg the rest of the order adds to
        Decimal offset;   // part of the rest (qty − filled) that first closes an opposite leg
        bool afterCut = false;  // `current` is the leg as a cut of the same decision leaves it
    };
    // A leg that a cut of the same decision reduces: what is left of it.
    struct LegAfterCut {
        const Position* leg;
        Decimal size;
        Decimal value;
    };
    using LegsAfterCut = std::vector<LegAfterCut>;
    struct Limits;  // the ceilings of one decide() call, tolerance applied once

    // L × (1 + tolerance), rounded half away from zero to 18 places.
    Decimal _withTolerance(const Decimal& limit) const;
    // a ÷ b, exact when it terminates, else truncated toward zero at 18 places.
    static Decimal _div(const Decimal& a, const Decimal& b);
    static Decimal _positionNotional(const Position& position);

    void _checkPositions(const EngineSnapshot& s, const Limits& lim,
                         std::vector<EnforcementAction>& actions,
                         std::vector<EngineSkip>* skips, LegsAfterCut& cut) const;
    void _checkOrders(const EngineSnapshot& s, const Limits& lim,
                      std::vector<EnforcementAction>& actions, std::vector<EngineSkip>* skips,
                      const LegsAfterCut& cut) const;

    static const Position* _legByIdx(const EngineSnapshot& s, const std::string& symbol, int idx);
    static const Position* _positionFor(const EngineSnapshot& s, const OpenOrder& order);
    static std::optional<Decimal> _orderPrice(const EngineSnapshot& s, const OpenOrder& order);
    // `rest` is the order's quantity still to fill (qty − filled).
    static std::optional<OrderExposure> _exposureOf(const EngineSnapshot& s, const OpenOrder& order,
                                                    const Decimal& rest, const LegsAfterCut& cut);
    // The leg's increase when its quantity and price are both above 0, else none.
    static const LegIncrease* _usableIncrease(const EngineSnapshot& s, const Position& position);
    static std::optional<Decimal> _increaseValue(const EngineSnapshot& s, const Position& position);
    std::optional<std::pair<Decimal, Decimal>> _entryOverflow(const EngineSnapshot& s,
                                                              const Position& position,
                                                              const Decimal& entryLimit,
                                                              const Decimal& entryWithTolerance) const;

    Decimal _tolerance;
    Decimal _onePlusTolerance;
};

}  // namespace veltrane
