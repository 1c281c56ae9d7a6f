#include "runtime/entry_tracker.h"

#include <charconv>
#include <set>

namespace veltrane {

void EntryTracker::LegState::add(const Decimal& q, Timestamp now) {
    // A burst lasts `window` from its first increase; an increase strictly later starts anew.
    if (!since || now - *since > kWindow) {
        restart(q, now);
    } else {
        increase += q;
    }
}

void EntryTracker::LegState::restart(const Decimal& q, Timestamp now) {
    since = now;
    increase = q;
}

bool EntryTracker::LegState::isAlive(Timestamp t) const {
    return since && increase.isPositive() && t - *since <= kWindow;
}

void EntryTracker::observe(const std::vector<Position>& positions) {
    const Timestamp now = _clock.now();
    std::set<std::string> seen;
    for (const Position& p : positions) {
        if (!p.size.isPositive()) continue;
        std::string key = legKey(p.symbol, p.positionIdx);
        seen.insert(key);
        const Decimal& price = p.markPrice.isPositive() ? p.markPrice : p.entryPrice;
        auto it = _legs.find(key);
        if (it == _legs.end()) {
            LegState state{p.side, p.size, price, Decimal(), std::nullopt};
            // A leg that appears between two observations is a fresh entry; legs that exist
            // when tracking starts are not.
            if (_primed) state.add(p.size, now);
            _legs.emplace(std::move(key), std::move(state));
            continue;
        }
        LegState& state = it->second;
        state.lastPrice = price;
        if (p.side != state.side) {
            // The old side was closed and the new one opened in between: nothing of the new
            // leg was there before, and the old side's burst says nothing about it.
            state.side = p.side;
            state.lastSize = p.size;
            state.restart(p.size, now);
            continue;
        }
        const Decimal delta = p.size - state.lastSize;
        state.lastSize = p.size;
        if (delta.isPositive()) state.add(delta, now);
    }
    for (auto it = _legs.begin(); it != _legs.end();) {
        it = seen.count(it->first) ? std::next(it) : _legs.erase(it);
    }
    _primed = true;
}

std::map<std::string, LegIncrease> EntryTracker::increasesAt() const {
    const Timestamp now = _clock.now();
    std::map<std::string, LegIncrease> out;
    for (const auto& [key, state] : _legs) {
        if (!state.isAlive(now)) continue;
        const auto first = key.find('#');
        const auto last = key.rfind('#');
        int idx = 0;
        const std::string idxText = last == std::string::npos ? std::string() : key.substr(last + 1);
        auto [ptr, ec] = std::from_chars(idxText.data(), idxText.data() + idxText.size(), idx);
        if (ec != std::errc() || ptr != idxText.data() + idxText.size()) idx = 0;
        out.emplace(key, LegIncrease{key.substr(0, first), idx, state.increase, state.lastPrice,
                                     *state.since});
    }
    return out;
}

void EntryTracker::noteReduction(const std::string& symbol, int positionIdx, const Decimal& qty) {
    auto it = _legs.find(legKey(symbol, positionIdx));
    if (it == _legs.end()) return;
    LegState& state = it->second;
    state.increase -= qty;
    if (!state.increase.isPositive()) {
        state.increase = Decimal();
        state.since.reset();
    }
}

void EntryTracker::reset() {
    _legs.clear();
    _primed = false;
}

}  // namespace veltrane
