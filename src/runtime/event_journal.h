#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "domain/models/enforcement_event.h"
#include "domain/ports/append_only_log.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// Every account's enforcement events across restarts, one JSON line per event in the
// append-only log. No operation throws: storage failures end in an empty answer or nothing.
class EventJournal {
public:
    static constexpr int messageLimit = 500;
    static constexpr int trimEvery = 200;

    // `log` must outlive the journal.
    explicit EventJournal(AppendOnlyLog& log, const RuntimeConfig& config = RuntimeConfig{});

    // Callers start it and do not wait; the log keeps the order.
    QCoro::Task<void> append(EnforcementEvent event);
    // Account id -> that account's newest events, newest first, at most `perAccount` each.
    QCoro::Task<std::map<std::string, std::vector<EnforcementEvent>>> loadRecent();
    // Trims the log to `maxLines`.
    QCoro::Task<void> rotate();
    // Removes that account's lines; lines that are not events are kept.
    QCoro::Task<void> purgeAccount(std::string accountId);

    int maxLines() const { return _maxLines; }
    int perAccount() const { return _perAccount; }
    int restoreLines() const { return _restoreLines; }

private:
    AppendOnlyLog& _log;
    int _maxLines;
    int _perAccount;
    int _restoreLines;
    int _appendsSinceTrim = 0;
};

// The stored line: {"at","accountId","symbol","kind","message","success"} in this order, no
// white space, the time in UTC with milliseconds (and microseconds when not zero), the message
// cut to 500 characters plus "…". An event with message data adds "code" (its id) and "args" (an
// object of its values as texts, see flattenArgs; each cut like the message) after them.
std::string encodeEvent(const EnforcementEvent& event);
// The event of a stored line, or none when the line is not one. "code" and "args" that are absent,
// of another type or unreadable leave the event without message data; an unknown id keeps its
// values as texts.
std::optional<EnforcementEvent> decodeEvent(const std::string& line);

}  // namespace veltrane
