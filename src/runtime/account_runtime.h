#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QCoro/QCoroTask>

#include "app_state/account_view.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "runtime/account_board.h"
#include "runtime/account_enforcer.h"
#include "runtime/account_sync.h"
#include "runtime/day_watch.h"
#include "runtime/event_journal.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// One exchange account as the rest of the program sees it: reads its keys, connects a client,
// checks which account the keys lead to, keeps positions, orders and equity current (a REST poll
// every few seconds plus the pushed streams), evaluates the account after every poll, burst of
// pushes and change of limits, carries out the engine's actions, and journals every outcome and
// failure. Everything it knows is published as an immutable AccountView through onChanged.
//
// The work is done by three parts: AccountSync keeps the account's picture, AccountEnforcer holds
// it to its limits, and AccountBoard carries the view and the journal both write to. This class
// builds them, wires the picture's news to the enforcement and takes the registry's commands.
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
        // The name of another card guarding the exchange account `identity`, if any (the
        // registry knows the other cards).
        std::function<std::optional<std::string>(const std::string& identity)> guardedElsewhere = {};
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
        std::optional<Message> limitsError;
        ExchangeSite site;
        // The stored restriction and pending loosening, held again from the start.
        day::DayState day;
    };
    using OnChanged = std::function<void(const AccountView&)>;

    AccountRuntime(Meta meta, Services services, OnChanged onChanged);
    ~AccountRuntime() override;

    const std::string& id() const { return _id; }
    const AccountView& view() const { return _board.view(); }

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
    // The limits asked for, held to the day's restriction: outside one they apply as asked;
    // while restricted each tighter value applies now and a loosening waits, shown as pending,
    // for the first reset after the restriction. True when a loosening was held back.
    bool applyLimits(RiskLimits limits);
    // "Take a break": restricted to exits until the break's end (never shortening a running
    // restriction; nothing ends one early).
    void takeBreak(day::BreakLength length);
    // Whether the account is restricted now: its keys and the account itself stay until it ends.
    bool isRestricted() const;
    // The actions an evaluation under `limits` would take now (AccountEnforcer::preview).
    QCoro::Task<LimitsPreview> previewLimits(RiskLimits limits);
    // The site the next connection goes to; a running connection stays where it is until
    // restarted.
    void setSite(ExchangeSite site);
    // Journal history restored at start, newest first; ignored once the history was purged.
    void restoreEvents(const std::vector<EnforcementEvent>& events);
    std::optional<EnforcementAlert> alert() const;

    // Journals an event for this account (the registry uses it for failed key saves).
    void recordError(Message message, const std::string& symbol = {});
    // A text without an id, journaled as it is.
    void recordError(const std::string& message, const std::string& symbol = {});

    static std::string apiKeyKey(const std::string& id) { return AccountSync::apiKeyKey(id); }
    static std::string apiSecretKey(const std::string& id) { return AccountSync::apiSecretKey(id); }

private:
    const std::string _id;
    Clock& _clock;
    // Declared in the order they depend on each other: the enforcement reads the picture, and
    // both write to the board.
    AccountBoard _board;
    AccountSync _sync;
    AccountEnforcer _enforcer;
    DayWatch _day;
};

}  // namespace veltrane
