#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace veltrane {

// Keeps a list that two sources feed in the order the exchange meant: pushed rows, which arrive
// as they happen, and polled snapshots, whose answer may arrive after pushes that are newer than
// the moment the request left. Without it a slow poll answer puts an older picture back (a leg
// the user already reduced reappears at its old size) and the guard acts on a row that no longer
// exists.
//
// Every push bumps a counter and stamps the keys it touched (put or removed). A poll takes a
// ticket when its request leaves; on the answer, rows stamped after the ticket keep what the push
// said, all others follow the poll. Tickets are numbered: the answer of a poll that started
// before the last one applied is stale as a whole.
class PushLedger {
public:
    struct Ticket {
        std::uint64_t poll = 0;    // number of the poll, in the order polls started
        std::uint64_t pushes = 0;  // pushes seen when the request left
    };

    // Take when the poll's request leaves.
    Ticket send() { return Ticket{++_polls, _pushes}; }

    // One pushed batch begins; the keys it carries are then stamped with touch.
    void beginPush() { ++_pushes; }
    void touch(const std::string& key) { _touchedAt[key] = _pushes; }

    // A newer poll's answer is already in place.
    bool superseded(const Ticket& t) const { return t.poll < _lastApplied; }

    // The polled rows in their own order, except that a row touched by a push after the ticket
    // keeps the current (pushed) state: the current row in the polled row's place, or nothing
    // when the push removed it; pushed rows the poll did not list are appended. Polled rows that
    // fail `keep` are left out. Marks the ticket applied.
    template <typename Row, typename KeyOf, typename Keep>
    std::vector<Row> overlay(const Ticket& t, std::vector<Row> polled, const std::vector<Row>& current,
                             KeyOf keyOf, Keep keep) {
        std::vector<Row> result;
        result.reserve(polled.size());
        std::vector<std::string> placed;
        for (Row& row : polled) {
            std::string key = keyOf(row);
            if (!_newer(key, t)) {
                if (keep(row)) result.push_back(std::move(row));
                continue;
            }
            auto pushed = std::find_if(current.begin(), current.end(), [&](const Row& r) { return keyOf(r) == key; });
            if (pushed != current.end()) {
                result.push_back(*pushed);
                placed.push_back(std::move(key));
            }
        }
        for (const Row& r : current) {
            const std::string key = keyOf(r);
            if (_newer(key, t) && std::find(placed.begin(), placed.end(), key) == placed.end()) result.push_back(r);
        }
        _lastApplied = std::max(_lastApplied, t.poll);
        // Polls apply in the order they started, so no later answer looks at stamps this old.
        std::erase_if(_touchedAt, [&](const auto& entry) { return entry.second <= t.pushes; });
        return result;
    }

    // Forget every stamp (a stop or a change of account empties the list).
    void clear() { _touchedAt.clear(); }

private:
    bool _newer(const std::string& key, const Ticket& t) const {
        auto it = _touchedAt.find(key);
        return it != _touchedAt.end() && it->second > t.pushes;
    }

    std::uint64_t _pushes = 0;
    std::uint64_t _polls = 0;
    std::uint64_t _lastApplied = 0;
    std::map<std::string, std::uint64_t> _touchedAt;
};

}  // namespace veltrane
