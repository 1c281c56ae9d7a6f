#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QCoro/QCoroTask>

#include "app_state/account_view.h"
#include "domain/models/push_ledger.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "runtime/entry_tracker.h"
#include "runtime/event_journal.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// The main loop of one exchange account: reads its keys, connects a client, checks which account
// the keys lead to, keeps positions, orders and equity current (a REST poll every few seconds plus
// the pushed streams), evaluates the account after every poll, burst of pushes and change of
// limits, carries out the engine's actions, and journals every outcome and failure. Everything it
// knows is published as an immutable AccountView through onChanged.
class AccountRuntime : public QObject {
    Q_OBJECT
public:
    struct Services {
        ExchangeClientFactory clientFactory;
        const RuntimeConfig* config = nullptr;
        LimitEnginePort* engine = nullptr;
        EventJournal* journal = nullptr;
        SecureStore* secure = nullptr;
        Clock* clock = nullptr;
    };
    struct Meta {
        std::string id;
        std::string exchange = "Bybit";
        std::string label;
        bool isDemo = true;
        bool hasCredentials = false;
        RiskLimits limits;
        std::optional<std::string> accountIdentity;
        // Stored limits that could not be read: shown as the last error until limits are applied.
        std::optional<std::string> limitsError;
        ExchangeSite site;
    };
    using OnChanged = std::function<void(const AccountView&)>;

    AccountRuntime(Meta meta, Services services, OnChanged onChanged);
    ~AccountRuntime() override;

    const std::string& id() const { return _id; }
    const AccountView& view() const { return _view; }

    // Connects if possible; never throws for connection failures.
    QCoro::Task<void> start();
    QCoro::Task<void> restart();
    QCoro::Task<void> dispose();

    struct MetaUpdate {
        std::optional<std::string> label;
        std::optional<bool> isDemo;
        std::optional<bool> hasCredentials;
        bool restart = false;
    };
    QCoro::Task<void> updateMeta(MetaUpdate update);
    void applyLimits(RiskLimits limits);
    // The site the next connection goes to; a running connection stays where it is until
    // restarted.
    void setSite(ExchangeSite site);
    // Journal history restored at start, newest first; ignored once the history was purged.
    void restoreEvents(const std::vector<EnforcementEvent>& events);
    std::optional<EnforcementAlert> alert() const;
    bool isStale() const;

    // Journals an event for this account (the registry uses it for failed key saves).
    void recordError(const std::string& message, const std::string& symbol = {});

    static std::string apiKeyKey(const std::string& id) { return "account." + id + ".apiKey"; }
    static std::string apiSecretKey(const std::string& id) { return "account." + id + ".apiSecret"; }

private:
    enum class Resolution { done, failed, unknown, raceLost };

    // Connection and data
    void _emit(AccountView view);
    void _publish(AccountView::Changes changes) { _emit(_view.copyWith(std::move(changes))); }
    void _listen(ExchangeClient& client);
    QCoro::Task<void> _verifyAccountIdentity(std::shared_ptr<ExchangeClient> client);
    QCoro::Task<void> _dropForeignHistory(std::string identity);
    void _scheduleRetry();
    QCoro::Task<void> _poll();
    void _refreshStaleness();
    void _mergePositions(const std::vector<Position>& list);
    void _mergeOrders(const std::vector<OpenOrder>& list);
    void _applyPolledPositions(const PushLedger::Ticket& ticket, std::vector<Position> polled);
    void _applyPolledOrders(const PushLedger::Ticket& ticket, std::vector<OpenOrder> polled);
    void _schedule();
    void _record(EnforcementKind kind, std::string message, bool success, std::string symbol,
                 std::optional<std::string> error = std::nullopt);
    void _recordError(std::string message, std::string symbol = {});
    QCoro::Task<void> _stop(std::optional<AccountPauseReason> reason);
    QCoro::Task<void> _releaseClient();
    void _setPauseReason(std::optional<AccountPauseReason> reason);
    void _clearEnforcementState();

    // Evaluation and enforcement
    QCoro::Task<void> _tick();
    QCoro::Task<void> _execute(std::shared_ptr<ExchangeClient> client, EnforcementAction action);
    QCoro::Task<bool> _orderVanished(std::shared_ptr<ExchangeClient> client, std::string orderId);
    std::pair<std::string, Duration> _keyAndCooldown(const EnforcementAction& action) const;
    void _applyCarriedOut(const EnforcementAction& action);
    void _noteOutcome(std::optional<std::string> errorText, const std::string& key, Resolution resolution);
    void _pruneAlerts(const std::vector<std::string>& activeKeys);
    void _publishAlert();

    // Starts a task that nobody awaits; failures are logged, never lost silently.
    void _detach(QCoro::Task<void> task, const char* what);

    const std::string _id;
    Services _s;
    OnChanged _onChanged;
    AccountView _view;
    std::optional<std::string> _limitsError;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::shared_ptr<ExchangeClient> _client;
    std::vector<QMetaObject::Connection> _subscriptions;
    std::unique_ptr<Timer> _pollTimer;
    std::unique_ptr<Timer> _debounceTimer;
    std::unique_ptr<Timer> _retryTimer;
    std::size_t _retryAttempt = 0;
    bool _starting = false;
    std::uint64_t _attemptGeneration = 0;  // bumped by every attempt and every stop
    bool _disposed = false;
    bool _stale = false;
    bool _historyDropped = false;
    std::unique_ptr<EntryTracker> _tracker;
    std::vector<Position> _positions;
    std::vector<OpenOrder> _openOrders;
    // Pushed rows newer than a poll's request win over its answer (keys: leg key, order id).
    PushLedger _positionLedger;
    PushLedger _orderLedger;

    bool _ticking = false;
    bool _tickPending = false;
    bool _repollRequested = false;
    std::optional<Timestamp> _lastForcedPoll;
    // When each key's last action ended (or began, while it runs): its cooldown counts from there.
    std::map<std::string, Timestamp> _lastAttempt;
    std::map<std::string, int> _failures;
    std::vector<std::pair<std::string, EnforcementAlert>> _alerts;  // insertion-ordered

    EntryTracker& _trackerRef();
};

}  // namespace veltrane
