// "Restricted until the day resets" end to end: the registry, the runtimes, the real limit engine,
// the journal over a real events file and the exchange client talking to the fake exchange over
// real sockets. The exchange's clock stands a little before 00:00 UTC when a case starts and runs
// on in real time, so the day resets during the case.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "domain/messages/message_catalogue.h"
#include "platform/event_log_impl.h"
#include "platform/settings_store_impl.h"
#include "runtime/accounts_notifier.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/fake_stores.h"
#include "support/guard_rig.h"

using namespace veltrane;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using veltrane::testing::FakeBybit;

namespace {

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 8000ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > deadline.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

std::int64_t systemMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

constexpr std::int64_t kDayMs = 86400000;

// How far the exchange's clock is set ahead of the computer's so that it shows `before` ahead of
// the next 00:00 UTC now.
std::int64_t shiftToBeforeMidnight(std::chrono::milliseconds before) {
    const std::int64_t now = systemMs();
    const std::int64_t target = (now / kDayMs + 1) * kDayMs - before.count();
    return target - now;
}

Json positionRow(const std::string& size, const std::string& pnl, const std::string& side = "Buy") {
    return {{"symbol", "BTCUSDT"}, {"positionIdx", 0}, {"side", side}, {"size", size},
            {"avgPrice", "30000"}, {"markPrice", "30000"}, {"leverage", "10"},
            {"positionValue", ""}, {"unrealisedPnl", pnl}};
}

Json orderRow(const std::string& id, const std::string& qty, bool reduceOnly = false, const std::string& side = "Buy") {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", "BTCUSDT"}, {"side", side},
            {"orderType", "Limit"}, {"price", reduceOnly ? "31000" : "29000"}, {"qty", qty}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", reduceOnly ? "TakeProfit" : ""}, {"triggerPrice", ""},
            {"reduceOnly", reduceOnly}, {"closeOnTrigger", false}, {"positionIdx", 0}};
}

class DayRestrictionEndToEnd : public ::testing::Test {
protected:
    // Long enough for the restriction's steps to finish before the day resets, even on a busy
    // machine; the reset itself is waited for.
    const std::int64_t shiftMs = shiftToBeforeMidnight(25s);
    FakeBybit fake{[shift = shiftMs] { return systemMs() + shift; }};
    QTemporaryDir dir;
    std::unique_ptr<FileSettingsStore> settings;
    std::unique_ptr<FileAppendOnlyLog> log;
    veltrane::testing::MemorySecureStore secure;
    veltrane::testing::GuardRig rig{fake};
    std::unique_ptr<AccountsNotifier> registry;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(fake.start());
        rig.listBtcusdt();
        settings = AWAIT_TASK(FileSettingsStore::openAt(dir.filePath("settings.json")));
        log = std::make_unique<FileAppendOnlyLog>(dir.filePath("events.jsonl"));
        rig.storeKeys(secure, "a");
    }

    void TearDown() override {
        registry.reset();
        pollUntil([] { return false; }, 50ms);
    }

    std::int64_t exchangeMs() const { return systemMs() + shiftMs; }
    const AccountView& view() const { return registry->accounts()->front(); }

    std::vector<const EnforcementEvent*> eventsOf(std::string_view code) const {
        std::vector<const EnforcementEvent*> out;
        for (const auto& e : view().events) {
            if (e.messageData.code == code) out.push_back(&e);
        }
        return out;
    }

    bool isOpen(const std::string& orderId) const {
        const auto o = fake.findOrder(orderId);
        return o && o->value("orderStatus", "") == "New";
    }
};

}  // namespace

TEST_F(DayRestrictionEndToEnd, ALostDayRestrictsToExitsUntilTheResetThenEntriesStandAgain) {
    const std::int64_t dayStart = (exchangeMs() / kDayMs) * kDayMs;
    fake.putLogRow("TRADE", "-900", dayStart - 60000);  // yesterday's loss does not count
    fake.putLogRow("TRANSFER_IN", "5000", dayStart + 1000);
    fake.putLogRow("TRADE", "-280", dayStart + 2000);
    fake.putLogRow("SETTLEMENT", "-20", dayStart + 3000);
    fake.putPosition(positionRow("0.1", "-250"));
    fake.putOrder(orderRow("entry-1", "0.05"));
    fake.putOrder(orderRow("entry-2", "0.02", false, "Sell"));
    fake.putOrder(orderRow("take-profit", "0.1", true, "Sell"));
    AWAIT_TASK(settings->setString(
        "accounts",
        R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true,"limits":{"maxPositionValue":null,"maxEntryValue":null,"enabled":true,"entryPolicy":"shrink","maxDailyLoss":"500"}}])"));
    registry = rig.start(*settings, secure, *log);

    // Realised −300 and unrealised −250 against 500: restricted until 00:00 UTC.
    ASSERT_TRUE(pollUntil([&] { return view().day.restriction.has_value(); }, 10000ms));
    ASSERT_TRUE(view().dayFigure && view().dayFigure->today);
    EXPECT_EQ(*view().dayFigure->today, "-550"_d);
    EXPECT_EQ(view().day.restriction->reason, day::Reason::dailyLoss);
    EXPECT_EQ(view().day.restriction->end, Timestamp(std::chrono::milliseconds(dayStart + kDayMs)));
    ASSERT_EQ(eventsOf(msg::restrictionStarted).size(), 1u);
    EXPECT_EQ(eventsOf(msg::restrictionStarted)[0]->kind, EnforcementKind::limitHitNoAction);

    // The entries are cancelled; the take-profit stays.
    ASSERT_TRUE(pollUntil([&] { return !isOpen("entry-1") && !isOpen("entry-2"); }));
    EXPECT_TRUE(isOpen("take-profit"));
    // The exchange carried the cancels out; their journal lines follow the answers.
    ASSERT_TRUE(pollUntil([&] { return eventsOf(msg::restrictionOrderCancelled).size() == 2; }));

    // A new entry pushed while restricted is cancelled within a second.
    fake.putOrder(orderRow("entry-3", "0.01"));
    fake.pushOrderRows(Json::array({orderRow("entry-3", "0.01")}));
    ASSERT_TRUE(pollUntil([&] { return !isOpen("entry-3"); }, 1000ms)) << "the pushed entry still stands";

    // A fill grows the leg: cut back to its size at the moment of restriction.
    fake.putPosition(positionRow("0.13", "-260"));
    fake.pushPositionRows(Json::array({positionRow("0.13", "-260")}));
    ASSERT_TRUE(pollUntil([&] { return !fake.requestsTo("/v5/order/create").empty(); }));
    const Json cut = Json::parse(fake.requestsTo("/v5/order/create").front().body);
    EXPECT_EQ(cut.at("qty"), "0.03");
    EXPECT_EQ(cut.at("side"), "Sell");
    EXPECT_EQ(cut.at("reduceOnly"), true);
    ASSERT_TRUE(pollUntil([&] { return !view().positions.empty() && view().positions[0].size == "0.1"_d; }));
    ASSERT_TRUE(pollUntil([&] { return eventsOf(msg::restrictionLegCut).size() == 1; }));
    ASSERT_LT(exchangeMs(), dayStart + kDayMs) << "the steps above outlasted the day: the case proves nothing";

    // The exchange's clock passes 00:00 UTC: the restriction ends, once, and entries stand again.
    ASSERT_TRUE(pollUntil([&] { return !view().day.restriction.has_value(); }, 40000ms));
    EXPECT_GE(exchangeMs(), dayStart + kDayMs);
    EXPECT_EQ(eventsOf(msg::restrictionEnded).size(), 1u);
    const std::size_t createsBefore = fake.requestsTo("/v5/order/create").size();
    fake.putOrder(orderRow("entry-4", "0.01"));
    fake.pushOrderRows(Json::array({orderRow("entry-4", "0.01")}));
    // Two polls after the push have been evaluated, each of which would have cancelled it.
    const std::size_t pollsBefore = fake.requestsTo("/v5/order/realtime").size();
    ASSERT_TRUE(pollUntil([&] { return fake.requestsTo("/v5/order/realtime").size() >= pollsBefore + 2; }));
    EXPECT_TRUE(isOpen("entry-4"));
    EXPECT_EQ(fake.requestsTo("/v5/order/create").size(), createsBefore);
    EXPECT_FALSE(view().day.restriction);
    EXPECT_EQ(eventsOf(msg::restrictionEnded).size(), 1u);
}
