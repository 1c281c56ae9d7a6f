#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/decimal.h"
#include "domain/models/enforcement_event.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"
#include "domain/models/risk_limits.h"
#include "domain/models/shared_list.h"
#include "domain/models/timestamp.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/exchange_site.h"
#include "domain/restriction/day_restriction.h"
#include "domain/streak/streak_engine.h"

namespace veltrane {

// Why an account is not running. The runtime sets only one: no usable key pair.
enum class AccountPauseReason { noCredentials };

// Repeated failures on one enforcement target.
struct EnforcementAlert {
    Timestamp since;   // first raised for its key
    Timestamp lastAt;  // latest failure that renewed it
    std::string message;
    friend bool operator==(const EnforcementAlert&, const EnforcementAlert&) = default;
};

// The day's result as last measured: today = realised since 00:00 UTC + unrealised now.
struct DayFigure {
    std::optional<Decimal> today;  // none: unknown (a fetch failed or was partial)
    Timestamp asOf{};              // when it was last known, on the exchange's clock
    std::optional<Timestamp> unknownSince;
    friend bool operator==(const DayFigure&, const DayFigure&) = default;
};

// The immutable per-account state the interface shows. Replaced whole on every change.
struct AccountView {
    std::string id;
    std::string exchange = "Bybit";
    std::string label;
    ExchangeSite site;
    ConnectionState connection = ConnectionState::disconnected;
    bool isDemo = true;
    bool hasCredentials = false;
    RiskLimits limits;
    std::optional<std::string> accountIdentity;
    std::optional<Decimal> equity;
    std::vector<Position> positions;
    std::vector<OpenOrder> openOrders;
    // Newest first. Shared by the copies of a view until one changes it: the list is copied with
    // every change of the view, and most changes leave it alone.
    SharedList<EnforcementEvent> events;
    std::optional<StreakBanner> streak;
    std::optional<EnforcementAlert> alert;
    std::optional<AccountPauseReason> pausedBy;
    std::optional<std::string> lastError;
    // The error line as data (id and values), for the interface to say in its language; set with
    // lastError whenever the runtime sets it (a text from elsewhere as a plain-text message).
    std::optional<Message> lastErrorData;
    std::optional<Timestamp> lastSyncAt;
    // When the account's link to the exchange became unusable (the first failure of an outage that
    // has not ended); none while the link works or before it ever failed. Ends only when the
    // account is connected again: a stop or a retry in between is the same outage.
    std::optional<Timestamp> linkDownSince;
    // "Restricted until the day resets": the running restriction (reason, start, end in UTC: the
    // countdown's end), a loosening waiting for its reset, the day's warnings. Stored with the
    // account.
    day::DayState day;
    // The day's figure and how far it went into the daily loss limit (day::lossShare).
    std::optional<DayFigure> dayFigure;

    // Absent (or none) keeps the current value; the clear flags win over a value beside them.
    struct Changes {
        std::optional<std::string> label;
        std::optional<ExchangeSite> site;
        std::optional<ConnectionState> connection;
        std::optional<bool> isDemo;
        std::optional<bool> hasCredentials;
        std::optional<RiskLimits> limits;
        std::optional<std::string> accountIdentity;
        std::optional<Decimal> equity;
        std::optional<std::vector<Position>> positions;
        std::optional<std::vector<OpenOrder>> openOrders;
        std::optional<std::vector<EnforcementEvent>> events;
        std::optional<StreakBanner> streak;
        std::optional<EnforcementAlert> alert;
        std::optional<AccountPauseReason> pausedBy;
        // The error line: its data, its text, or both; one given alone makes the other (the
        // data's Russian sentence, or the text as a plain-text message).
        std::optional<std::string> lastError;
        std::optional<Message> lastErrorData;
        std::optional<Timestamp> lastSyncAt;
        std::optional<Timestamp> linkDownSince;
        std::optional<day::DayState> day;
        std::optional<DayFigure> dayFigure;
        bool clearAlert = false;
        bool clearLinkDownSince = false;
        bool clearPausedBy = false;
        bool clearError = false;
    };
    AccountView copyWith(Changes c) const;
    // Same account and settings, another identity; all data of the old one gone.
    AccountView withoutAccountData(const std::string& identity) const;

    bool isProtecting() const { return connection == ConnectionState::connected && limits.isConfigured(); }
    Decimal valueOf(const Position& p) const { return p.notional; }
    // qty (filled part included) × price, the price being the order's, else its trigger, else the
    // mark price of its position; 0 when none is known.
    Decimal orderValueOf(const OpenOrder& order) const;
    // Largest notional / maxPositionValue over the positions (display ratio), at least 0; none
    // without a position limit or positions.
    std::optional<double> worstPositionUsage() const;

    // The position an order belongs to (same symbol and positionIdx), if any.
    const Position* positionFor(const OpenOrder& order) const;

    friend bool operator==(const AccountView&, const AccountView&) = default;
};

// The stored part of an account (under the settings key "accounts").
struct AccountRecord {
    std::string id;
    std::string exchange = "Bybit";
    std::string label = "Аккаунт";
    bool isDemo = true;
    bool hasCredentials = false;
    RiskLimits limits;
    std::optional<std::string> accountIdentity;
    // Stored limits that are neither null nor numbers. They read as no limit; the stored "limits"
    // object is kept as it was, so that writing the list again does not quietly replace them.
    std::vector<UnreadableLimit> unreadableLimits;
    std::optional<nlohmann::ordered_json> storedLimits;
    // Stored under "site" only when not the global site, so older files read unchanged.
    ExchangeSite site;
    // Stored under "day" only when it holds something; read leniently (what cannot be read is
    // left out, never guessed).
    day::DayState day;

    static AccountRecord fromView(const AccountView& v);
    nlohmann::ordered_json toJson() const;
    // Throws FormatError when "id" is not text or the limits break a hard rule. `storedLimits`
    // (when set) is written in place of `limits`.
    static AccountRecord fromJson(const nlohmann::ordered_json& j);
};

}  // namespace veltrane
