#include "screen_fixtures.h"

#include <chrono>

namespace veltrane::screens {

namespace {

using namespace std::chrono_literals;

Decimal d(const char* text) { return Decimal::fromString(text); }

RiskLimits limits(const char* position, const char* entry) {
    RiskLimits l;
    l.maxPositionValue = d(position);
    l.maxEntryValue = d(entry);
    return l;
}

AccountView base(const char* id, const char* label, Timestamp now) {
    AccountView v;
    v.id = id;
    v.label = label;
    v.hasCredentials = true;
    v.isDemo = false;
    v.connection = ConnectionState::connected;
    v.limits = limits("10000", "2500");
    v.equity = d("15234.56");
    v.lastSyncAt = now - 2s;
    return v;
}

Position position(const char* symbol, PositionSide side, const char* size, const char* mark, const char* notional,
                  const char* pnl, int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = d(size);
    p.entryPrice = d(mark);
    p.markPrice = d(mark);
    p.notional = d(notional);
    p.leverage = d("10");
    p.unrealisedPnl = d(pnl);
    p.positionIdx = idx;
    return p;
}

OpenOrder order(const char* id, const char* symbol, const char* side, const char* qty, const char* price,
                bool reduceOnly = false, OrderType type = OrderType::limit) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = symbol;
    o.side = side;
    o.qty = d(qty);
    o.filled = d("0");
    if (price) o.price = d(price);
    o.reduceOnly = reduceOnly;
    o.type = type;
    return o;
}

// 25 events, every kind at least three times, newest first, one minute apart.
std::vector<EnforcementEvent> events(const std::string& accountId, Timestamp now) {
    struct Sample {
        EnforcementKind kind;
        const char* symbol;
        const char* message;
        bool success;
    };
    const Sample samples[] = {
        {EnforcementKind::positionReduced, "BTCUSDT", "Позиция BTCUSDT сокращена до лимита 10000 USDT", true},
        {EnforcementKind::orderShrunk, "ETHUSDT", "Ордер ETHUSDT уменьшен до 2500 USDT", true},
        {EnforcementKind::orderCancelled, "SOLUSDT", "Ордер SOLUSDT отменён: вход больше лимита", true},
        {EnforcementKind::limitHitNoAction, "XRPUSDT", "Лимит достигнут, действие не требуется", true},
        {EnforcementKind::outcomeUnknown, "BTCUSDT", "Результат сокращения неизвестен, проверяем", false},
        {EnforcementKind::entryFilledFirst, "DOGEUSDT", "Вход исполнился раньше проверки", true},
        {EnforcementKind::accountChanged, "", "Ключи указывают на другой аккаунт", true},
        {EnforcementKind::error, "ETHUSDT", "Ошибка: биржа не ответила", false},
    };
    std::vector<EnforcementEvent> out;
    for (int i = 0; i < 25; ++i) {
        const Sample& s = samples[i % 8];
        out.push_back(EnforcementEvent{now - std::chrono::minutes(i), accountId, s.symbol, s.kind, s.message, s.success});
    }
    return out;
}

}  // namespace

std::vector<ScreenFixture> workspaceFixtures(Timestamp now) {
    std::vector<ScreenFixture> out;

    out.push_back({"no-accounts", "no accounts yet", {}});

    {
        AccountView v;
        v.id = "acc-nokeys";
        v.label = "Bybit";
        v.hasCredentials = false;
        v.pausedBy = AccountPauseReason::noCredentials;
        out.push_back({"no-keys", "one account without API keys", {v}});
    }

    AccountView protecting = base("acc-main", "Main desk", now);
    protecting.positions = {
        position("BTCUSDT", PositionSide::long_, "0.1", "95000", "9500", "120.5"),          // 95 % of the limit
        position("ETHUSDT", PositionSide::short_, "4", "3100", "12400", "-310.25", 2),      // over the limit
        position("SOLUSDT", PositionSide::long_, "40", "180", "7200", "15"),                // 72 %
    };
    protecting.openOrders = {
        order("o1", "BTCUSDT", "Buy", "0.05", "94000"),                                     // 4700: over the entry limit
        order("o2", "ETHUSDT", "Buy", "4", "3000", true),                                   // reduce-only
        order("o3", "SOLUSDT", "Sell", "5", "190"),
        order("o4", "XRPUSDT", "Buy", "5000", nullptr, false, OrderType::market),
    };
    protecting.events = events(protecting.id, now);
    protecting.streak = StreakBanner{StreakTone::steady, 12, 30, "stdHolding"};
    out.push_back({"protecting", "protecting, positions near and over the limit, 25 events", {protecting}});

    {
        AccountView v = base("acc-stale", "Stale desk", now);
        v.lastSyncAt = now - 3min;
        out.push_back({"stale", "data not updated for three minutes", {v}});
    }
    {
        AccountView v = base("acc-error", "Broken keys", now);
        v.connection = ConnectionState::error;
        v.lastError = "API key is invalid (10003)";
        v.equity.reset();
        out.push_back({"connection-error", "connection error with a message", {v}});
    }

    std::vector<AccountView> several;
    several.push_back(protecting);
    {
        AccountView v = base("acc-demo", "Bybit 2", now);
        v.isDemo = true;
        v.equity = d("100000");
        several.push_back(v);
    }
    {
        AccountView v = base("acc-long", "A trading desk with a rather long name that will not fit", now);
        v.limits.enabled = false;
        several.push_back(v);
    }
    {
        AccountView v;
        v.id = "acc-new";
        v.label = "Bybit 3";
        v.connection = ConnectionState::connecting;
        v.hasCredentials = true;
        several.push_back(v);
    }
    out.push_back({"several-accounts", "four accounts in the sidebar", several});
    out.push_back({"several-accounts-compact", "four accounts, window 899 wide (compact)", several, QSize(899, 800)});
    out.push_back({"settings", "the settings section", {protecting}, QSize(1200, 800), true});
    return out;
}

std::vector<ScreenFixture> screenFixtures(Timestamp now) {
    std::vector<ScreenFixture> out;
    for (auto part : {workspaceFixtures, protectionFixtures, statusFixtures}) {
        for (auto& f : part(now)) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace veltrane::screens
