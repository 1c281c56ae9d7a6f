/*
 * Builds the per-account state the interface shows and the stored form of an account. copyWith
 * makes a changed copy from a Changes set. withoutAccountData keeps only the settings and day
 * restriction under a new identity. The order helpers find the position an order belongs to and
 * use it to price the order. AccountRecord is taken from a view and converted to and from JSON. A
 * limits object that cannot be fully read is kept exactly as it was read, so writing the list
 * again does not replace it.
 */
#include "app_state/account_view.h"

#include <algorithm>

#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

AccountView AccountView::copyWith(Changes c) const {
    AccountView v = *this;
    if (c.label) v.label = std::move(*c.label);
    if (c.site) v.site = std::move(*c.site);
    if (c.connection) v.connection = *c.connection;
    if (c.isDemo) v.isDemo = *c.isDemo;
    if (c.hasCredentials) v.hasCredentials = *c.hasCredentials;
    if (c.limits) v.limits = std::move(*c.limits);
    if (c.accountIdentity) v.accountIdentity = std::move(c.accountIdentity);
    if (c.equity) v.equity = std::move(c.equity);
    if (c.positions) v.positions = std::move(*c.positions);
    if (c.openOrders) v.openOrders = std::move(*c.openOrders);
    if (c.events) v.events = std::move(*c.events);
    if (c.streak) v.streak = std::move(c.streak);
    if (c.alert) v.alert = std::move(c.alert);
    // Each clear flag runs after its value, which is how a clear wins over a value given beside
    // it.
    if (c.clearAlert) v.alert.reset();
    if (c.pausedBy) v.pausedBy = c.pausedBy;
    if (c.clearPausedBy) v.pausedBy.reset();
    // Given data keeps a given text, or else takes the data's Russian sentence. A text alone
    // becomes a plain-text message, so the line and its data are always set together.
    if (c.lastErrorData) {
        v.lastError = c.lastError ? std::move(c.lastError) : std::optional<std::string>(russianText(*c.lastErrorData));
        v.lastErrorData = std::move(c.lastErrorData);
    } else if (c.lastError) {
        v.lastErrorData = plainText(*c.lastError);
        v.lastError = std::move(c.lastError);
    }
    if (c.clearError) {
        v.lastError.reset();
        v.lastErrorData.reset();
    }
    if (c.lastSyncAt) v.lastSyncAt = c.lastSyncAt;
    if (c.linkDownSince) v.linkDownSince = c.linkDownSince;
    if (c.clearLinkDownSince) v.linkDownSince.reset();
    if (c.day) v.day = std::move(*c.day);
    if (c.dayFigure) v.dayFigure = std::move(c.dayFigure);
    return v;
}

// Everything not copied here starts at its default: equity, positions, orders, events, streak,
// alert, error line, lastSyncAt and dayFigure.
AccountView AccountView::withoutAccountData(const std::string& identity) const {
    AccountView v;
    v.id = id;
    v.exchange = exchange;
    v.label = label;
    v.site = site;
    v.connection = connection;
    v.isDemo = isDemo;
    v.hasCredentials = hasCredentials;
    v.limits = limits;
    v.pausedBy = pausedBy;
    v.accountIdentity = identity;
    v.linkDownSince = linkDownSince;
    // A restriction holds the person, not the keys: it stays whatever account they lead to.
    v.day = day;
    return v;
}

// With a nonzero positionIdx the match is by index. With 0 the match is by side, where a buy
// matches a long. If nothing matches, the first position of the symbol is returned, or null when
// the symbol has none. For example, a buy with index 0 and only a BTC short gives the short.
const Position* AccountView::positionFor(const OpenOrder& order) const {
    const bool buy = order.isBuy();
    const Position* first = nullptr;
    for (const Position& p : positions) {
        if (p.symbol != order.symbol) continue;
        if (!first) first = &p;
        if (order.positionIdx != 0) {
            if (p.positionIdx == order.positionIdx) return &p;
        } else if ((p.side == PositionSide::long_) == buy) {
            return &p;
        }
    }
    return first;
}

// Example: qty 2 with no price and trigger 100 gives 200. With neither, a position mark of 50
// gives 100. A mark of 0 gives 0.
Decimal AccountView::orderValueOf(const OpenOrder& order) const {
    std::optional<Decimal> price = order.price;
    if (!price) price = order.triggerPrice;
    if (!price) {
        if (const Position* p = positionFor(order); p && p->markPrice.isPositive()) price = p->markPrice;
    }
    if (!price || !price->isPositive()) return Decimal();
    return order.qty * *price;
}

std::optional<double> AccountView::worstPositionUsage() const {
    if (!limits.hasPositionLimit() || positions.empty()) return std::nullopt;
    const double limit = limits.maxPositionValue->toDouble();
    double worst = 0.0;
    // worst starts at 0, so negative notionals give 0. Example: notional 500 against a limit of
    // 1000 gives 0.5.
    for (const Position& p : positions) worst = std::max(worst, p.notional.toDouble() / limit);
    return worst;
}

AccountRecord AccountRecord::fromView(const AccountView& v) {
    // The aggregate order follows the field order. unreadableLimits and storedLimits stay empty,
    // so toJson writes limits.
    AccountRecord r{v.id, v.exchange, v.label, v.isDemo, v.hasCredentials, v.limits, v.accountIdentity};
    r.site = v.site;
    r.day = v.day;
    return r;
}

nlohmann::ordered_json AccountRecord::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["id"] = id;
    j["exchange"] = exchange;
    j["label"] = label;
    j["isDemo"] = isDemo;
    j["hasCredentials"] = hasCredentials;
    // A kept original object is written back verbatim rather than the limits as read.
    j["limits"] = storedLimits ? *storedLimits : limits.toJson();
    if (accountIdentity) j["accountIdentity"] = *accountIdentity;
    if (!site.isGlobal()) j["site"] = site.toJson();
    if (auto d = day.toJson(); !d.empty()) j["day"] = std::move(d);
    return j;
}

AccountRecord AccountRecord::fromJson(const nlohmann::ordered_json& j) {
    // Only a missing or non-text id throws here. Other keys of the wrong type leave their
    // defaults.
    if (!j.is_object()) throw FormatError("account record is not an object");
    auto idIt = j.find("id");
    if (idIt == j.end() || !idIt->is_string()) throw FormatError("account record without a text id");
    AccountRecord r;
    r.id = idIt->get<std::string>();
    if (auto it = j.find("exchange"); it != j.end() && it->is_string()) r.exchange = it->get<std::string>();
    if (auto it = j.find("label"); it != j.end() && it->is_string()) r.label = it->get<std::string>();
    if (auto it = j.find("isDemo"); it != j.end() && it->is_boolean()) r.isDemo = it->get<bool>();
    if (auto it = j.find("hasCredentials"); it != j.end() && it->is_boolean()) r.hasCredentials = it->get<bool>();
    if (auto it = j.find("limits"); it != j.end() && it->is_object()) {
        r.limits = RiskLimits::fromJson(*it, &r.unreadableLimits);
        // The raw object is kept only when some limit could not be read.
        if (!r.unreadableLimits.empty()) r.storedLimits = *it;
    }
    if (auto it = j.find("accountIdentity"); it != j.end() && it->is_string()) r.accountIdentity = it->get<std::string>();
    // site and day are passed to their own readers whatever their JSON type.
    if (auto it = j.find("site"); it != j.end()) r.site = ExchangeSite::fromJson(*it);
    if (auto it = j.find("day"); it != j.end()) r.day = day::DayState::fromJson(*it);
    return r;
}

}  // namespace veltrane
