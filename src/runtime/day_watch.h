#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>

#include "domain/models/decimal.h"
#include "domain/ports/clock.h"
#include "domain/restriction/day_restriction.h"
#include "runtime/account_board.h"
#include "runtime/account_sync.h"
#include "runtime/runtime_config.h"

namespace veltrane {

// Keeps one account's trading day: measures today (realised since 00:00 UTC from the exchange's
// log plus the legs' unrealised result) after the connection, a moment after pushed rows and every
// minute; holds it to the daily loss limit and to a break through the pure rules of day::step;
// ends a restriction, and applies a loosening that waited, on time; journals what happened. The
// day is cut on the exchange's clock: the computer's clock plus the offset its time answer gave.
// A failed or partial measurement leaves the figure unknown, which never starts, lifts or
// shortens anything.
class DayWatch {
public:
    // `enforce` asks the enforcement to look at the account now (a restriction began or holds).
    DayWatch(AccountBoard& board, AccountSync& sync, const RuntimeConfig& config, Clock& clock,
             std::function<void()> enforce);
    ~DayWatch();

    // The exchange's clock now (the computer's until its time answered).
    Timestamp now() const;
    // Whether the account is restricted now.
    bool restricted() const;

    // A poll landed: the first one of a connection measures at once, then every minute.
    void polled();
    // Rows were pushed (a fill among them, maybe): measure again once they pause.
    void pushed();
    // The client is let go: no measurement waits for it; the figure becomes unknown.
    void released();
    // Applies the rules to what is known now (start-up, a changed limit, a break pressed).
    void look();
    // The program is closing: a running restriction is journaled as left in force.
    void closing();

    QCoro::Task<void> measure();

    // Journals what the rules decided.
    void journal(const day::DayEvent& event, const RiskLimits& limits);

private:
    void _scheduleNextLook(Timestamp now);
    void _publishFigure(std::optional<Decimal> today, Timestamp at);

    AccountBoard& _board;
    AccountSync& _sync;
    const RuntimeConfig& _config;
    Clock& _clock;
    std::function<void()> _enforce;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<Timer> _periodic;
    std::unique_ptr<Timer> _debounce;
    std::unique_ptr<Timer> _boundary;
    std::optional<Duration> _offset;  // exchange clock minus the computer's
    std::optional<Decimal> _today;
    std::optional<Timestamp> _todayDay;  // the day start the figure was measured for
    bool _measuring = false;
    bool _measurePending = false;
};

}  // namespace veltrane
