#include "app_state/account_view.h"

#include <gtest/gtest.h>

using namespace veltrane;

namespace {

Position leg(const char* symbol, PositionSide side, const char* notional, const char* mark = "0", int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.side = side;
    p.size = "1"_d;
    p.notional = Decimal::fromString(notional);
    p.markPrice = Decimal::fromString(mark);
    p.positionIdx = idx;
    return p;
}

OpenOrder marketOrder(const char* symbol, OrderSide side, const char* qty, int idx = 0) {
    OpenOrder o;
    o.orderId = "o";
    o.symbol = symbol;
    o.side = side;
    o.qty = Decimal::fromString(qty);
    o.type = OrderType::market;
    o.positionIdx = idx;
    return o;
}

}  // namespace

TEST(AccountView, OrderValueUsesPriceThenTriggerThenThePositionsMark) {
    AccountView v;
    EXPECT_EQ(v.orderValueOf(marketOrder("BTCUSDT", OrderSide::buy, "0.1")), Decimal(0)) << "no price anywhere";
    v.positions = {leg("BTCUSDT", PositionSide::short_, "100", "29000"), leg("BTCUSDT", PositionSide::long_, "100", "30000")};
    EXPECT_EQ(v.orderValueOf(marketOrder("BTCUSDT", OrderSide::buy, "0.1")), "3000"_d) << "the long leg for a buy";
    EXPECT_EQ(v.orderValueOf(marketOrder("BTCUSDT", OrderSide::sell, "0.1")), "2900"_d);
    OpenOrder withTrigger = marketOrder("BTCUSDT", OrderSide::buy, "0.1");
    withTrigger.triggerPrice = "31000"_d;
    EXPECT_EQ(v.orderValueOf(withTrigger), "3100"_d);
    OpenOrder limit = marketOrder("BTCUSDT", OrderSide::buy, "0.1");
    limit.price = "32000"_d;
    limit.filled = "0.05"_d;
    EXPECT_EQ(v.orderValueOf(limit), "3200"_d) << "the full quantity, filled part included";
    v.positions = {leg("ETHUSDT", PositionSide::long_, "10", "2000", 2), leg("ETHUSDT", PositionSide::long_, "10", "2100", 1)};
    EXPECT_EQ(v.orderValueOf(marketOrder("ETHUSDT", OrderSide::sell, "1", 1)), "2100"_d) << "hedge: the leg of its index";
}

TEST(AccountView, WorstPositionUsageIsALargestRatio) {
    AccountView v;
    v.positions = {leg("A", PositionSide::long_, "500"), leg("B", PositionSide::long_, "950")};
    EXPECT_FALSE(v.worstPositionUsage()) << "no position limit";
    v.limits.maxPositionValue = "1000"_d;
    ASSERT_TRUE(v.worstPositionUsage());
    EXPECT_DOUBLE_EQ(*v.worstPositionUsage(), 0.95);
    v.positions.clear();
    EXPECT_FALSE(v.worstPositionUsage());
}

TEST(AccountView, CopyWithKeepsUnsetFieldsAndClearFlagsWin) {
    AccountView v;
    v.id = "a";
    v.label = "Main";
    v.lastError = "boom";
    v.pausedBy = AccountPauseReason::noCredentials;
    v.alert = EnforcementAlert{Timestamp{}, Timestamp{}, "x"};
    const AccountView c = v.copyWith({.label = "Other", .lastError = "new", .clearError = true});
    EXPECT_EQ(c.label, "Other");
    EXPECT_FALSE(c.lastError);
    EXPECT_EQ(c.pausedBy, AccountPauseReason::noCredentials);
    EXPECT_TRUE(c.alert);
    const AccountView d = v.copyWith({.clearAlert = true, .clearPausedBy = true});
    EXPECT_FALSE(d.alert);
    EXPECT_FALSE(d.pausedBy);
    EXPECT_EQ(d.lastError, "boom");
}

TEST(AccountView, WithoutAccountDataKeepsSettingsOnly) {
    AccountView v;
    v.id = "a";
    v.label = "Main";
    v.connection = ConnectionState::connected;
    v.hasCredentials = true;
    v.limits.maxEntryValue = "100"_d;
    v.equity = "5"_d;
    v.positions = {leg("A", PositionSide::long_, "1")};
    v.events = {EnforcementEvent{}};
    v.lastError = "e";
    v.lastSyncAt = Timestamp{};
    const AccountView w = v.withoutAccountData("uid-9");
    EXPECT_EQ(w.accountIdentity, "uid-9");
    EXPECT_EQ(w.connection, ConnectionState::connected);
    EXPECT_EQ(w.limits, v.limits);
    EXPECT_TRUE(w.hasCredentials);
    EXPECT_FALSE(w.equity);
    EXPECT_TRUE(w.positions.empty());
    EXPECT_TRUE(w.events.empty());
    EXPECT_FALSE(w.lastError);
    EXPECT_FALSE(w.lastSyncAt);
}

TEST(AccountRecord, IdentityWrittenOnlyWhenKnownAndIdMustBeText) {
    AccountRecord r;
    r.id = "acc_1_0";
    r.label = "Main";
    EXPECT_EQ(r.toJson().dump(),
              R"({"id":"acc_1_0","exchange":"Bybit","label":"Main","isDemo":true,"hasCredentials":false,"limits":{"maxPositionValue":null,"maxEntryValue":null,"basis":"notional","enabled":true,"entryPolicy":"shrink"}})");
    r.accountIdentity = "uid";
    EXPECT_EQ(r.toJson()["accountIdentity"], "uid");
    EXPECT_EQ(AccountRecord::fromJson(r.toJson()).accountIdentity, "uid");
    EXPECT_THROW(AccountRecord::fromJson(nlohmann::ordered_json::parse(R"({"id":1})")), FormatError);
    EXPECT_EQ(AccountRecord::fromJson(nlohmann::ordered_json::parse(R"({"id":"x","limits":[1]})")).limits, RiskLimits{});
}

TEST(AccountRecord, TheDayIsStoredWithTheAccountAndReadLeniently) {
    AccountRecord r;
    r.id = "a1";
    EXPECT_FALSE(r.toJson().contains("day")) << "an account without a restriction is written as before";
    Timestamp start, end;
    ASSERT_TRUE(parseIso8601("2026-03-04T10:00:00Z", start));
    ASSERT_TRUE(parseIso8601("2026-03-05T00:00:00Z", end));
    r.day.restriction = day::Restriction{day::Reason::dailyLoss, start, end, std::map<std::string, Decimal>{{"BTCUSDT#0", "0.5"_d}}};
    r.limits.maxDailyLoss = "500"_d;
    const AccountRecord back = AccountRecord::fromJson(nlohmann::ordered_json::parse(r.toJson().dump()));
    EXPECT_EQ(back.day, r.day);
    EXPECT_EQ(back.limits.maxDailyLoss, "500"_d);

    // Copied from the view, and kept when the keys lead to another account.
    AccountView v;
    v.id = "a1";
    v.day = r.day;
    EXPECT_EQ(AccountRecord::fromView(v).day, r.day);
    EXPECT_EQ(v.withoutAccountData("uid-2").day, r.day);

    // A stored restriction that cannot be read is left out; the account still reads.
    const auto odd = AccountRecord::fromJson(nlohmann::ordered_json::parse(R"({"id":"x","day":{"restriction":{"reason":"break"}}})"));
    EXPECT_FALSE(odd.day.restriction);
    EXPECT_EQ(AccountRecord::fromJson(nlohmann::ordered_json::parse(R"({"id":"x","day":"soon"})")).day, day::DayState{});
}
