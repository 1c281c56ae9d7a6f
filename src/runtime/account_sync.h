#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QCoro/QCoroTask>

#include "domain/models/enforcement_action.h"
#include "domain/models/push_ledger.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "runtime/account_board.h"
#include "runtime/entry_tracker.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// Keeps one account's picture: reads its keys, connects a client, checks which account the keys
// lead to, polls positions, orders and equity every few seconds, merges the pushed rows, and
// reconnects with a growing delay after a failure. A slow poll answer never undoes a row pushed
// after its request left. What should happen about the picture is not decided here: the hooks
// hand that on.
class AccountSync : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A poll landed: the poll ends once the picture has been evaluated.
        std::function<QCoro::Task<void>()> evaluate;
        // Pushed rows changed the picture.
        std::function<void()> pushed;
        // The client is let go: nothing more may be sent through it.
        std::function<void()> released;
        // The picture starts over (a stop, or keys that lead to another account): whatever was
        // concluded from the old one goes with it.
        std::function<void()> forget;
        // The name of another card that guards the exchange account `identity`, if any.
        std::function<std::optional<std::string>(const std::string& identity)> guardedElsewhere;
    };

    AccountSync(AccountBoard& board, ExchangeClientFactory clientFactory, SecureStore& secure,
                const RuntimeConfig& config, Clock& clock, Hooks hooks);
    ~AccountSync() override;

    // Where the account's key pair is kept in the secure store.
    static std::string apiKeyKey(const std::string& id) { return "account." + id + ".apiKey"; }
    static std::string apiSecretKey(const std::string& id) { return "account." + id + ".apiSecret"; }

    // Connects if possible; never throws for connection failures.
    QCoro::Task<void> start();
    QCoro::Task<void> restart();
    // Lets the client go and empties the picture; `reason` is shown as why the account is paused.
    QCoro::Task<void> stop(std::optional<AccountPauseReason> reason);
    QCoro::Task<void> dispose();

    // The connected client, none while connecting or stopped.
    const std::shared_ptr<ExchangeClient>& client() const { return _client; }
    bool disposed() const { return _disposed; }
    // The running client's key passed the exchange's word on it (read-only, permissions, the
    // account another card guards). Until then the guard neither acts nor shows the account as
    // connected: a refused key must not enforce anything, even for the moment the check takes.
    bool keyChecked() const { return _client && _keyChecked; }
    const std::vector<Position>& positions() const { return _positions; }
    const std::vector<OpenOrder>& openOrders() const { return _openOrders; }
    EntryTracker& entries() { return _tracker; }

    // Polls once more now, beside the regular polls.
    void pollNow();
    // An amend or cancel the exchange carried out: the order as the exchange now holds it.
    void noteCarriedOut(const EnforcementAction& action);
    // The live orders as the exchange lists them now, put into the picture unless a newer poll
    // already was; none without an answer. Throws what the client throws.
    QCoro::Task<std::optional<std::vector<OpenOrder>>> lookUpOrders(std::shared_ptr<ExchangeClient> client);

private:
    QCoro::Task<void> _poll();
    void _listen(ExchangeClient& client);
    // When a list the client published counts as answered data: now while connected, else never.
    std::optional<Timestamp> _freshAt(const ExchangeClient& client) const;
    // Judges the key by what the exchange says of it and learns the account it leads to; throws
    // KeyRefused when the guard cannot or must not work with it.
    QCoro::Task<void> _verifyAccountIdentity(std::shared_ptr<ExchangeClient> client);
    QCoro::Task<void> _dropForeignHistory(std::string identity);
    void _scheduleRetry();
    QCoro::Task<void> _releaseClient();
    void _clearPicture();
    void _mergePositions(const std::vector<Position>& list);
    void _mergeOrders(const std::vector<OpenOrder>& list);
    void _applyPolledPositions(const PushLedger::Ticket& ticket, std::vector<Position> polled);
    void _applyPolledOrders(const PushLedger::Ticket& ticket, std::vector<OpenOrder> polled);

    AccountBoard& _board;
    ExchangeClientFactory _clientFactory;
    SecureStore& _secure;
    const RuntimeConfig& _config;
    Clock& _clock;
    Hooks _hooks;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    std::shared_ptr<ExchangeClient> _client;
    std::vector<QMetaObject::Connection> _subscriptions;
    std::unique_ptr<Timer> _pollTimer;
    std::unique_ptr<Timer> _retryTimer;
    std::size_t _retryAttempt = 0;
    bool _starting = false;
    std::uint64_t _attemptGeneration = 0;  // bumped by every attempt and every stop
    bool _disposed = false;
    bool _keyChecked = false;

    EntryTracker _tracker;
    std::vector<Position> _positions;
    std::vector<OpenOrder> _openOrders;
    // Pushed rows newer than a poll's request win over its answer (keys: leg key, order id).
    PushLedger _positionLedger;
    PushLedger _orderLedger;
};

}  // namespace veltrane
