#include "domain/engine/limit_engine.h"

#include <algorithm>

#include "domain/engine/engine_format.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

using engine_format::baseAsset;
using engine_format::shownQty;

namespace {

// The skip's sentence is rendered from its data only when someone collects skips. The data is
// any callable, not a std::function: wrapping the lambda allocated on every skipped item even
// when nobody collects skips, which is how the guard runs.
template <typename MakeMessage>
void skip(std::vector<EngineSkip>* skips, const std::string& symbol, SkipCode code, MakeMessage&& data) {
    if (!skips) return;
    Message m = data();
    std::string text = russianText(m);
    skips->push_back(EngineSkip{symbol, std::move(text), code, std::move(m)});
}

// Symbols are compared for every leg of every order. Most pairs differ already in their length
// or first letter; only a likely match pays for the library's compare call.
inline bool sameSymbol(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || a.front() == b.front()) && a == b;
}

Message withCode(Message m, std::string_view code) {
    m.code = std::string(code);
    return m;
}

}  // namespace

struct LimitEngine::Limits {
    std::optional<Decimal> position;  // P
    std::optional<Decimal> entry;     // E
    Decimal positionWithTolerance;
    Decimal entryWithTolerance;
    EntryViolationPolicy policy = EntryViolationPolicy::shrink;
};

LimitEngine::LimitEngine(Decimal tolerance)
    : _tolerance(std::move(tolerance)),
      _onePlusTolerance(Decimal(1) + _tolerance) {}

Decimal LimitEngine::_withTolerance(const Decimal& limit) const {
    return (limit * _onePlusTolerance).round(18);
}

Decimal LimitEngine::_div(const Decimal& a, const Decimal& b) { return a / b; }

Decimal LimitEngine::_positionNotional(const Position& p) {
    if (p.notional.isPositive()) return p.notional;
    if (p.markPrice.isPositive()) return p.size * p.markPrice;
    if (p.entryPrice.isPositive()) return p.size * p.entryPrice;
    return Decimal();
}

std::vector<EnforcementAction> LimitEngine::evaluate(const EngineSnapshot& snapshot) const {
    return decide(snapshot, nullptr).actions;
}

EngineDecision LimitEngine::decide(const EngineSnapshot& snapshot) const {
    return decide(snapshot, nullptr);
}

EngineDecision LimitEngine::decide(const EngineSnapshot& snapshot, std::vector<EngineSkip>* skips) const {
    const RiskLimits& L = snapshot.limits;
    if (!L.enabled) return EngineDecision::empty();
    if (!L.hasPositionLimit() && !L.hasEntryLimit()) return EngineDecision::empty();

    Limits lim;
    lim.policy = L.entryPolicy;
    if (L.hasPositionLimit()) {
        lim.position = *L.maxPositionValue;
        lim.positionWithTolerance = _withTolerance(*lim.position);
    }
    if (L.hasEntryLimit()) {
        lim.entry = *L.maxEntryValue;
        lim.entryWithTolerance = _withTolerance(*lim.entry);
    }

    EngineDecision decision;
    // Orders are judged against the legs as this decision's cuts leave them: measured against
    // the leg before its cut, an order would be cancelled for room the cut is about to free, or
    // let through for room it takes away.
    LegsAfterCut cut;
    _checkPositions(snapshot, lim, decision.actions, skips, cut);
    _checkOrders(snapshot, lim, decision.actions, skips, cut);
    return decision;
}

// ---------------------------------------------------------------------------------------------
// Shared lookups

const Position* LimitEngine::_legByIdx(const EngineSnapshot& s, const std::string& symbol, int idx) {
    for (const Position& p : s.positions) {
        if (p.positionIdx == idx && sameSymbol(p.symbol, symbol)) return &p;
    }
    return nullptr;
}

const Position* LimitEngine::_positionFor(const EngineSnapshot& s, const OpenOrder& order) {
    if (order.positionIdx != 0) {
        if (const Position* leg = _legByIdx(s, order.symbol, order.positionIdx)) return leg;
    }
    const bool buy = order.isBuy();
    const Position* firstOfSymbol = nullptr;
    for (const Position& p : s.positions) {
        if (!sameSymbol(p.symbol, order.symbol)) continue;
        if ((p.side == PositionSide::long_) == buy) return &p;
        if (!firstOfSymbol) firstOfSymbol = &p;
    }
    return firstOfSymbol;
}

std::optional<Decimal> LimitEngine::_orderPrice(const EngineSnapshot& s, const OpenOrder& order) {
    if (order.type != OrderType::market && order.price && order.price->isPositive()) return order.price;
    if (order.triggerPrice && order.triggerPrice->isPositive()) return order.triggerPrice;
    if (const Position* p = _positionFor(s, order)) {
        if (p->markPrice.isPositive()) return p->markPrice;
        if (p->entryPrice.isPositive()) return p->entryPrice;
    }
    if (order.price && order.price->isPositive()) return order.price;
    return std::nullopt;
}

std::optional<LimitEngine::OrderExposure> LimitEngine::_exposureOf(const EngineSnapshot& s,
                                                                   const OpenOrder& order,
                                                                   const Decimal& rest,
                                                                   const LegsAfterCut& cut) {
    // Only the rest still to fill can open or add anything: the filled part is already inside the
    // legs (it grew this leg, or it closed part of an opposite one).
    auto afterCut = [&cut](const Position* leg) -> const LegAfterCut* {
        for (const LegAfterCut& c : cut) {
            if (c.leg == leg) return &c;
        }
        return nullptr;
    };
    // The leg's value and size as this decision leaves them; a leg closed whole counts as gone.
    auto exposureOn = [&](const Position* leg) {
        if (!leg) return OrderExposure{Decimal(), Decimal()};
        if (const LegAfterCut* c = afterCut(leg)) return OrderExposure{c->value, Decimal(), c->size.isPositive()};
        return OrderExposure{_positionNotional(*leg), Decimal()};
    };
    const bool buy = order.isBuy();
    if (order.positionIdx != 0) {
        // Hedge mode: a sell on the long leg (1) or a buy on the short leg only closes.
        if (order.positionIdx == 1 ? !buy : buy) return std::nullopt;
        return exposureOn(_legByIdx(s, order.symbol, order.positionIdx));
    }

    const Position* same = nullptr;
    const Position* opposite = nullptr;
    bool anyHedged = false;
    for (const Position& p : s.positions) {
        if (!sameSymbol(p.symbol, order.symbol)) continue;
        const bool along = (p.side == PositionSide::long_) == buy;
        if (along && !same) same = &p;
        if (!along && !opposite) opposite = &p;
        if (p.positionIdx != 0) anyHedged = true;
    }
    if (anyHedged) return exposureOn(same);
    if (same) {
        const LegAfterCut* c = afterCut(same);
        if (!c || c->size.isPositive()) return exposureOn(same);
        // The cut closes the leg whole: the order opens a new one.
    }
    Decimal oppositeSize = opposite ? opposite->size : Decimal();
    if (opposite) {
        if (const LegAfterCut* c = afterCut(opposite)) oppositeSize = c->size;
    }
    if (!oppositeSize.isPositive()) return OrderExposure{Decimal(), Decimal()};
    // The opposite leg is what is left after the fills: while it stands, everything filled went
    // into closing it, and only a rest larger than the leg opens anything.
    if (rest <= oppositeSize) return std::nullopt;
    return OrderExposure{Decimal(), oppositeSize};
}

// ---------------------------------------------------------------------------------------------
// Position checks: legs over the position ceiling, and filled entries over the entry ceiling.

const LegIncrease* LimitEngine::_usableIncrease(const EngineSnapshot& s, const Position& position) {
    if (s.increases.empty()) return nullptr;  // the usual case: no burst, no key to build
    auto it = s.increases.find(legKey(position.symbol, position.positionIdx));
    if (it == s.increases.end()) return nullptr;
    const LegIncrease& inc = it->second;
    if (!inc.qty.isPositive() || !inc.price.isPositive()) return nullptr;
    return &inc;
}

std::optional<Decimal> LimitEngine::_increaseValue(const EngineSnapshot& s, const Position& position) {
    const LegIncrease* inc = _usableIncrease(s, position);
    return inc ? std::optional<Decimal>(inc->notional()) : std::nullopt;
}

std::optional<std::pair<Decimal, Decimal>> LimitEngine::_entryOverflow(const EngineSnapshot& s,
                                                                       const Position& position,
                                                                       const Decimal& E,
                                                                       const Decimal& Et) const {
    const LegIncrease* inc = _usableIncrease(s, position);
    if (!inc) return std::nullopt;
    const Decimal v = inc->notional();
    if (v <= Et) return std::nullopt;
    // The share of the increase that lies above the ceiling.
    const Decimal cut = _div(inc->qty * (v - E), v);
    return std::make_pair(std::min(cut, position.size), v);
}

void LimitEngine::_checkPositions(const EngineSnapshot& s, const Limits& lim,
                                  std::vector<EnforcementAction>& actions,
                                  std::vector<EngineSkip>* skips, LegsAfterCut& legsAfterCut) const {
    const auto& P = lim.position;
    const auto& E = lim.entry;
    if (!P && !E) return;

    for (const Position& position : s.positions) {
        if (!position.size.isPositive()) continue;
        const std::string& symbol = position.symbol;
        const Decimal value = _positionNotional(position);
        if (!value.isPositive()) {
            skip(skips, symbol, SkipCode::badData,
                 [&] { return Message(std::string(msg::skipPositionNoValue)).withText("symbol", symbol); });
            continue;
        }

        std::optional<Decimal> a;
        if (P) {
            if (value <= lim.positionWithTolerance) {
                if (value > *P) {
                    skip(skips, symbol, SkipCode::withinTolerance, [&] {
                        return Message(std::string(msg::skipPositionWithinTolerance))
                            .withText("symbol", symbol)
                            .withMoney("value", value)
                            .withPercent("tolerance", _tolerance)
                            .withMoney("positionLimit", *P);
                    });
                }
            } else {
                // The quantity whose removal brings the value back to P at the current unit value.
                a = _div(position.size * (value - *P), value);
            }
        }

        std::optional<Decimal> f;
        Decimal ev;
        if (E) {
            if (auto overflow = _entryOverflow(s, position, *E, lim.entryWithTolerance)) {
                f = overflow->first;
                ev = overflow->second;
            } else if (auto iv = _increaseValue(s, position); iv && *iv > *E) {
                skip(skips, symbol, SkipCode::withinTolerance, [&] {
                    return Message(std::string(msg::skipEntryWithinTolerance))
                        .withText("symbol", symbol)
                        .withMoney("entryValue", *iv)
                        .withPercent("tolerance", _tolerance)
                        .withMoney("entryLimit", *E);
                });
            }
        }
        if (!a && !f) continue;

        // The cause and its values; the other limit only when the leg is over both.
        auto positionHead = [&](bool withEntrySuffix) {
            Message h;
            h.withText("symbol", symbol).withText("coin", baseAsset(symbol)).withText("cause", "position");
            h.withMoney("value", value).withMoney("positionLimit", *P);
            if (withEntrySuffix) h.withMoney("entryLimit", *E);
            return h;
        };
        auto entryHead = [&](bool withPositionSuffix) {
            Message h;
            h.withText("symbol", symbol).withText("coin", baseAsset(symbol)).withText("cause", "entry");
            h.withMoney("entryValue", ev).withMoney("entryLimit", *E);
            if (withPositionSuffix) h.withMoney("positionLimit", *P);
            return h;
        };

        Decimal cut;
        bool headIsPosition;
        bool suffix;
        if (a && !f) {
            cut = *a;
            headIsPosition = true;
            suffix = false;
        } else if (f && !a) {
            cut = *f;
            headIsPosition = false;
            suffix = false;
        } else if (*f <= *a) {
            cut = *a;
            headIsPosition = true;
            suffix = true;
        } else {
            cut = *f;
            headIsPosition = false;
            suffix = true;
        }

        auto instrumentIt = s.instruments.find(symbol);
        if (instrumentIt == s.instruments.end()) {
            // No reduction is sent that the exchange would reject.
            skip(skips, symbol, SkipCode::noInstrument,
                 [&] { return Message(std::string(msg::skipPositionNoRules)).withText("symbol", symbol); });
            continue;
        }
        const Instrument& I = instrumentIt->second;

        if (I.qtyStep.isPositive()) cut = cut.ceilToStep(I.qtyStep);
        bool minLot = false;
        if (cut < I.minOrderQty) {
            cut = I.minOrderQty;
            minLot = true;
        }
        const Decimal rest = position.size - cut;
        const bool closeWhole = !rest.isPositive() || rest < I.minOrderQty;
        if (closeWhole) cut = position.size;
        if (!cut.isPositive()) continue;

        const Decimal unitValue = _div(value, position.size);
        const Decimal cutValue = cut * unitValue;

        Message data = headIsPosition ? positionHead(suffix) : entryHead(suffix);
        if (closeWhole) {
            data.code = std::string(msg::positionClosedWhole);
            data.withQuantity("minLot", shownQty(I.minOrderQty, I.qtyStep));
        } else {
            data.code = std::string(minLot ? msg::positionReducedAtMinLot : msg::positionReduced);
        }
        data.withMoney("cutValue", cutValue).withQuantity("cut", shownQty(cut, I.qtyStep));
        legsAfterCut.push_back(LegAfterCut{&position, position.size - cut, value - cutValue});
        actions.emplace_back(ReducePositionAction{symbol, std::string(), cut,
                                                  position.side == PositionSide::long_ ? "Buy" : "Sell",
                                                  position.positionIdx, std::move(data)});
    }
}

// ---------------------------------------------------------------------------------------------
// Order checks: orders that would push an entry or a leg over its ceiling.

void LimitEngine::_checkOrders(const EngineSnapshot& s, const Limits& lim,
                               std::vector<EnforcementAction>& actions,
                               std::vector<EngineSkip>* skips, const LegsAfterCut& legsAfterCut) const {
    const auto& P = lim.position;
    const auto& E = lim.entry;
    if (!P && !E) return;

    for (const OpenOrder& order : s.openOrders) {
        if (order.reduceOnly || !order.qty.isPositive()) continue;
        const Decimal unfilled = order.qty - order.filled;
        if (!unfilled.isPositive()) continue;
        const std::string& symbol = order.symbol;

        const std::optional<OrderExposure> X = _exposureOf(s, order, unfilled, legsAfterCut);
        if (!X) {
            skip(skips, symbol, SkipCode::reducesExposure, [&] {
                return Message(std::string(msg::skipOrderReduces)).withText("orderId", order.orderId).withText("symbol", symbol);
            });
            continue;
        }
        const std::optional<Decimal> price = _orderPrice(s, order);
        if (!price || !price->isPositive()) {
            skip(skips, symbol, SkipCode::noPrice, [&] {
                return Message(std::string(msg::skipOrderNoPrice)).withText("orderId", order.orderId).withText("symbol", symbol);
            });
            continue;
        }
        // What the rest still opens in the order's own direction, after closing an opposite leg.
        const Decimal opening = unfilled - X->offset;
        if (!opening.isPositive()) continue;

        // The entry is judged whole, as the user placed it: its filled part too, unless the fills
        // went into closing an opposite leg that still stands. The leg is judged by what it would
        // become, and its value already holds the filled part.
        const bool filledInEntry = X->offset.isZero() && order.filled.isPositive();
        Decimal V = opening * *price;
        const Decimal R = X->current + V;
        if (filledInEntry) V += order.filled * *price;
        const bool entryBreach = E && V > lim.entryWithTolerance;
        const bool positionBreach = P && R > lim.positionWithTolerance;
        if (!entryBreach && !positionBreach) {
            if ((E && V > *E) || (P && R > *P)) {
                skip(skips, symbol, SkipCode::withinTolerance, [&] {
                    return Message(std::string(msg::skipOrderWithinTolerance))
                        .withText("orderId", order.orderId)
                        .withText("symbol", symbol)
                        .withMoney("value", V)
                        .withPercent("tolerance", _tolerance);
                });
            }
            continue;
        }

        auto instrumentIt = s.instruments.find(symbol);
        if (instrumentIt == s.instruments.end()) {
            skip(skips, symbol, SkipCode::noInstrument, [&] {
                return Message(std::string(msg::skipOrderNoRules)).withText("symbol", symbol).withText("orderId", order.orderId);
            });
            continue;
        }
        const Instrument& I = instrumentIt->second;

        // The value the rest may still open: what the entry ceiling leaves after the part of the
        // entry already filled, or the room left under the position ceiling, whichever is smaller.
        Decimal allowed;
        Message head;
        head.withText("symbol", symbol).withText("coin", baseAsset(symbol));
        Decimal entryRoom;
        if (E) entryRoom = filledInEntry ? *E - order.filled * *price : *E;
        if (entryBreach) {
            allowed = entryRoom;
            head.withText("cause", "entry").withMoney("value", V).withMoney("entryLimit", *E);
        }
        if (positionBreach) {
            const Decimal room = *P - X->current;
            if (!entryBreach || room < entryRoom) {
                allowed = room;
                head.args.resize(2);  // symbol and coin stay; the position's cause replaces the entry's
                if (X->current.isPositive()) {
                    head.withText("cause", X->afterCut ? "raisesCutPosition" : "raisesPosition")
                        .withMoney("value", V)
                        .withMoney("resulting", R);
                } else {
                    head.withText("cause", "opensPosition").withMoney("value", V);
                }
                head.withMoney("positionLimit", *P);
            }
        }

        Decimal Q;
        if (allowed.isPositive()) {
            Q = _div(allowed, *price);
            if (I.qtyStep.isPositive()) Q = Q.floorToStep(I.qtyStep);
        }
        // The amended total counts the filled part, as the exchange's amend expects.
        const bool shrink = lim.policy == EntryViolationPolicy::shrink;
        const Decimal kept = order.filled + X->offset;
        const Decimal N = shrink ? kept + Q : kept;

        auto qty = [&](const Decimal& q) { return shownQty(q, I.qtyStep); };
        // Under cancel, an order whose rest closes nothing is cancelled as the policy says,
        // however much of it has filled.
        if (N < I.minOrderQty || (!shrink && N <= order.filled)) {
            Message data = withCode(std::move(head), shrink ? msg::orderCancelledBelowMinLot : msg::orderCancelled);
            if (shrink) data.withQuantity("minLot", qty(I.minOrderQty));
            data.withQuantity("rest", qty(unfilled));
            actions.emplace_back(CancelOrderAction{symbol, std::string(), order.orderId, std::move(data)});
        } else if (N <= order.filled) {
            Message data = withCode(std::move(head), msg::orderCancelledAlreadyFilled);
            data.withQuantity("filled", qty(order.filled)).withQuantity("rest", qty(unfilled));
            actions.emplace_back(CancelOrderAction{symbol, std::string(), order.orderId, std::move(data)});
        } else if (N < order.qty) {
            // Named at the value of the entry that remains: the part of the order that does not
            // close an opposite leg, filled or not.
            const Decimal entryAfter = filledInEntry ? order.filled + (N - kept) : N - kept;
            Message data = withCode(std::move(head), msg::orderShrunk);
            data.withMoney("newValue", entryAfter * *price).withQuantity("newQty", qty(N)).withQuantity("oldQty", qty(order.qty));
            actions.emplace_back(AmendOrderAction{symbol, std::string(), order.orderId, N, std::move(data)});
        }
    }
}

}  // namespace veltrane
