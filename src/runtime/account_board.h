#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "app_state/account_view.h"
#include "domain/messages/message.h"
#include "domain/ports/clock.h"
#include "runtime/event_journal.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// What one account shows: its view, published whole on every change, and its journal, where
// every outcome and failure goes. The account's picture (AccountSync) and its enforcement
// (AccountEnforcer) both write here, so neither has to know the other to be seen.
class AccountBoard {
public:
    using OnChanged = std::function<void(const AccountView&)>;

    // `limitsError`: stored limits that could not be read, shown as the last error until limits
    // are applied again.
    AccountBoard(AccountView initial, std::optional<Message> limitsError, const RuntimeConfig& config,
                 EventJournal* journal, const Clock& clock, OnChanged onChanged);

    const AccountView& view() const { return _view; }
    void publish(AccountView::Changes changes) { replace(_view.copyWith(std::move(changes))); }
    void replace(AccountView view);

    void setPauseReason(std::optional<AccountPauseReason> reason);
    void applyLimits(RiskLimits limits);

    // Journals an event and puts it first in the view; `error` becomes the view's error line. The
    // event's sentence is the message's Russian rendering.
    void record(EnforcementKind kind, Message message, bool success, std::string symbol,
                std::optional<Message> error = std::nullopt);
    void recordError(Message message, std::string symbol = {});
    // History restored at start, newest first; ignored once the history was purged.
    void restoreEvents(const std::vector<EnforcementEvent>& events);
    // The keys now lead to another account: its journal lines go, and history restored later with
    // them.
    QCoro::Task<void> purgeHistory();

    // Starts a task that nobody awaits, named after the account; failures are logged.
    void detach(QCoro::Task<void> task, const char* what) const;

private:
    // The link's outages, read from each published view: the first failure (the connection turning
    // to error) journals "link lost" with the error line as its reason; later failures of the same
    // outage only count on that line; being connected again journals "link restored" with how long
    // it was down and the count. A stop or a retry in between belongs to the same outage.
    void _followLink(ConnectionState before);
    void _linkFailed();
    void _linkBack();
    struct Outage {
        Timestamp since;
        Timestamp lastFailureAt;
        long long failures = 1;
        Message first;  // the "link lost" message as journaled
    };
    std::optional<Outage> _outage;

    const std::string _id;
    AccountView _view;
    std::optional<Message> _limitsError;
    const RuntimeConfig& _config;
    EventJournal* _journal;
    const Clock& _clock;
    OnChanged _onChanged;
    bool _historyDropped = false;
};

// Restored history (newest first) with each outage's count put back on its "link lost" line from
// the "link restored" line that closed it: the stored "lost" line keeps what it was written with, so
// that older versions read the journal unchanged.
std::vector<EnforcementEvent> foldOutageCounts(std::vector<EnforcementEvent> events);

// A caught failure as data: what a MessageFailure says of itself, else the exception's text.
Message failureMessage(const std::exception_ptr& failure);
// The text of a caught failure, as the journal shows it: failureMessage in Russian.
std::string failureText(const std::exception_ptr& failure);

}  // namespace veltrane
