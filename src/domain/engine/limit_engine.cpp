#include "domain/engine/limit_engine.h"

#include <algorithm>
#include <functional>

#include "domain/engine/engine_format.h"

namespace veltrane {

using engine_format::formatMoney;
using engine_format::formatQtyWithAsset;

namespace {

constexpr const char* kDash = " — ";

void skip(std::vector<EngineSkip>* skips, const std::string& symbol, SkipCode code,
          const std::function<std::string()>& message) {
    if (skips) skips->push_back(EngineSkip{symbol, message(), code});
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
      _onePlusTolerance(Decimal(1) + _tolerance),
      _pct(engine_format::percentText(_tolerance)) {}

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
    _checkPositions(snapshot, lim, decision.actions, skips);
    _checkOrders(snapshot, lim, decision.actions, skips);
    return decision;
}

// ---------------------------------------------------------------------------------------------
// Shared lookups

const Position* LimitEngine::_legByIdx(const EngineSnapshot& s, const std::string& symbol, int idx) {
    for (const Position& p : s.positions) {
        if (p.positionIdx == idx && p.symbol == symbol) return &p;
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
        if (p.symbol != order.symbol) continue;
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
                                                                   const Decimal& rest) {
    // Only the rest still to fill can open or add anything: the filled part is already inside the
    // legs (it grew this leg, or it closed part of an opposite one).
    const bool buy = order.isBuy();
    if (order.positionIdx != 0) {
        // Hedge mode: a sell on the long leg (1) or a buy on the short leg only closes.
        if (order.positionIdx == 1 ? !buy : buy) return std::nullopt;
        const Position* leg = _legByIdx(s, order.symbol, order.positionIdx);
        return OrderExposure{leg ? _positionNotional(*leg) : Decimal(), Decimal()};
    }

    const Position* same = nullptr;
    const Position* opposite = nullptr;
    bool anyHedged = false;
    for (const Position& p : s.positions) {
        if (p.symbol != order.symbol) continue;
        const bool along = (p.side == PositionSide::long_) == buy;
        if (along && !same) same = &p;
        if (!along && !opposite) opposite = &p;
        if (p.positionIdx != 0) anyHedged = true;
    }
    if (anyHedged) return OrderExposure{same ? _positionNotional(*same) : Decimal(), Decimal()};
    if (same) return OrderExposure{_positionNotional(*same), Decimal()};
    if (!opposite) return OrderExposure{Decimal(), Decimal()};
    // The opposite leg is what is left after the fills: while it stands, everything filled went
    // into closing it, and only a rest larger than the leg opens anything.
    if (rest <= opposite->size) return std::nullopt;
    return OrderExposure{Decimal(), opposite->size};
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
                                  std::vector<EngineSkip>* skips) const {
    const auto& P = lim.position;
    const auto& E = lim.entry;
    if (!P && !E) return;

    for (const Position& position : s.positions) {
        if (!position.size.isPositive()) continue;
        const std::string& symbol = position.symbol;
        const Decimal value = _positionNotional(position);
        if (!value.isPositive()) {
            skip(skips, symbol, SkipCode::badData,
                 [&] { return "Позиция " + symbol + ": нет ни notional, ни цены — пропускаю"; });
            continue;
        }

        std::optional<Decimal> a;
        if (P) {
            if (value <= lim.positionWithTolerance) {
                if (value > *P) {
                    skip(skips, symbol, SkipCode::withinTolerance, [&] {
                        return "Позиция " + symbol + " " + formatMoney(value) + " в пределах допуска " +
                               _pct + " от лимита " + formatMoney(*P) + " — не трогаю";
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
                    return "Вход по " + symbol + " " + formatMoney(*iv) + " в пределах допуска " + _pct +
                           " от лимита входа " + formatMoney(*E) + " — не трогаю";
                });
            }
        }
        if (!a && !f) continue;

        auto positionHead = [&](bool withEntrySuffix) {
            std::string h = "Позиция " + symbol + " " + formatMoney(value) + " больше лимита объёма " +
                            formatMoney(*P);
            if (withEntrySuffix) h += " (вход тоже больше лимита входа " + formatMoney(*E) + ")";
            return h + kDash;
        };
        auto entryHead = [&](bool withPositionSuffix) {
            std::string h = "Вход по " + symbol + " " + formatMoney(ev) + " больше лимита входа " +
                            formatMoney(*E);
            if (withPositionSuffix) h += " (позиция тоже больше лимита объёма " + formatMoney(*P) + ")";
            return h + " — рыночный ордер перехватить не успели, ";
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
            skip(skips, symbol, SkipCode::noInstrument, [&] {
                return "Нет торговых правил по " + symbol +
                       " (qtyStep/minOrderQty) — сокращение пропущено, чтобы не отправить ордер, "
                       "который биржа отклонит";
            });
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

        std::string message = headIsPosition ? positionHead(suffix) : entryHead(suffix);
        if (closeWhole) {
            message += "остаток был бы меньше минимального лота " +
                       formatQtyWithAsset(I.minOrderQty, symbol, I.qtyStep) +
                       ", закрываю позицию целиком на " + formatMoney(cutValue) + " (" +
                       formatQtyWithAsset(cut, symbol, I.qtyStep) + ")";
        } else {
            message += "сокращаю на " + formatMoney(cutValue) + " (" +
                       formatQtyWithAsset(cut, symbol, I.qtyStep) + (minLot ? ", минимальный лот" : "") +
                       ")";
        }
        actions.emplace_back(ReducePositionAction{
            symbol, std::move(message), cut,
            position.side == PositionSide::long_ ? "Buy" : "Sell", position.positionIdx});
    }
}

// ---------------------------------------------------------------------------------------------
// Order checks: orders that would push an entry or a leg over its ceiling.

void LimitEngine::_checkOrders(const EngineSnapshot& s, const Limits& lim,
                               std::vector<EnforcementAction>& actions,
                               std::vector<EngineSkip>* skips) const {
    const auto& P = lim.position;
    const auto& E = lim.entry;
    if (!P && !E) return;

    for (const OpenOrder& order : s.openOrders) {
        if (order.reduceOnly || !order.qty.isPositive()) continue;
        const Decimal unfilled = order.qty - order.filled;
        if (!unfilled.isPositive()) continue;
        const std::string& symbol = order.symbol;

        const std::optional<OrderExposure> X = _exposureOf(s, order, unfilled);
        if (!X) {
            skip(skips, symbol, SkipCode::reducesExposure, [&] {
                return "Ордер " + order.orderId + " по " + symbol + " уменьшает позицию — не трогаю";
            });
            continue;
        }
        const std::optional<Decimal> price = _orderPrice(s, order);
        if (!price || !price->isPositive()) {
            skip(skips, symbol, SkipCode::noPrice, [&] {
                return "Ордер " + order.orderId + " по " + symbol +
                       ": не знаю цену (рыночный ордер без позиции и без последней цены) — пропускаю";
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
                    return "Ордер " + order.orderId + " по " + symbol + " " + formatMoney(V) +
                           " в пределах допуска " + _pct + " от лимита — не трогаю";
                });
            }
            continue;
        }

        auto instrumentIt = s.instruments.find(symbol);
        if (instrumentIt == s.instruments.end()) {
            skip(skips, symbol, SkipCode::noInstrument, [&] {
                return "Нет торговых правил по " + symbol + " (qtyStep/minOrderQty) — ордер " +
                       order.orderId + " пропущен";
            });
            continue;
        }
        const Instrument& I = instrumentIt->second;

        // The value the rest may still open: what the entry ceiling leaves after the part of the
        // entry already filled, or the room left under the position ceiling, whichever is smaller.
        Decimal allowed;
        std::string head;
        Decimal entryRoom;
        if (E) entryRoom = filledInEntry ? *E - order.filled * *price : *E;
        if (entryBreach) {
            allowed = entryRoom;
            head = "Ордер " + symbol + " на " + formatMoney(V) + " больше лимита входа " + formatMoney(*E) + kDash;
        }
        if (positionBreach) {
            const Decimal room = *P - X->current;
            if (!entryBreach || room < entryRoom) {
                allowed = room;
                if (X->current.isPositive()) {
                    head = "Ордер " + symbol + " на " + formatMoney(V) + " поднимет позицию до " +
                           formatMoney(R) + " при лимите объёма " + formatMoney(*P) + kDash;
                } else {
                    head = "Ордер " + symbol + " на " + formatMoney(V) +
                           " откроет позицию сверх лимита объёма " + formatMoney(*P) + kDash;
                }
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

        auto qty = [&](const Decimal& q) { return formatQtyWithAsset(q, symbol, I.qtyStep); };
        // Under cancel, an order whose rest closes nothing is cancelled as the policy says,
        // however much of it has filled.
        if (N < I.minOrderQty || (!shrink && N <= order.filled)) {
            std::string tail = shrink ? "разрешённый размер меньше минимального лота " + qty(I.minOrderQty) +
                                            ", снимаю ордер (" + qty(unfilled) + ")"
                                      : "снимаю ордер (" + qty(unfilled) + ")";
            actions.emplace_back(CancelOrderAction{symbol, head + tail, order.orderId});
        } else if (N <= order.filled) {
            actions.emplace_back(CancelOrderAction{
                symbol,
                head + "уже исполнено " + qty(order.filled) +
                    ", уменьшить нельзя, снимаю неисполненный остаток (" + qty(unfilled) + ")",
                order.orderId});
        } else if (N < order.qty) {
            // Named at the value of the entry that remains: the part of the order that does not
            // close an opposite leg, filled or not.
            const Decimal entryAfter = filledInEntry ? order.filled + (N - kept) : N - kept;
            actions.emplace_back(AmendOrderAction{
                symbol,
                head + "уменьшаю ордер до " + formatMoney(entryAfter * *price) + " (" + qty(N) +
                    " вместо " + qty(order.qty) + ")",
                order.orderId, N});
        }
    }
}

}  // namespace veltrane
