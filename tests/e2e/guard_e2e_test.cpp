// The guard end to end: registry, runtimes, the real limit engine, the journal over a real events
// file, settings over a real file, and the exchange client talking to a fake exchange over real
// sockets on 127.0.0.1. Time is the real clock here, so each case runs for a few seconds at most.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "app_state/data_age.h"
#include "platform/event_log_impl.h"
#include "platform/settings_store_impl.h"
#include "platform/system_clock.h"
#include "domain/messages/message_catalogue.h"
#include "program/protection_notices.h"
#include "runtime/accounts_notifier.h"
#include "runtime/event_journal.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/fake_stores.h"
#include "support/guard_rig.h"
#include "support/await_task.h"

using namespace veltrane;
using namespace std::chrono_literals;
using Json = nlohmann::json;
using veltrane::testing::FakeBybit;

namespace {

// Runs the event loop until `done` holds or the deadline passes.
bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 8000ms) {
    // Runs the event loop in 5 ms slices, checking done before each slice, so a condition that
    // already holds returns true at once.
    QElapsedTimer t;
    t.start();
    while (!done()) {
        // Gives up with false once the elapsed time exceeds the deadline, so a stuck case fails
        // instead of hanging.
        if (t.elapsed() > deadline.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Delivers posted DeferredDelete events explicitly, so objects released with deleteLater
        // are really destroyed while polling.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

Json positionRow(const std::string& size, const std::string& value, int idx = 0, const std::string& side = "Buy") {
    return {{"symbol", "BTCUSDT"}, {"positionIdx", idx}, {"side", side}, {"size", size},
            {"avgPrice", "30000"}, {"markPrice", "30000"}, {"leverage", "10"},
            {"positionValue", value}, {"unrealisedPnl", "0"}};
}

// A limit buy at 30000, so a qty of 0.05 is worth 1500, which is above the 1000 entry limit the
// cases use.
Json orderRow(const std::string& id, const std::string& qty) {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", "BTCUSDT"}, {"side", "Buy"},
            {"orderType", "Limit"}, {"price", "30000"}, {"qty", qty}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", ""}, {"triggerPrice", ""},
            {"reduceOnly", false}, {"positionIdx", 0}};
}

class GuardEndToEnd : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the fake exchange outlives the rig that holds it
    // and the temporary directory outlives the files opened in it.
    QTemporaryDir dir;
    FakeBybit fake;
    std::unique_ptr<FileSettingsStore> settings;
    std::unique_ptr<FileAppendOnlyLog> log;
    veltrane::testing::MemorySecureStore secure;
    // The rig takes the fake by reference, so it must be declared after it.
    veltrane::testing::GuardRig rig{fake};
    std::unique_ptr<AccountsNotifier> registry;

    // Starts the fake and lists BTCUSDT first, then opens the settings and events files in the
    // temp dir and stores keys for account "a" before any registry exists.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(fake.start());
        rig.listBtcusdt();
        settings = AWAIT_TASK(FileSettingsStore::openAt(dir.filePath("settings.json")));
        log = std::make_unique<FileAppendOnlyLog>(dir.filePath("events.jsonl"));
        rig.storeKeys(secure, "a");
    }

    void TearDown() override {
        // Drops the registry first, while the fake still runs, so its shutdown can still reach the
        // sockets.
        registry.reset();
        pollUntil([] { return false; }, 50ms);  // let disposals finish their socket work
    }

    // Writes a single account "a" with the given limits. extra is spliced inside the account
    // object after the limits, so it must begin with a comma. Then it starts the registry and
    // waits for the connected state.
    void startWith(const std::string& limitsJson, const std::string& extra = "") {
        const std::string accounts = R"([{"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":true,"limits":)" +
                                     limitsJson + extra + "}]";
        AWAIT_TASK(settings->setString("accounts", accounts));
        registry = rig.start(*settings, secure, *log);
        ASSERT_TRUE(pollUntil([&] { return view().connection == ConnectionState::connected; }))
            << "connection: " << static_cast<int>(view().connection) << " " << view().lastError.value_or("");
    }

    // Every case configures exactly one account, so the front view is the account under test.
    const AccountView& view() const { return registry->accounts()->front(); }

    // Pushes only reach the client once its stream has subscribed, so push cases wait for this
    // first.
    bool streamReady() { return pollUntil([&] { return fake.subscribedStreams() >= 1; }); }

    // The view lists events newest first, so this returns the newest event of the kind.
    std::optional<EnforcementEvent> firstEventOf(EnforcementKind kind) const {
        for (const auto& e : view().events) {
            if (e.kind == kind) return e;
        }
        return std::nullopt;
    }

    // Re-reads the whole file on each call. Lines that decodeEvent rejects, such as the empty one
    // after the final newline, are skipped, and a missing file gives an empty list.
    std::vector<EnforcementEvent> eventsOnDisk() {
        QFile f(dir.filePath("events.jsonl"));
        std::vector<EnforcementEvent> out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (auto e = decodeEvent(line.toStdString())) out.push_back(*e);
        }
        return out;
    }
};

}  // namespace

TEST_F(GuardEndToEnd, PushedOrderOverTheEntryLimitIsShrunkAtTheExchange) {
    // Entry limit 1000 with the shrink policy and no position limit.
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    // The order is stored at the fake and also pushed: the push triggers the guard, and the stored
    // copy is what the amend changes and the test reads back.
    fake.putOrder(orderRow("o-1", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-1", "0.05")}));
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::orderShrunk).has_value(); }));
    // 0.05 at 30000 is 1500. The limit allows 1000/30000 ≈ 0.0333, rounded down to 0.033, worth
    // 990.
    EXPECT_EQ(fake.findOrder("o-1")->at("qty"), "0.033");
    const auto e = *firstEventOf(EnforcementKind::orderShrunk);
    EXPECT_EQ(e.message,
              "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC "
              "вместо 0.05 BTC)");
    EXPECT_TRUE(e.success);
    // The journal on disk holds the same events as the view (oldest first there, newest first here).
    ASSERT_TRUE(pollUntil([&] { return eventsOnDisk().size() == view().events.size(); }));
    auto disk = eventsOnDisk();
    // Reversed so the file's oldest-first order lines up with the view's newest-first order.
    std::reverse(disk.begin(), disk.end());
    ASSERT_EQ(disk.size(), view().events.size());
    for (std::size_t i = 0; i < disk.size(); ++i) {
        EXPECT_EQ(disk[i].message, view().events[i].message);
        EXPECT_EQ(disk[i].kind, view().events[i].kind);
        EXPECT_EQ(disk[i].accountId, "a");
    }
}

TEST_F(GuardEndToEnd, CancelPolicyTakesTheOrderOff) {
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"cancel"})");
    ASSERT_TRUE(streamReady());
    fake.putOrder(orderRow("o-2", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-2", "0.05")}));
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::orderCancelled).has_value(); }));
    // Passes whether the fake no longer knows the order or holds it in any status other than New.
    EXPECT_FALSE(fake.findOrder("o-2") && fake.findOrder("o-2")->value("orderStatus", "") == "New");
    EXPECT_EQ(firstEventOf(EnforcementKind::orderCancelled)->message,
              "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — снимаю ордер (0.05 BTC)");
}

TEST_F(GuardEndToEnd, LegOverThePositionLimitIsCutWithAReduceOnlyMarketOrder) {
    // The position is stored before start, so the first poll already sees it; no stream is needed.
    fake.putPosition(positionRow("0.4", "12000"));
    startWith(R"({"maxPositionValue":"10000","maxEntryValue":null,"enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::positionReduced).has_value(); }));
    const auto creates = fake.requestsTo("/v5/order/create");
    ASSERT_FALSE(creates.empty());
    const Json body = Json::parse(creates.front().body);
    // 12000 against 10000 is 2000 over, i.e. 2000/30000 ≈ 0.0667. The cut rounds up to 0.067,
    // worth 2010, so 0.333 worth 9990 remains under the limit.
    EXPECT_EQ(body.at("qty"), "0.067");
    EXPECT_EQ(body.at("side"), "Sell");
    EXPECT_EQ(body.at("orderType"), "Market");
    EXPECT_EQ(body.at("reduceOnly"), true);
    EXPECT_EQ(firstEventOf(EnforcementKind::positionReduced)->message,
              "Позиция BTCUSDT 12 000.00 $ больше лимита объёма 10 000.00 $ — сокращаю на 2 010.00 $ (0.067 BTC)");
}

TEST_F(GuardEndToEnd, EntryThatFilledAtOnceIsCutBackFromItsBurst) {
    // The leg starts at 0.01, worth 300, within every limit.
    fake.putPosition(positionRow("0.01", "300"));
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    // A market buy of 0.05 filled between two polls: the leg jumps from 0.01 to 0.06.
    fake.putPosition(positionRow("0.06", "1800"));
    fake.pushPositionRows(Json::array({positionRow("0.06", "1800")}));
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::positionReduced).has_value(); }));
    const auto creates = fake.requestsTo("/v5/order/create");
    ASSERT_FALSE(creates.empty());
    // The jump of 0.05 (1500) counts as one entry over 1000. Cutting 0.017 (510) leaves an entry
    // of 0.033 worth 990.
    EXPECT_EQ(Json::parse(creates.front().body).at("qty"), "0.017");
    EXPECT_EQ(firstEventOf(EnforcementKind::positionReduced)->message,
              "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
              "сокращаю на 510.00 $ (0.017 BTC)");
}

// A poll's position list leaves while the leg is 0.01, the fill is pushed, and only then does the
// poll's answer arrive: the older answer must not put the 0.01 leg back, or the guard would cut a
// leg that no longer exists (closing 0.01 instead of cutting the 0.05 entry back).
TEST_F(GuardEndToEnd, SlowPollAnswerDoesNotUndoTheFillPushedMeanwhile) {
    fake.putPosition(positionRow("0.01", "300"));
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    // hold makes the fake keep back the next position-list answer until releaseHeld.
    fake.failNext("/v5/position/list", FakeBybit::Failure{.hold = true});
    // Waits until the poll request is actually held, so the push that follows is later than the
    // poll.
    ASSERT_TRUE(pollUntil([&] { return fake.heldAnswers() == 1; }, 8000ms)) << "the next poll's request left";
    fake.putPosition(positionRow("0.06", "1800"));
    fake.pushPositionRows(Json::array({positionRow("0.06", "1800")}));
    // The pushed 0.06 leg must reach the view before the older answer is released.
    ASSERT_TRUE(pollUntil([&] { return !view().positions.empty() && view().positions[0].size == "0.06"_d; }));
    fake.releaseHeld();  // the answer as of 0.01 lands after the push
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::positionReduced).has_value(); }));
    const auto creates = fake.requestsTo("/v5/order/create");
    // Exactly one create: the late answer as of 0.01 caused no second cut.
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(Json::parse(creates.front().body).at("qty"), "0.017");
    EXPECT_EQ(firstEventOf(EnforcementKind::positionReduced)->message,
              "Вход по BTCUSDT 1 500.00 $ больше лимита входа 1 000.00 $ — рыночный ордер перехватить не успели, "
              "сокращаю на 510.00 $ (0.017 BTC)");
}

// While the exchange refuses every request the data must age: the sync time stands still and the
// account reads as stale; answers coming back make it fresh again.
TEST_F(GuardEndToEnd, RefusedRequestsLetTheDataGoStaleUntilAnswersReturn) {
    // No limits are set, so only polling traffic goes to the exchange.
    startWith(R"({"maxPositionValue":null,"maxEntryValue":null,"enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(pollUntil([&] { return view().lastSyncAt.has_value(); })) << "the first poll landed";
    for (const char* path : {"/v5/position/list", "/v5/order/realtime", "/v5/account/wallet-balance"}) {
        // Each polled path fails its next 1000 requests with 503, enough to cover the whole wait.
        fake.failNext(path, FakeBybit::Failure{.httpStatus = 503}, 1000);
    }
    const std::size_t refusedBefore = fake.requestsTo("/v5/position/list").size();
    Clock& clock = rig.clock;
    // Measured on the rig's clock, the same clock passed to isDataStale.
    const auto age = [&] { return clock.now() - *view().lastSyncAt; };
    ASSERT_TRUE(pollUntil([&] { return isDataStale(view().lastSyncAt, clock.now()); }, 25000ms))
        << "the sync time stands still";
    // At least three more position polls went out while failing, so polling did not stop.
    EXPECT_GE(fake.requestsTo("/v5/position/list").size(), refusedBefore + 3) << "polls went on meanwhile";
    EXPECT_EQ(view().connection, ConnectionState::error);
    fake.clearFailures();
    // Once the failures are cleared, a fresh answer brings the age under 4 s.
    ASSERT_TRUE(pollUntil([&] { return age() < 4s; }, 8000ms)) << "answers make the data fresh again";
}

TEST_F(GuardEndToEnd, LostAnswerIsConfirmedWithTheExchangeAndJournaled) {
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    // applyThenDrop applies the amend at the fake but drops its answer, for up to five amends.
    fake.failNext("/v5/order/amend", FakeBybit::Failure{.applyThenDrop = true}, 5);
    fake.putOrder(orderRow("o-3", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-3", "0.05")}));
    // Waits for either outcome, since the lost answer may first show as unknown before the look-up
    // settles it.
    ASSERT_TRUE(pollUntil([&] {
        return firstEventOf(EnforcementKind::orderShrunk) || firstEventOf(EnforcementKind::outcomeUnknown);
    }));
    fake.clearFailures();
    EXPECT_EQ(fake.findOrder("o-3")->at("qty"), "0.033") << "the amend took effect";
    EXPECT_TRUE(firstEventOf(EnforcementKind::orderShrunk)) << "the lost answer was settled as done";
    EXPECT_FALSE(firstEventOf(EnforcementKind::error));
    EXPECT_FALSE(view().alert);
    // Nothing sent the amend again on its own: one request, then the look-up that settled it.
    EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), 1u);
}

TEST_F(GuardEndToEnd, AmendAnsweredAfterTheTimeLimitIsSettledAsShrunk) {
    // The 1 s timeout is shorter than the 1500 ms delay below, so the client gives up while the
    // exchange still applies the amend.
    rig.bybit.requestTimeout = 1s;
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    fake.failNext("/v5/order/amend", FakeBybit::Failure{.delay = 1500ms}, 5);
    fake.putOrder(orderRow("o-4", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-4", "0.05")}));
    ASSERT_TRUE(pollUntil([&] {
        return firstEventOf(EnforcementKind::orderShrunk) || firstEventOf(EnforcementKind::outcomeUnknown) ||
               firstEventOf(EnforcementKind::error);
    }));
    fake.clearFailures();
    EXPECT_EQ(fake.findOrder("o-4")->at("qty"), "0.033");
    EXPECT_TRUE(firstEventOf(EnforcementKind::orderShrunk));
    EXPECT_FALSE(firstEventOf(EnforcementKind::error));
    EXPECT_FALSE(view().alert);
    // A single amend: the timeout led to a look-up, not to a second amend.
    EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), 1u);
}

TEST_F(GuardEndToEnd, StreamLoginsRefusedForAWhileComeBackAndPushesReachTheGuard) {
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    fake.refuseNextAuths = 2;  // the reconnects after 1 s and 3 s are refused, the one after 8 s accepted
    fake.closeStreams();
    ASSERT_TRUE(pollUntil([&] { return fake.subscribedStreams() == 0; }));
    ASSERT_TRUE(pollUntil([&] { return fake.subscribedStreams() == 1; }, 15000ms)) << "the stream came back";
    // Both refusals were used up.
    EXPECT_EQ(fake.refuseNextAuths, 0);
    // Four logins: the first one, the two refused and the one accepted.
    EXPECT_EQ(fake.wsAuthRequests(), 4);
    // Pushes reach the guard again.
    fake.putOrder(orderRow("o-5", "0.05"));
    fake.pushOrderRows(Json::array({orderRow("o-5", "0.05")}));
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::orderShrunk).has_value(); }));
    EXPECT_EQ(fake.findOrder("o-5")->at("qty"), "0.033");
}

TEST_F(GuardEndToEnd, KeysOfAnotherAccountPurgeTheOldHistory) {
    // Two journal lines an hour old, one for "a" and one for "b", exist before the registry
    // starts.
    AWAIT_TASK(log->append(encodeEvent(
        EnforcementEvent{rig.clock.now() - 1h, "a", "BTCUSDT", EnforcementKind::orderShrunk, "old", true})));
    AWAIT_TASK(log->append(encodeEvent(
        EnforcementEvent{rig.clock.now() - 1h, "b", "", EnforcementKind::error, "other account", false})));
    // The stored accountIdentity "real:42" differs from what the keys resolve to, which counts as
    // an account change.
    startWith(R"({"maxPositionValue":null,"maxEntryValue":null,"enabled":true,"entryPolicy":"shrink"})",
              R"(,"accountIdentity":"real:42")");
    ASSERT_TRUE(pollUntil([&] { return firstEventOf(EnforcementKind::accountChanged).has_value(); }));
    // With newest first, back() is the oldest event: nothing of a's earlier history remains before
    // accountChanged.
    EXPECT_EQ(view().events.back().kind, EnforcementKind::accountChanged);
    EXPECT_FALSE(firstEventOf(EnforcementKind::orderShrunk)) << "restored history of the old account is gone";
    ASSERT_TRUE(view().accountIdentity);
    EXPECT_NE(*view().accountIdentity, "real:42");
    const auto disk = eventsOnDisk();
    ASSERT_FALSE(disk.empty());
    for (const auto& e : disk) {
        EXPECT_FALSE(e.accountId == "a" && e.message == "old") << "the old account's lines were purged";
    }
    // Only lines of account "a" are purged; account b's line is still on disk.
    EXPECT_TRUE(std::any_of(disk.begin(), disk.end(), [](const EnforcementEvent& e) { return e.accountId == "b"; }));
}

namespace {

// The notices as the desktop would get them.
class RecordingNotifier final : public DesktopNotifier {
public:
    // Title and body pairs in the order they were sent.
    std::vector<std::pair<QString, QString>> notices;
    void notify(const QString& title, const QString& body) override { notices.emplace_back(title, body); }
};

// Keeps only the link lost and link restored lines, in their original order.
std::vector<EnforcementEvent> linkLines(const std::vector<EnforcementEvent>& events) {
    std::vector<EnforcementEvent> out;
    for (const auto& e : events) {
        if (e.messageData.code == msg::linkLost || e.messageData.code == msg::linkRestored) out.push_back(e);
    }
    return out;
}

}  // namespace

// The exchange stops answering altogether (REST hangs, the stream says nothing, not even pongs)
// for 40 s: longer than the stale threshold, with the stream failing and reconnecting several
// times meanwhile. The journal gets one line when the link goes and one when it is back, and the
// desktop one notice for each.
TEST_F(GuardEndToEnd, AnExchangeSilentForFortySecondsIsOneOutageWithTwoLinesAndTwoNotices) {
    // Short timeouts, pings and reconnect delays let several stream failures and reconnects fit
    // into the 40 s of silence.
    rig.bybit.requestTimeout = 3s;
    rig.bybit.stream.pingInterval = 2s;
    rig.bybit.stream.silenceLimitMs = 6000;
    rig.bybit.stream.authTimeout = 3s;
    rig.bybit.stream.connectTimeout = 3s;
    rig.bybit.stream.reconnectDelays = {1s, 2s, 3s};
    startWith(R"({"maxPositionValue":null,"maxEntryValue":null,"enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    ASSERT_TRUE(pollUntil([&] { return view().lastSyncAt.has_value(); })) << "the first poll landed";

    RecordingNotifier desktop;
    ProtectionNotices notices(desktop, rig.clock,
                              {[] { return true; }, [] { return false; }, [] { return QStringLiteral("en"); }});
    // Fed once with the current views, then on every accountsChanged below.
    notices.update(*registry->accounts());
    QObject listening;  // goes before the notices do: the registry outlives this test's body
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, &listening,
                     [&](const AccountViews& views) { notices.update(*views); });

    Clock& clock = rig.clock;
    const Timestamp silentFrom = clock.now();
    // Baseline for counting the sockets opened during the silence.
    const int socketsBefore = fake.wsConnectionsAccepted();
    fake.unresponsive = true;
    ASSERT_TRUE(pollUntil([&] { return isDataStale(view().lastSyncAt, clock.now()); }, 25000ms))
        << "no answer for longer than the stale threshold makes the data stale";
    ASSERT_TRUE(pollUntil([&] { return clock.now() - silentFrom >= 40s; }, 45000ms));
    // At least three new sockets show that reconnects kept failing and retrying.
    EXPECT_GE(fake.wsConnectionsAccepted() - socketsBefore, 3) << "the stream reconnected several times";
    EXPECT_NE(view().connection, ConnectionState::connected);
    {
        const auto link = linkLines(view().events);
        // However many attempts failed, there is a single lost line, and its repeats count is at
        // least 3.
        ASSERT_EQ(link.size(), 1u) << "one line however many attempts failed";
        EXPECT_EQ(link[0].messageData.code, msg::linkLost);
        EXPECT_GE(link[0].messageData.integer("repeats").value_or(0), 3) << link[0].message;
    }

    fake.unresponsive = false;
    ASSERT_TRUE(pollUntil([&] {
        return view().connection == ConnectionState::connected && !isDataStale(view().lastSyncAt, clock.now());
    }, 30000ms)) << "answers make the account connected and its data fresh again";
    ASSERT_TRUE(pollUntil([&] { return desktop.notices.size() >= 2; }));

    const auto link = linkLines(view().events);
    // Newest first in the view: restored, then lost.
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[0].messageData.code, msg::linkRestored);
    EXPECT_EQ(link[1].messageData.code, msg::linkLost);
    const auto journaledSince = [&](Timestamp from) {
        std::vector<EnforcementEvent> out;
        for (const auto& e : eventsOnDisk()) {
            if (e.at >= from) out.push_back(e);
        }
        return out;
    };
    // Only lines stamped at or after the silence began count toward the file's share.
    ASSERT_TRUE(pollUntil([&] { return journaledSince(silentFrom).size() >= 2; })) << "the lines reach the file";
    const auto journaled = journaledSince(silentFrom);
    ASSERT_EQ(journaled.size(), 2u) << "nothing else went to the journal meanwhile";
    // The file is oldest first: lost, then restored.
    EXPECT_EQ(journaled[0].messageData.code, msg::linkLost);
    EXPECT_EQ(journaled[1].messageData.code, msg::linkRestored);

    ASSERT_EQ(desktop.notices.size(), 2u);
    // One notice when the link went and one when it came back.
    EXPECT_EQ(desktop.notices[0].first, "Protection stopped on Main");
    EXPECT_EQ(desktop.notices[1].first, "Protection is back on Main");
}

// A connect goes connecting -> connected: the REST key check alone does not make it connected
// while the stream still logs in, so no view shows it connected and then connecting again.
TEST_F(GuardEndToEnd, AReconnectShowsConnectingUntilTheStreamIsInNeverConnectedInBetween) {
    startWith(R"({"maxPositionValue":null,"maxEntryValue":"1000","enabled":true,"entryPolicy":"shrink"})");
    ASSERT_TRUE(streamReady());
    // Starts from the current connected state. The listener appends a state only when it differs
    // from the last one recorded.
    std::vector<ConnectionState> seen{view().connection};
    QObject listening;  // goes before `seen` does: the registry outlives this test's body
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, &listening, [&](const AccountViews& views) {
        const ConnectionState state = views->front().connection;
        if (seen.empty() || seen.back() != state) seen.push_back(state);
    });
    const int subscribedBefore = fake.subscribedStreams();
    AWAIT_TASK(registry->reconnect("a"));
    // Waits for connected again with the stream subscribed at least as often as before the
    // reconnect.
    ASSERT_TRUE(pollUntil([&] { return !seen.empty() && seen.back() == ConnectionState::connected && fake.subscribedStreams() >= subscribedBefore; }));
    // Exactly connected, disconnected, connecting, connected: no connected appears between
    // disconnected and connecting.
    EXPECT_EQ(seen, (std::vector<ConnectionState>{ConnectionState::connected, ConnectionState::disconnected,
                                                   ConnectionState::connecting, ConnectionState::connected}));
}
