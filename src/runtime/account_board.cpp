#include "runtime/account_board.h"

#include <algorithm>

#include "async/async_util.h"
#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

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
    if (_limitsError) _view = _view.copyWith({.lastErrorData = _limitsError});
}

void AccountBoard::detach(QCoro::Task<void> task, const char* what) const {
    async::startDetached(std::move(task), "AccountRuntime " + _id + ": " + what);
}

void AccountBoard::replace(AccountView view) {
    // Unreadable stored limits leave the guard without them: that stays on show, whatever else
    // clears, until limits are applied again.
    if (_limitsError && !view.lastError) view = view.copyWith({.lastErrorData = _limitsError});
    _view = std::move(view);
    if (_onChanged) _onChanged(_view);
}

void AccountBoard::setPauseReason(std::optional<AccountPauseReason> reason) {
    if (reason == _view.pausedBy) return;
    if (reason) {
        publish({.pausedBy = reason});
    } else {
        publish({.clearPausedBy = true, .clearError = true});
    }
}

void AccountBoard::applyLimits(RiskLimits limits) {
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
    merged.insert(merged.end(), events.begin(), events.end());
    const auto limit = static_cast<std::size_t>(std::max(_config.viewEventLimit, 0));
    if (merged.size() > limit) merged.resize(limit);
    publish({.events = std::move(merged)});
}

QCoro::Task<void> AccountBoard::purgeHistory() {
    _historyDropped = true;
    co_await _journal->purgeAccount(_id);
}

}  // namespace veltrane
