/*
 * Keeps one account's view and journal: every change goes through replace(), which hands the whole
 * view to onChanged and then checks whether the connection state moved. A move into error opens an
 * outage and journals "link lost"; later failures only renew that line's count in the view; a move
 * back to connected journals "link restored" and closes the outage. record() journals an event
 * through a detached append and puts it first in the view, capped at viewEventLimit, while
 * restoreEvents() appends stored history behind the live events. failureMessage and failureText
 * turn a caught exception into a message or its Russian text.
 */
#include "runtime/account_board.h"

#include <algorithm>
#include <map>

#include "async/async_util.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

// Rethrowing is how the stored exception's type is inspected; the first matching catch wins, so a
// MessageFailure keeps its structured message, any other std::exception gives its what() text, and
// anything else gives the unknown-failure code.
Message failureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const MessageFailure& f) {
        return f.failureMessage();
    } catch (const std::exception& e) {
        return plainText(e.what());
    } catch (...) {
        return Message(std::string(msg::failureUnknown));
    }
}

std::string failureText(const std::exception_ptr& failure) { return russianText(failureMessage(failure)); }

AccountBoard::AccountBoard(AccountView initial, std::optional<Message> limitsError, const RuntimeConfig& config,
                           EventJournal* journal, const Clock& clock, OnChanged onChanged)
    : _id(initial.id),
      _view(std::move(initial)),
      _limitsError(std::move(limitsError)),
      _config(config),
      _journal(journal),
      _clock(clock),
      _onChanged(std::move(onChanged)) {
    // The unreadable-limits error is on show from the first view, before any replace.
    if (_limitsError) _view = _view.copyWith({.lastErrorData = _limitsError});
}

void AccountBoard::detach(QCoro::Task<void> task, const char* what) const {
    async::startDetached(std::move(task), "AccountRuntime " + _id + ": " + what);
}

void AccountBoard::replace(AccountView view) {
    // Unreadable stored limits leave the guard without them: that stays on show, whatever else
    // clears, until limits are applied again.
    if (_limitsError && !view.lastError) view = view.copyWith({.lastErrorData = _limitsError});
    // Taken before the swap so _followLink sees the transition; the publish that record() makes
    // inside _linkFailed finds error both before and after, so it does not re-enter the outage
    // logic.
    const ConnectionState before = _view.connection;
    _view = std::move(view);
    if (_onChanged) _onChanged(_view);
    _followLink(before);
}

void AccountBoard::_followLink(ConnectionState before) {
    const ConnectionState now = _view.connection;
    // Only a change of state counts: a first connection with no outage open journals nothing.
    if (now == before) return;
    if (now == ConnectionState::error) {
        _linkFailed();
    } else if (now == ConnectionState::connected && _outage) {
        _linkBack();
    }
}

namespace {

long long millisBetween(Timestamp from, Timestamp to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

// The message with its count set, a count it had replaced.
Message withCount(Message message, long long failures, long long overMs) {
    // Old counts are dropped first, so counting again replaces the arguments instead of adding a
    // second pair.
    std::erase_if(message.args, [](const MessageArg& a) { return a.name == "repeats" || a.name == "over"; });
    message.withInteger("repeats", failures).withDuration("over", overMs);
    return message;
}

}  // namespace

void AccountBoard::_linkFailed() {
    const Timestamp now = _clock.now();
    if (!_outage) {
        // The reason is the view's error line at the moment of failure, or the unknown-failure
        // code when there is none.
        Message reason = _view.lastErrorData.value_or(Message(std::string(msg::failureUnknown)));
        Message lost = Message(std::string(msg::linkLost)).withMessage("failure", std::move(reason));
        _outage = Outage{now, now, 1, lost};
        _view = _view.copyWith({.linkDownSince = now});
        record(EnforcementKind::error, std::move(lost), false, "");
        // The line's own time marks the outage: a clock that moved on while it was made would
        // not find it again.
        if (!_view.events.empty() && _view.events.front().messageData == _outage->first) {
            _outage->since = _view.events.front().at;
            _outage->lastFailureAt = _outage->since;
        }
        return;
    }
    // Example: an outage begun at 10:00:00 whose third failure comes at 10:00:30 shows repeats 3
    // over 30000 ms.
    ++_outage->failures;
    _outage->lastFailureAt = now;
    // The outage's line counts its failures in place: the view's copy is renewed, the stored line
    // stays as written (the closing line carries the count, see foldOutageCounts).
    Message counted = withCount(_outage->first, _outage->failures, millisBetween(_outage->since, now));
    // The line is found by its time and its current message; first then takes the counted message
    // so that the next failure finds it again. If the line has left the view, nothing is published
    // but the count still rises.
    std::vector<EnforcementEvent> events = _view.events;
    for (EnforcementEvent& e : events) {
        if (e.at == _outage->since && e.messageData == _outage->first) {
            e.messageData = counted;
            e.message = russianText(counted);
            _outage->first = std::move(counted);
            publish({.events = std::move(events)});
            return;
        }
    }
}

void AccountBoard::_linkBack() {
    const Outage outage = *std::exchange(_outage, std::nullopt);
    const Timestamp now = _clock.now();
    Message restored = Message(std::string(msg::linkRestored)).withDuration("downFor", millisBetween(outage.since, now));
    // A single failure adds no count; the counted arguments here are what foldOutageCounts later
    // reads back.
    if (outage.failures > 1) {
        restored = withCount(std::move(restored), outage.failures, millisBetween(outage.since, outage.lastFailureAt));
    }
    _view = _view.copyWith({.clearLinkDownSince = true});
    record(EnforcementKind::error, std::move(restored), true, "");
}

std::vector<EnforcementEvent> foldOutageCounts(std::vector<EnforcementEvent> events) {
    // Newest first: a "restored" line's count belongs to the next older "lost" line of its account.
    std::map<std::string, const Message*> pending;
    for (EnforcementEvent& e : events) {
        const std::string& code = e.messageData.code;
        if (code == msg::linkRestored) {
            // A "restored" line without a count stores null, so it still claims the next older
            // "lost" line but leaves it unchanged.
            pending[e.accountId] = e.messageData.has("repeats") ? &e.messageData : nullptr;
        } else if (code == msg::linkLost) {
            const auto it = pending.find(e.accountId);
            if (it == pending.end()) continue;
            const Message* restored = it->second;
            pending.erase(it);
            const auto repeats = restored ? restored->integer("repeats") : std::nullopt;
            const auto over = restored ? restored->integer("over") : std::nullopt;
            // A "lost" line that already carries a count keeps it.
            if (!repeats || !over || e.messageData.has("repeats")) continue;
            e.messageData = withCount(e.messageData, *repeats, *over);
            if (auto text = renderRussian(e.messageData)) e.message = *text;
        }
    }
    return events;
}

void AccountBoard::setPauseReason(std::optional<AccountPauseReason> reason) {
    // The same reason again publishes nothing; lifting a pause also clears the error line.
    if (reason == _view.pausedBy) return;
    if (reason) {
        publish({.pausedBy = reason});
    } else {
        publish({.clearPausedBy = true, .clearError = true});
    }
}

void AccountBoard::applyLimits(RiskLimits limits) {
    // Only the limits error itself is cleared; any other error on show stays.
    const bool showingLimitsError = _limitsError && _view.lastErrorData == _limitsError;
    _limitsError.reset();
    publish({.limits = std::move(limits), .clearError = showingLimitsError});
}

void AccountBoard::record(EnforcementKind kind, Message message, bool success, std::string symbol,
                          std::optional<Message> error) {
    std::string text = russianText(message);
    EnforcementEvent event{_clock.now(), _id, std::move(symbol), kind, std::move(text), success, std::move(message)};
    if (_journal) detach(_journal->append(event), "journal append");
    std::vector<EnforcementEvent> events;
    // A negative limit counts as 0. Example: limit 3 and 5 events in view give the new event plus
    // the 2 newest old ones.
    const auto limit = static_cast<std::size_t>(std::max(_config.viewEventLimit, 0));
    events.reserve(std::min(_view.events.size() + 1, limit));
    events.push_back(std::move(event));
    for (const auto& e : _view.events) {
        if (events.size() >= limit) break;
        events.push_back(e);
    }
    if (events.size() > limit) events.resize(limit);  // only when the limit is 0
    publish({.events = std::move(events), .lastErrorData = std::move(error)});
}

void AccountBoard::recordError(Message message, std::string symbol) {
    Message error = message;
    record(EnforcementKind::error, std::move(message), false, std::move(symbol), std::move(error));
}

void AccountBoard::restoreEvents(const std::vector<EnforcementEvent>& events) {
    if (events.empty() || _historyDropped) return;
    std::vector<EnforcementEvent> merged = _view.events;
    std::vector<EnforcementEvent> restored = foldOutageCounts(events);
    // Both lists are newest first and the history is older than the live events, so it goes behind
    // them before the cut to the limit.
    merged.insert(merged.end(), std::make_move_iterator(restored.begin()), std::make_move_iterator(restored.end()));
    const auto limit = static_cast<std::size_t>(std::max(_config.viewEventLimit, 0));
    if (merged.size() > limit) merged.resize(limit);
    publish({.events = std::move(merged)});
}

QCoro::Task<void> AccountBoard::purgeHistory() {
    // Set before the await, so a restore that arrives while the purge runs is ignored.
    _historyDropped = true;
    co_await _journal->purgeAccount(_id);
}

}  // namespace veltrane
