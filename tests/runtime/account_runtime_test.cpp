/*
 * Tests for AccountRuntime, driven entirely on a virtual clock with a scripted engine, fake
 * exchange clients from a factory, and in-memory key store and journal log. They cover
 * credentials, connecting and reconnect backoff, the 3 s poll, and how polled and pushed rows
 * merge by age. They also cover when evaluations are debounced or coalesced, per-key cooldowns and
 * failure alerts, outage lines with counts, data staleness and the daily loss restriction. make()
 * builds the runtime, and prepare shapes each client the factory makes after it is set. client()
 * always means the newest client. Timers fire only when a test advances the clock.
 */
#include "runtime/account_runtime.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "app_state/data_age.h"
#include "domain/messages/russian_text.h"
#include "support/fake_exchange_client.h"
#include "support/fake_stores.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::FakeExchangeClient;
using veltrane::testing::MemoryAppendOnlyLog;
using veltrane::testing::MemorySecureStore;
using veltrane::testing::VirtualClock;

namespace {

// An engine port whose answer the test scripts; optionally it takes virtual time to answer.
class ScriptedEngine final : public LimitEnginePort {
public:
    // Returns the actions for a snapshot. When unset, every evaluation returns none.
    std::function<std::vector<EnforcementAction>(const runtime::AccountSnapshot&)> decide;
    int calls = 0;
    // Needed only when delay is non-zero. SetUp points it at the fixture's clock.
    Clock* clock = nullptr;
    Duration delay{0};
    // Every snapshot in call order. Tests read back() to see what the latest evaluation was given.
    std::vector<runtime::AccountSnapshot> seen;

    // calls and seen change as soon as an evaluation begins. A positive delay then keeps it
    // running on the virtual clock, so tests can send more requests or pushes while it runs.
    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot s) override {
        ++calls;
        seen.push_back(s);
        if (delay > Duration::zero()) co_await sleepFor(*clock, delay);
        co_return decide ? decide(s) : std::vector<EnforcementAction>{};
    }
};

// A position row with mark price 30000. idx is the position index, and with the symbol it keys a
// leg: the daily test expects the key "BTCUSDT#0".
Position leg(const char* symbol, const char* size, const char* notional, int idx = 0) {
    Position p;
    p.symbol = symbol;
    p.size = Decimal::fromString(size);
    p.notional = Decimal::fromString(notional);
    p.markPrice = Decimal::fromString("30000");
    p.positionIdx = idx;
    return p;
}

// A buy limit order on BTCUSDT at 30000. Passing filled equal to qty makes a fully filled row,
// which a push uses to remove the order.
OpenOrder openOrder(const char* id, const char* qty = "1", const char* filled = "0") {
    OpenOrder o;
    o.orderId = id;
    o.symbol = "BTCUSDT";
    o.side = OrderSide::buy;
    o.qty = Decimal::fromString(qty);
    o.filled = Decimal::fromString(filled);
    o.price = "30000"_d;
    o.type = OrderType::limit;
    return o;
}

// Only the entry limit is set. With this the runtime evaluates, while a Meta without limits is
// never evaluated.
RiskLimits configured() {
    RiskLimits l;
    l.maxEntryValue = "1000"_d;
    return l;
}

class AccountRuntimeTest : public ::testing::Test {
protected:
    VirtualClock clock;
    RuntimeConfig config;
    MemorySecureStore secure;
    MemoryAppendOnlyLog log;
    EventJournal journal{log};
    ScriptedEngine engine;
    std::vector<FakeExchangeClient*> clients;  // every client the factory made, owned by the runtime
    std::vector<Timestamp> connectTimes;
    std::vector<AccountView> published;
    std::unique_ptr<AccountRuntime> runtime;

    // Set before a client is made: how the next clients behave.
    std::function<void(FakeExchangeClient&)> prepare;

    // Keys are looked up as account.<id>.apiKey and account.<id>.apiSecret. A test that changes
    // them does so before make().
    void SetUp() override {
        engine.clock = &clock;
        secure.values["account.acc_1.apiKey"] = "key";
        secure.values["account.acc_1.apiSecret"] = "secret";
    }

    // Fills in a default id and label and always claims credentials. The factory accepts only the
    // exact name "Bybit" and throws for any other. Each client gets the BTCUSDT instrument, then
    // prepare, and is recorded in clients. Every published view is kept in published.
    void make(AccountRuntime::Meta meta = {}) {
        if (meta.id.empty()) meta.id = "acc_1";
        if (meta.label.empty()) meta.label = "Main";
        meta.hasCredentials = true;
        AccountRuntime::Services s;
        s.clientFactory = [this](const std::string& name, const ExchangeSite&) -> std::unique_ptr<ExchangeClient> {
            // This text ends up in lastError after the runtime's "Подключение не удалось: "
            // prefix.
            if (name != "Bybit") throw std::invalid_argument("Биржа не поддерживается: " + name);
            auto c = std::make_unique<FakeExchangeClient>();
            c->clock = &clock;
            c->instruments["BTCUSDT"] = Instrument{"BTCUSDT", "0.001"_d, "0.001"_d, "0.1"_d};
            // prepare runs once per client at creation, so changing it affects only clients made
            // later, by a retry, a restart or the next make().
            if (prepare) prepare(*c);
            clients.push_back(c.get());
            return c;
        };
        s.config = &config;
        s.engine = &engine;
        s.journal = &journal;
        s.secure = &secure;
        s.clock = &clock;
        // Replaces any earlier runtime, so loops over cases call make() once per case.
        runtime = std::make_unique<AccountRuntime>(meta, s, [this](const AccountView& v) { published.push_back(v); });
    }

    // The client most recently made, which after a reconnect or restart is the live one.
    FakeExchangeClient& client() { return *clients.back(); }
    const AccountView& view() { return runtime->view(); }

    void startAndSettle() { AWAIT_TASK(runtime->start()); }

    std::vector<EnforcementEvent> eventsOfKind(EnforcementKind k) {
        std::vector<EnforcementEvent> out;
        for (const auto& e : view().events) {
            if (e.kind == k) out.push_back(e);
        }
        return out;
    }
};

}  // namespace

// An empty key and no secret pause the account as noCredentials. No client is ever made and no
// timer is left, so ten minutes later nothing has happened.
TEST_F(AccountRuntimeTest, EmptyKeysPauseTheAccountWithoutRetrying) {
    secure.values.clear();
    secure.values["account.acc_1.apiKey"] = "";
    make();
    startAndSettle();
    EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
    EXPECT_FALSE(view().hasCredentials);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    EXPECT_TRUE(clients.empty()) << "no client is made without keys";
    EXPECT_EQ(clock.activeTimers(), 0u) << "no retry is scheduled";
    clock.advance(10min);
    EXPECT_TRUE(clients.empty());
}

// The connect polls at once, then every 3 s: one fetch at start and three more by 9 s (at 3, 6 and
// 9), four in all. The zero-size ETH leg is left out, the identity comes from the client, and the
// default Meta connects as demo.
TEST_F(AccountRuntimeTest, ConnectsPollsEveryThreeSecondsAndPublishes) {
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "0.1", "3000"), leg("ETHUSDT", "0", "0")};
        c.orders = {openOrder("o1")};
        c.equity = "1234.5"_d;
    };
    make();
    startAndSettle();
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_EQ(view().positions.size(), 1u) << "legs of size 0 are not listed";
    EXPECT_EQ(view().openOrders.size(), 1u);
    EXPECT_EQ(view().equity, "1234.5"_d);
    EXPECT_EQ(view().lastSyncAt, clock.now());
    EXPECT_EQ(view().accountIdentity, "uid-1") << "an account without identity takes the reported one";
    EXPECT_EQ(client().lastCredentials->apiKey, "key");
    EXPECT_TRUE(client().lastCredentials->demo);

    EXPECT_EQ(client().count("fetchPositions"), 1);
    clock.advance(9s);
    EXPECT_EQ(client().count("fetchPositions"), 4);
}

// Every connect fails. Attempts come at t0, then after 2, 5, 10, 30 and 60 s, and then every 60 s:
// at 0, 2, 7, 17, 47, 107, 167, 227 and 287 s, which is 8 gaps within 5 minutes. Each failed
// client is disposed exactly once.
TEST_F(AccountRuntimeTest, ReconnectBackoffFollowsTheSeriesAndRepeatsTheLastDelay) {
    prepare = [this](FakeExchangeClient& c) {
        connectTimes.push_back(clock.now());
        c.connectError = "invalid api key";
    };
    make();
    const Timestamp t0 = clock.now();
    startAndSettle();
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_EQ(view().lastError, "Подключение не удалось: invalid api key");
    clock.advance(5min);
    std::vector<Duration> gaps;
    for (std::size_t i = 1; i < connectTimes.size(); ++i) gaps.push_back(connectTimes[i] - connectTimes[i - 1]);
    ASSERT_GE(gaps.size(), 7u);
    const std::vector<Duration> want = {2s, 5s, 10s, 30s, 60s, 60s, 60s};
    EXPECT_EQ(std::vector<Duration>(gaps.begin(), gaps.begin() + 7), want);
    EXPECT_EQ(connectTimes.front(), t0);
    for (auto* c : clients) EXPECT_EQ(c->disposeCount, 1) << "every failed client is released";

    // A success resets the series: the next failure retries after 2 s again.
    prepare = [this](FakeExchangeClient&) { connectTimes.push_back(clock.now()); };
    clock.advance(60s);
    ASSERT_EQ(view().connection, ConnectionState::connected);
    connectTimes.clear();
    prepare = [this](FakeExchangeClient& c) {
        connectTimes.push_back(clock.now());
        c.connectError = "down";
    };
    // After a success, a restart's failing connect retries after 2 s, the start of the series, not
    // after 60 s.
    AWAIT_TASK(runtime->restart());
    clock.advance(3s);
    ASSERT_EQ(connectTimes.size(), 2u);
    EXPECT_EQ(connectTimes[1] - connectTimes[0], 2s);
}

// The first connect takes 5 s and then fails. A restart meanwhile connects a second client. When
// the old attempt finally fails, it must not dispose or disconnect the new client or change the
// published state.
TEST_F(AccountRuntimeTest, RestartDuringASlowFailingConnectKeepsTheNewConnection) {
    bool first = true;
    prepare = [&](FakeExchangeClient& c) {
        if (first) {
            c.connectDelay = 5s;
            c.connectError = "late failure";
        }
        first = false;
    };
    make();
    // Not awaited: the first connect waits 5 s of virtual time, so the task stays pending.
    auto slow = runtime->start();
    ASSERT_FALSE(slow.isReady());
    AWAIT_TASK(runtime->restart());
    ASSERT_EQ(clients.size(), 2u);
    EXPECT_EQ(view().connection, ConnectionState::connected);
    clock.advance(5s);  // the abandoned attempt now fails
    EXPECT_TRUE(slow.isReady());
    EXPECT_EQ(view().connection, ConnectionState::connected);
    EXPECT_EQ(clients[1]->disposeCount, 0) << "the new client is not released by the old attempt";
    EXPECT_EQ(clients[1]->count("disconnect"), 0);
    clock.advance(3s);
    EXPECT_GE(clients[1]->count("fetchPositions"), 2) << "the new connection keeps polling";
}

// The first poll is stuck in a 2 s fetch when the keys are cleared. When that fetch ends on the
// disposed client, the runtime sends nothing more through it, and the view stays without
// positions.
TEST_F(AccountRuntimeTest, PollInFlightDuringAStopNeverCallsTheReleasedClientAgain) {
    prepare = [](FakeExchangeClient& c) { c.fetchDelay = 2s; };
    make();
    startAndSettle();  // the first poll now waits 2 s inside fetchPositions
    FakeExchangeClient* first = &client();
    // Clearing credentials stops the runtime and disposes the client.
    AWAIT_TASK(runtime->updateMeta({.hasCredentials = false}));
    ASSERT_EQ(first->disposeCount, 1);
    const std::size_t callsAtDispose = first->calls.size();
    clock.advance(5s);
    EXPECT_EQ(first->calls.size(), callsAtDispose) << "nothing is sent through a disposed client";
    EXPECT_TRUE(view().positions.empty());
}

// The factory matches "Bybit" exactly, so "bybit" makes it throw. That throw becomes a connection
// error, not a crash.
TEST_F(AccountRuntimeTest, UnknownExchangeIsAConnectionFailure) {
    make({.id = "acc_1", .exchange = "bybit"});
    startAndSettle();
    EXPECT_EQ(view().connection, ConnectionState::error);
    EXPECT_EQ(view().lastError, "Подключение не удалось: Биржа не поддерживается: bybit");
}

// Five pushes arrive 100 ms apart. Each restarts a 350 ms wait: the last push is followed by 100 +
// 249 ms with no evaluation, and one more millisecond makes exactly one. It sees the last push's
// quantity, 5.
TEST_F(AccountRuntimeTest, BurstOfPushesYieldsOneEvaluationAfterTheLastUpdate) {
    make({.limits = configured()});
    startAndSettle();
    const int before = engine.calls;
    for (int i = 0; i < 5; ++i) {
        client().pushOrders({openOrder("o1", std::to_string(i + 1).c_str())});
        clock.advance(100ms);
    }
    EXPECT_EQ(engine.calls, before) << "nothing while the burst goes on";
    clock.advance(249ms);
    EXPECT_EQ(engine.calls, before);
    clock.advance(1ms);  // 350 ms after the last update
    EXPECT_EQ(engine.calls, before + 1);
    EXPECT_EQ(engine.seen.back().openOrders.front().qty, Decimal(5));
}

// Each applyLimits asks for an evaluation. The first one starts at once and runs for 1 s. The two
// asked for meanwhile merge into exactly one follow-up, which starts when it ends and adds no more
// a second later.
TEST_F(AccountRuntimeTest, RequestsDuringAnEvaluationCollapseIntoOneMore) {
    make({.limits = configured()});
    startAndSettle();  // the first poll's evaluation starts and takes a second
    engine.delay = 1s;
    runtime->applyLimits(configured());
    const int running = engine.calls;
    runtime->applyLimits(configured());
    runtime->applyLimits(configured());
    EXPECT_EQ(engine.calls, running);
    clock.advance(1s);
    EXPECT_EQ(engine.calls, running + 1) << "exactly one follow-up";
    clock.advance(1s);
    EXPECT_EQ(engine.calls, running + 1);
}

// Without limits, polls keep running but the engine is never called.
TEST_F(AccountRuntimeTest, UnconfiguredLimitsAreNeverEvaluated) {
    make();
    startAndSettle();
    clock.advance(10s);
    EXPECT_EQ(engine.calls, 0);
}

// Order actions have a 2 s cooldown. The first cancel fails. Requests at 0 and 1 s for the same
// key are skipped, and the skip is not journaled, so only one error event exists. The poll at 3 s
// is past the cooldown and cancels again.
TEST_F(AccountRuntimeTest, CooldownSkipsARepeatSilentlyButTheKeyStaysActive) {
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "Ордер BTCUSDT — снимаю ордер (1 BTC)", "o1"}};
    };
    prepare = [](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        c.outcomes = {ActionOutcome::failed, ActionOutcome::failed, ActionOutcome::failed, ActionOutcome::failed};
    };
    make({.limits = configured()});
    startAndSettle();
    EXPECT_EQ(client().count("cancel"), 1);
    runtime->applyLimits(configured());  // 0 s later: within the 2 s order cooldown
    clock.advance(1s);
    runtime->applyLimits(configured());
    EXPECT_EQ(client().count("cancel"), 1);
    EXPECT_EQ(eventsOfKind(EnforcementKind::error).size(), 1u) << "a skipped action is not journaled";
    clock.advance(2s);  // the 3 s poll: 3 s after the first attempt
    EXPECT_EQ(client().count("cancel"), 2);
}

// A stop empties the picture, and what was concluded from it goes with it: after a reconnect the
// first attempt on a target is not held back by the old connection's cooldown, and its refusals
// count from none.
TEST_F(AccountRuntimeTest, RestartForgetsCooldownsAndFailureCounts) {
    // A threshold of 2 means one refusal before the restart and one after would raise the alert if
    // the count survived the restart.
    config.alertAfterFailures = 2;
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "Ордер BTCUSDT — снимаю ордер", "o1"}};
    };
    prepare = [](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        c.outcomes = {ActionOutcome::failed};
    };
    make({.limits = configured()});
    startAndSettle();
    ASSERT_EQ(client().count("cancel"), 1);
    AWAIT_TASK(runtime->restart());  // 0 s later: within the 2 s order cooldown
    ASSERT_EQ(clients.size(), 2u);
    // This counts on the new client: its first evaluation cancels at once although the old attempt
    // was 0 s ago. Both refusals are journaled, two error events in all.
    EXPECT_EQ(client().count("cancel"), 1) << "the new connection's first evaluation acts at once";
    EXPECT_EQ(eventsOfKind(EnforcementKind::error).size(), 2u);
    EXPECT_FALSE(view().alert) << "the refusal before the restart is not counted";
}

// An action may outlast its cooldown (a lost answer waits out the request limit and is then looked
// up). The evaluation that polls queued meanwhile runs the moment it ends and must not act on the
// key again: the cooldown counts from the action's end.
TEST_F(AccountRuntimeTest, CooldownCountsFromTheEndOfALongAction) {
    // The action takes 10 s, so polls queue an evaluation that runs when it ends. The cooldown, 2
    // s for amend and 5 s for reduce, counts from that end. Nothing repeats just before it
    // expires, and the next poll after it repeats the action once.
    struct Case {
        const char* name;
        EnforcementAction action;
        const char* op;
        Duration cooldown;
    };
    const Case cases[] = {
        {"amend", AmendOrderAction{"BTCUSDT", "Ордер BTCUSDT — уменьшаю", "o1", "0.5"_d}, "amend", 2s},
        {"reduce", ReducePositionAction{"BTCUSDT", "Позиция BTCUSDT — сокращаю", "0.01"_d, "Buy", 0}, "reduce", 5s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.decide = [&](const runtime::AccountSnapshot&) { return std::vector<EnforcementAction>{c.action}; };
        prepare = [this](FakeExchangeClient& fc) {
            fc.positions = {leg("BTCUSDT", "1", "30000")};
            fc.orders = {openOrder("o1")};
            fc.actionDelay = 10s;
        };
        // A new runtime and new clients per case, so one case's cooldowns and counts do not carry
        // over.
        make({.limits = configured()});
        startAndSettle();  // the first poll's evaluation starts the action
        ASSERT_EQ(client().count(c.op), 1);
        clock.advance(10s);  // polls at 3, 6 and 9 s queue an evaluation; the action ends at 10 s
        EXPECT_EQ(client().count(c.op), 1) << "the queued evaluation does not repeat it at once";
        clock.advance(c.cooldown - 1ms);
        EXPECT_EQ(client().count(c.op), 1);
        clock.advance(3s);  // the next poll after the cooldown
        EXPECT_EQ(client().count(c.op), 2);
    }
}

// A carried-out amend or cancel changes the order the next evaluation sees at once, before any
// poll or pushed row tells; a refused one changes nothing.
TEST_F(AccountRuntimeTest, NextEvaluationSeesTheOrderAsTheActionLeftIt) {
    struct Case {
        const char* name;
        EnforcementAction action;
        const char* op;
        ActionOutcome outcome;
        std::optional<Decimal> qtyAfter;  // none: the order is gone
    };
    const Case cases[] = {
        {"amend carried out", AmendOrderAction{"BTCUSDT", "уменьшаю", "o1", "0.4"_d}, "amend", ActionOutcome::done,
         "0.4"_d},
        {"cancel carried out", CancelOrderAction{"BTCUSDT", "снимаю", "o1"}, "cancel", ActionOutcome::done, std::nullopt},
        {"amend refused", AmendOrderAction{"BTCUSDT", "уменьшаю", "o1", "0.4"_d}, "amend", ActionOutcome::failed,
         "1"_d},
        {"amend unknown", AmendOrderAction{"BTCUSDT", "уменьшаю", "o1", "0.4"_d}, "amend", ActionOutcome::unknown,
         "1"_d},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool acted = false;
        engine.decide = [&](const runtime::AccountSnapshot&) {
            std::vector<EnforcementAction> out;
            // std::exchange returns the old value and sets acted, so only the first evaluation of
            // each case returns the action.
            if (!std::exchange(acted, true)) out.push_back(c.action);
            return out;
        };
        prepare = [&](FakeExchangeClient& fc) {
            fc.orders = {openOrder("o1"), openOrder("o2")};
            fc.outcomes = {c.outcome};
        };
        make({.limits = configured()});
        startAndSettle();
        ASSERT_EQ(client().count(c.op), 1);
        runtime->applyLimits(configured());  // evaluated again before any poll
        ASSERT_EQ(engine.seen.back().openOrders.size(), c.qtyAfter ? 2u : 1u);
        const OpenOrder& first = engine.seen.back().openOrders[0];
        if (c.qtyAfter) {
            EXPECT_EQ(first.orderId, "o1");
            EXPECT_EQ(first.qty, *c.qtyAfter);
        } else {
            EXPECT_EQ(first.orderId, "o2");
        }
        EXPECT_EQ(view().openOrders, engine.seen.back().openOrders) << "the view shows the same";
    }
}

// Reduce has a 5 s cooldown, so attempts fall on the polls at 0, 6, 12 and 18 s. The third failure
// in a row raises an alert stamped with that moment, carrying the raw error text with its spaces.
// The journal line carries it trimmed. The fourth attempt succeeds, which clears the alert and
// journals one positionReduced.
TEST_F(AccountRuntimeTest, ThirdConsecutiveFailureRaisesAnAlertThatDoneClears) {
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{
            ReducePositionAction{"BTCUSDT", "Позиция BTCUSDT — сокращаю", "0.01"_d, "Buy", 0}};
    };
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "1", "30000")};
        c.outcomes = {ActionOutcome::failed, ActionOutcome::failed, ActionOutcome::failed, ActionOutcome::done};
        c.actionError = "  Insufficient balance ";
    };
    make({.limits = configured()});
    startAndSettle();
    EXPECT_FALSE(view().alert);
    // At 3 s the reduce is still within its 5 s cooldown, so no attempt is made.
    clock.advance(3s);  // second poll: within the 5 s reduce cooldown, skipped
    EXPECT_EQ(client().count("reduce"), 1);
    clock.advance(3s);  // 6 s: second attempt
    EXPECT_FALSE(view().alert);
    clock.advance(6s);  // 12 s: third attempt -> alert
    ASSERT_EQ(client().count("reduce"), 3);
    ASSERT_TRUE(view().alert);
    EXPECT_EQ(view().alert->since, clock.now());
    EXPECT_EQ(view().alert->message, "  Insufficient balance ");
    const auto errors = eventsOfKind(EnforcementKind::error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors.front().message, "Позиция BTCUSDT — сокращаю — не удалось: Insufficient balance");
    EXPECT_FALSE(errors.front().success);
    clock.advance(6s);  // fourth attempt succeeds
    EXPECT_FALSE(view().alert);
    EXPECT_EQ(eventsOfKind(EnforcementKind::positionReduced).size(), 1u);
}

// A failed amend is followed by a fetch that clears the client's error. The journal line and the
// view's lastError still keep the exchange's refusal text.
TEST_F(AccountRuntimeTest, RefusalTextSurvivesTheFollowUpOrderLookup) {
    // The "did the order vanish?" look-up succeeds and clears the client's error; the journal and
    // the view still carry the exchange's own refusal.
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{AmendOrderAction{"BTCUSDT", "Ордер BTCUSDT — уменьшаю", "o1", "0.5"_d}};
    };
    prepare = [](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        c.outcomes = {ActionOutcome::failed};
        c.actionError = "The order remains unchanged as the parameters entered match the existing ones. (retCode 10001)";
        c.fetchClearsError = true;
    };
    make({.limits = configured()});
    startAndSettle();
    const auto errors = eventsOfKind(EnforcementKind::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message,
              "Ордер BTCUSDT — уменьшаю — не удалось: The order remains unchanged as the parameters entered match "
              "the existing ones. (retCode 10001)");
    EXPECT_FALSE(client().lastError());
    EXPECT_EQ(view().lastError,
              "The order remains unchanged as the parameters entered match the existing ones. (retCode 10001)");
}

// What the runtime publishes carries the data its sentences were rendered from: the engine's
// action inside the outcome, the adapter's refusal as the reason and as the error line.
TEST_F(AccountRuntimeTest, PublishedEventsAndErrorLineCarryTheirMessageData) {
    Message shrink(std::string(msg::orderShrunk));
    shrink.withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry");
    shrink.withMoney("value", "1500"_d).withMoney("entryLimit", "1000"_d).withMoney("newValue", "990"_d);
    shrink.withQuantity("newQty", "0.033"_d).withQuantity("oldQty", "0.05"_d);
    Message refusal(std::string(msg::exchangeSecretMismatch));
    refusal.withInteger("retCode", 10004).withText("text", "error sign!");
    engine.decide = [shrink](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{AmendOrderAction{"BTCUSDT", russianText(shrink), "o1", "0.033"_d, shrink}};
    };
    prepare = [refusal](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        c.outcomes = {ActionOutcome::failed};
        c.actionError = russianText(refusal);
        c.actionErrorData = refusal;
    };
    make({.limits = configured()});
    startAndSettle();
    const auto errors = eventsOfKind(EnforcementKind::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message,
              "Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — уменьшаю ордер до 990.00 $ (0.033 BTC "
              "вместо 0.05 BTC) — не удалось: error sign! (retCode 10004) — проверьте API-ключ и его права");
    const Message& data = errors[0].messageData;
    EXPECT_EQ(data.code, msg::actionFailed);
    ASSERT_TRUE(data.nested("action") && data.nested("reason"));
    EXPECT_EQ(*data.nested("action"), shrink);
    EXPECT_EQ(*data.nested("reason"), refusal);
    EXPECT_EQ(renderRussian(data), errors[0].message);
    EXPECT_EQ(view().lastErrorData, refusal);
    EXPECT_EQ(view().lastError, russianText(refusal));
}

// A refused connect is published as connectFailed data with the client's text nested under
// "failure". The journal's first error is a linkLost with the same failure.
TEST_F(AccountRuntimeTest, AConnectionFailureIsPublishedAsData) {
    prepare = [](FakeExchangeClient& c) { c.connectError = "invalid api key"; };
    make();
    startAndSettle();
    ASSERT_TRUE(view().lastErrorData);
    EXPECT_EQ(view().lastErrorData->code, msg::connectFailed);
    ASSERT_TRUE(view().lastErrorData->nested("failure"));
    EXPECT_EQ(view().lastErrorData->nested("failure")->text("text"), "invalid api key");
    // The journal has the outage, with the failure as its reason.
    const Message lost = eventsOfKind(EnforcementKind::error).front().messageData;
    EXPECT_EQ(lost.code, msg::linkLost);
    ASSERT_TRUE(lost.nested("failure"));
    EXPECT_EQ(lost.nested("failure")->text("text"), "invalid api key");
}

// Cancels 3 s apart, at 0, 3 and 6 s, all fail and raise the alert. When the engine stops
// returning that key at the next poll, the alert is cleared without any success.
TEST_F(AccountRuntimeTest, AlertGoesWhenTheEngineStopsAskingForItsKey) {
    bool breach = true;
    engine.decide = [&](const runtime::AccountSnapshot&) {
        std::vector<EnforcementAction> a;
        if (breach) a.push_back(CancelOrderAction{"BTCUSDT", "снимаю", "o1"});
        return a;
    };
    prepare = [](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        c.outcomes = {ActionOutcome::failed, ActionOutcome::failed, ActionOutcome::failed};
    };
    make({.limits = configured()});
    startAndSettle();
    clock.advance(6s);
    ASSERT_TRUE(view().alert);
    breach = false;
    clock.advance(3s);
    EXPECT_FALSE(view().alert);
}

// prepare sets no orders, so after the cancel fails the order is absent. The runtime journals this
// as entryFilledFirst with success true, and at once forces a re-poll, so two position fetches
// have been made.
TEST_F(AccountRuntimeTest, RaceLostMessageAndRepollGap) {
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{CancelOrderAction{"BTCUSDT", "Ордер BTCUSDT — снимаю ордер", "o1"}};
    };
    prepare = [](FakeExchangeClient& c) { c.outcomes = {ActionOutcome::failed}; };
    make({.limits = configured()});
    startAndSettle();
    const auto raced = eventsOfKind(EnforcementKind::entryFilledFirst);
    ASSERT_EQ(raced.size(), 1u);
    EXPECT_TRUE(raced[0].success);
    EXPECT_EQ(raced[0].message, "Ордер BTCUSDT — снимаю ордер — ордер уже исполнился, дальше работает лимит позиции");
    EXPECT_EQ(raced[0].symbol, "BTCUSDT");
    // The forced re-poll ran at once (no earlier one): two position fetches so far.
    EXPECT_EQ(client().count("fetchPositions"), 2);
}

// Every amend outcome is unknown. It is journaled once as outcomeUnknown with success true, and a
// forced re-poll follows. That re-poll's evaluation is held back by the cooldown, so fetches stay
// at 2 and no alert is raised.
TEST_F(AccountRuntimeTest, UnknownOutcomeIsJournaledAndRepollsAtMostEveryThreeSeconds) {
    engine.decide = [](const runtime::AccountSnapshot&) {
        return std::vector<EnforcementAction>{AmendOrderAction{"BTCUSDT", "Ордер BTCUSDT — уменьшаю", "o1", "0.5"_d}};
    };
    prepare = [](FakeExchangeClient& c) {
        c.orders = {openOrder("o1")};
        for (int i = 0; i < 20; ++i) c.outcomes.push_back(ActionOutcome::unknown);
    };
    make({.limits = configured()});
    startAndSettle();
    const auto unknown = eventsOfKind(EnforcementKind::outcomeUnknown);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_TRUE(unknown[0].success);
    EXPECT_EQ(unknown[0].message, "Ордер BTCUSDT — уменьшаю — связь потеряна, результат неизвестен, проверяю: отказ биржи");
    // A forced re-poll followed at once; its evaluation hit the cooldown, so no second forced poll.
    const int fetches = client().count("fetchPositions");
    EXPECT_EQ(fetches, 2);
    EXPECT_FALSE(view().alert) << "unknown outcomes are not failures";
}

// The stored identity is uid-1, but the client reports uid-2. The account's events are cleared and
// an accountChanged line starts the new history. The account's lines are purged from the log while
// acc_2's stay, the identity becomes uid-2, and history restored after that is ignored.
TEST_F(AccountRuntimeTest, KeysOfAnotherAccountPurgeItsHistory) {
    log.lines = {R"({"at":"2024-03-10T11:00:00.000Z","accountId":"acc_1","symbol":"","kind":"error","message":"old","success":false})",
                 R"({"at":"2024-03-10T11:00:00.000Z","accountId":"acc_2","symbol":"","kind":"error","message":"other","success":false})"};
    prepare = [](FakeExchangeClient& c) {
        c.identity = "uid-2";
        c.positions = {leg("BTCUSDT", "1", "30000")};
    };
    make({.accountIdentity = "uid-1"});
    runtime->restoreEvents({EnforcementEvent{clock.now(), "acc_1", "", EnforcementKind::error, "old", false}});
    ASSERT_EQ(view().events.size(), 1u);
    startAndSettle();
    ASSERT_FALSE(view().events.empty());
    EXPECT_EQ(view().events.back().kind, EnforcementKind::accountChanged) << "the first entry of the new history";
    EXPECT_EQ(eventsOfKind(EnforcementKind::accountChanged).size(), 1u);
    EXPECT_EQ(eventsOfKind(EnforcementKind::error).size(), 0u);
    EXPECT_EQ(view().accountIdentity, "uid-2");
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_EQ(log.lines.front().find("acc_1"), std::string::npos) << "the old account's lines are purged";
    runtime->restoreEvents({EnforcementEvent{clock.now(), "acc_1", "", EnforcementKind::error, "late", false}});
    EXPECT_EQ(eventsOfKind(EnforcementKind::error).size(), 0u) << "history restored later is ignored";
}

// A failed fetch sets the connection to error but keeps the last positions, because an empty list
// then would look like a flat account.
TEST_F(AccountRuntimeTest, FailedFetchKeepsTheLastKnownPositions) {
    prepare = [](FakeExchangeClient& c) { c.positions = {leg("BTCUSDT", "1", "30000")}; };
    make();
    startAndSettle();
    client().positions.clear();
    client().fetchError = "HTTP 502";
    clock.advance(3s);
    EXPECT_EQ(view().positions.size(), 1u) << "a failed poll never reads as flat";
    EXPECT_EQ(view().connection, ConnectionState::error);
}

// A poll that threw and a poll whose fetches fell back to the last lists both bring no news:
// neither may stamp the data as fresh, or the screen would call data fresh while the exchange is
// unreachable. Staleness is read by the shared threshold of app_state/data_age.h.
TEST_F(AccountRuntimeTest, DataGoesStaleWithoutASuccessfulSync) {
    struct Case {
        const char* name;
        std::function<void(FakeExchangeClient&)> fail;
        std::function<void(FakeExchangeClient&)> heal;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"poll throws", [](FakeExchangeClient& c) { c.throwOnFetch = "socket closed"; },
         [](FakeExchangeClient& c) { c.throwOnFetch.reset(); }, "Опрос биржи: socket closed"},
        {"fetches fall back", [](FakeExchangeClient& c) { c.fetchError = "HTTP 503"; },
         [](FakeExchangeClient& c) { c.fetchError.reset(); }, "HTTP 503"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case makes a new runtime and new clients, so the previous case's client pointers
        // and views are dropped first.
        clients.clear();
        published.clear();
        make();
        startAndSettle();
        const Timestamp synced = *view().lastSyncAt;
        const std::size_t before = published.size();
        tc.fail(client());
        clock.advance(12s);
        EXPECT_EQ(view().lastSyncAt, synced) << "no answer, no newer sync";
        EXPECT_FALSE(isDataStale(view().lastSyncAt, clock.now())) << "12 s is still fresh";
        clock.advance(3s);
        EXPECT_TRUE(isDataStale(view().lastSyncAt, clock.now()));
        EXPECT_GT(published.size(), before);
        EXPECT_EQ(view().lastError, tc.error);
        tc.heal(client());
        clock.advance(3s);
        EXPECT_FALSE(isDataStale(view().lastSyncAt, clock.now()));
        EXPECT_EQ(view().lastSyncAt, clock.now());
        AWAIT_TASK(runtime->dispose());
    }
}

// Polls and pushes interleave: whatever the order of arrival, the picture the engine evaluates is
// never older than a row the runtime has already seen.
TEST_F(AccountRuntimeTest, PollAnswerDoesNotUndoAPushThatCameAfterItsRequest) {
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "0.01", "300"), leg("ETHUSDT", "1", "2000")};
        // One delay per fetch in order: the connect's poll answers at once and the poll at 3 s
        // after 2 s.
        c.fetchDelays = {0s, 2s};  // the connect's poll answers at once, the next one after 2 s
    };
    make({.limits = configured()});
    startAndSettle();
    ASSERT_EQ(view().positions.size(), 2u);
    clock.advance(3s);  // the second poll leaves: the exchange still holds 0.01 BTC
    client().pushPositions({leg("BTCUSDT", "0.06", "1800"), leg("ETHUSDT", "1", "2000")});
    ASSERT_EQ(view().positions[0].size, "0.06"_d);
    clock.advance(2s);  // ... and its answer lands after the push
    ASSERT_EQ(view().positions.size(), 2u);
    EXPECT_EQ(view().positions[0].size, "0.06"_d) << "the pushed row is newer than the poll's request";
    EXPECT_EQ(view().positions[1].symbol, "ETHUSDT");
    ASSERT_FALSE(engine.seen.empty());
    for (const auto& p : engine.seen.back().positions) {
        if (p.symbol == "BTCUSDT") EXPECT_EQ(p.size, "0.06"_d) << "the engine acts on the newest row";
    }
    // The next poll, sent after the push, is the exchange's word again.
    client().positions = {leg("BTCUSDT", "0.05", "1500")};
    clock.advance(1s);
    ASSERT_EQ(view().positions.size(), 1u);
    EXPECT_EQ(view().positions[0].size, "0.05"_d);
}

// While the poll sent at 3 s is out, pushes close the leg and fill o1 completely. The answer at 5
// s still lists both, but neither comes back, and o2, which no push touched, follows the answer.
TEST_F(AccountRuntimeTest, RemovalPushedDuringAPollStaysRemoved) {
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "1", "30000")};
        c.orders = {openOrder("o1"), openOrder("o2")};
        c.fetchDelays = {0s, 2s};
    };
    make();
    startAndSettle();
    clock.advance(3s);  // a poll leaves while the leg and both orders are open
    client().pushPositions({leg("BTCUSDT", "0", "0")});          // the leg was closed
    client().pushOrders({openOrder("o1", "1", "1")});             // o1 filled completely
    client().orders = {openOrder("o1"), openOrder("o2")};        // ... but the answer still lists it
    ASSERT_TRUE(view().positions.empty());
    ASSERT_EQ(view().openOrders.size(), 1u);
    clock.advance(2s);
    EXPECT_TRUE(view().positions.empty()) << "a closed leg does not come back from an older answer";
    ASSERT_EQ(view().openOrders.size(), 1u) << "nor a filled order";
    EXPECT_EQ(view().openOrders[0].orderId, "o2") << "untouched rows follow the poll";
}

// The poll at 3 s answers at 8 s, after the one sent at 6 s answered at once with size 2. The
// older answer is dropped: the size stays 2 and the sync time keeps the newer poll's stamp.
TEST_F(AccountRuntimeTest, OlderPollAnsweringLastIsDropped) {
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "1", "30000")};
        c.fetchDelays = {0s, 5s, 0s};  // the poll at +3 s answers at +8 s, after the one at +6 s
    };
    make();
    startAndSettle();
    clock.advance(3s);
    client().positions = {leg("BTCUSDT", "2", "60000")};  // changed at the exchange, no push
    clock.advance(3s);
    ASSERT_EQ(view().positions[0].size, "2"_d);
    const Timestamp newest = *view().lastSyncAt;
    clock.advance(2s);  // the older answer (size 1) arrives now
    EXPECT_EQ(view().positions[0].size, "2"_d) << "an older poll never replaces a newer one";
    EXPECT_EQ(view().lastSyncAt, newest);
}

// A push while the 1 s evaluation runs asks for another evaluation, and that one sees the pushed
// 0.5.
TEST_F(AccountRuntimeTest, PushDuringAnEvaluationIsSeenByTheFollowUp) {
    prepare = [](FakeExchangeClient& c) { c.positions = {leg("BTCUSDT", "0.01", "300")}; };
    engine.delay = 1s;
    make({.limits = configured()});
    startAndSettle();  // the poll's evaluation now runs for 1 s
    const int before = engine.calls;
    client().pushPositions({leg("BTCUSDT", "0.5", "15000")});
    clock.advance(2s);
    ASSERT_GT(engine.calls, before) << "a push during an evaluation leads to another one";
    ASSERT_EQ(engine.seen.back().positions.size(), 1u);
    EXPECT_EQ(engine.seen.back().positions[0].size, "0.5"_d);
}

// disconnect never returns. dispose() waits for it for more than 5 s and at most 6 s, then
// disposes the client anyway and reports disconnected. Afterwards no poll runs, and start() on the
// disposed runtime makes no client.
TEST_F(AccountRuntimeTest, DisposeReleasesTheClientEvenWhenDisconnectHangs) {
    prepare = [](FakeExchangeClient& c) { c.hangDisconnect = true; };
    make();
    startAndSettle();
    FakeExchangeClient* c = &client();
    auto task = runtime->dispose();
    clock.advance(5s);
    EXPECT_FALSE(task.isReady());
    EXPECT_EQ(c->disposeCount, 0);
    clock.advance(1s);
    ASSERT_TRUE(task.isReady());
    EXPECT_EQ(c->disposeCount, 1);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    const int polls = c->count("fetchPositions");
    clock.advance(1min);
    EXPECT_EQ(c->count("fetchPositions"), polls) << "nothing runs after dispose";
    AWAIT_TASK(runtime->start());
    EXPECT_EQ(clients.size(), 1u) << "a disposed runtime never connects again";
}

// Pushed rows merge by key. ETH is updated to 3, BTC of size 0 is removed, and SOL is appended.
// For orders, fully filled o2 is removed, o3 is added, and o1, absent from the push, is kept.
TEST_F(AccountRuntimeTest, PushedRowsMergeByKeyAndDropClosedOnes) {
    prepare = [](FakeExchangeClient& c) {
        c.positions = {leg("BTCUSDT", "1", "30000"), leg("ETHUSDT", "2", "4000")};
        c.orders = {openOrder("o1"), openOrder("o2")};
    };
    make();
    startAndSettle();
    client().pushPositions({leg("ETHUSDT", "3", "6000"), leg("BTCUSDT", "0", "0"), leg("SOLUSDT", "5", "500")});
    ASSERT_EQ(view().positions.size(), 2u);
    EXPECT_EQ(view().positions[0].symbol, "ETHUSDT");
    EXPECT_EQ(view().positions[0].size, Decimal(3));
    EXPECT_EQ(view().positions[1].symbol, "SOLUSDT");
    client().pushOrders({openOrder("o2", "1", "1"), openOrder("o3")});
    ASSERT_EQ(view().openOrders.size(), 2u);
    EXPECT_EQ(view().openOrders[0].orderId, "o1") << "orders absent from a push are kept";
    EXPECT_EQ(view().openOrders[1].orderId, "o3");
}

// With a limit of 3, the view keeps e4, e3 and e2, newest first, while all 5 lines reach the log.
// lastError follows the newest.
TEST_F(AccountRuntimeTest, EventListIsCappedNewestFirstAndJournaled) {
    config.viewEventLimit = 3;
    make();
    for (int i = 0; i < 5; ++i) runtime->recordError("e" + std::to_string(i));
    ASSERT_EQ(view().events.size(), 3u);
    EXPECT_EQ(view().events[0].message, "e4");
    EXPECT_EQ(view().events[2].message, "e2");
    EXPECT_EQ(view().lastError, "e4");
    EXPECT_EQ(log.lines.size(), 5u);
}

// Clearing the keys applies the new label, pauses as noCredentials, disconnects the client once
// and empties the positions.
TEST_F(AccountRuntimeTest, ClearingKeysStopsWithNoCredentials) {
    make();
    startAndSettle();
    AWAIT_TASK(runtime->updateMeta({.label = "Renamed", .hasCredentials = false}));
    EXPECT_EQ(view().label, "Renamed");
    EXPECT_EQ(view().pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(view().connection, ConnectionState::disconnected);
    EXPECT_TRUE(view().positions.empty());
    EXPECT_EQ(client().count("disconnect"), 1);
}

// ---------------------------------------------------------------------------------------------
// Outages of the link: one journal line when it goes, one when it is back, failures between
// counted on the first.

namespace {

// Keeps only outage lines, picked by message code.
std::vector<EnforcementEvent> linkEvents(const std::vector<EnforcementEvent>& events) {
    std::vector<EnforcementEvent> out;
    for (const auto& e : events) {
        if (e.messageData.code == msg::linkLost || e.messageData.code == msg::linkRestored) out.push_back(e);
    }
    return out;
}

// Decodes the log, skipping lines that do not decode, and walks it backwards, since lines are
// appended oldest first.
std::vector<EnforcementEvent> storedEvents(const MemoryAppendOnlyLog& log) {
    std::vector<EnforcementEvent> out;
    for (auto it = log.lines.rbegin(); it != log.lines.rend(); ++it) {
        if (auto e = decodeEvent(*it)) out.push_back(*e);
    }
    return out;  // newest first, as the journal restores them
}

}  // namespace

// Every connect is refused for 5 minutes. The outage makes one linkLost line at t0 whose repeats
// equals every attempt made, shown as ×N in its text. Once a client connects, a linkRestored line
// carries downFor in milliseconds and the same count. The stored first line has no count, and
// foldOutageCounts puts it back.
TEST_F(AccountRuntimeTest, RefusedReconnectsMakeOneLineWithACountAndOneWhenTheLinkIsBack) {
    prepare = [](FakeExchangeClient& c) { c.connectError = "invalid api key"; };
    make();
    const Timestamp t0 = clock.now();
    startAndSettle();
    clock.advance(5min);
    const std::size_t attempts = clients.size();
    ASSERT_GE(attempts, 6u) << "the retries went on meanwhile";
    {
        const auto link = linkEvents(view().events);
        ASSERT_EQ(link.size(), 1u) << "one line for the whole outage, not one per attempt";
        EXPECT_EQ(link[0].messageData.code, msg::linkLost);
        EXPECT_FALSE(link[0].success);
        EXPECT_EQ(link[0].at, t0);
        // One client per attempt, so the number of clients is the number of attempts, the first
        // included.
        EXPECT_EQ(link[0].messageData.integer("repeats"), static_cast<long long>(attempts));
        EXPECT_EQ(link[0].message, russianText(link[0].messageData));
        EXPECT_NE(link[0].message.find("invalid api key"), std::string::npos) << link[0].message;
        EXPECT_NE(link[0].message.find("×" + std::to_string(attempts) + " за "), std::string::npos) << link[0].message;
        EXPECT_EQ(view().linkDownSince, t0);
    }
    EXPECT_EQ(eventsOfKind(EnforcementKind::error).size(), 1u) << "no line per failed reconnect";

    // Later clients connect normally. The next retry is at most 60 s away, within the 2 minutes.
    prepare = nullptr;
    clock.advance(2min);
    ASSERT_EQ(view().connection, ConnectionState::connected);
    const auto link = linkEvents(view().events);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[0].messageData.code, msg::linkRestored);
    EXPECT_TRUE(link[0].success);
    EXPECT_EQ(link[0].messageData.integer("downFor"),
              std::chrono::duration_cast<std::chrono::milliseconds>(link[0].at - t0).count());
    EXPECT_EQ(link[0].messageData.integer("repeats"), static_cast<long long>(attempts));
    EXPECT_FALSE(view().linkDownSince);

    // The stored lines: the first as it was written (six keys and its data, no count), the
    // closing one with the count, which a restart puts back on the first.
    const auto stored = linkEvents(storedEvents(log));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored[1].messageData.has("repeats"));
    const auto folded = foldOutageCounts(stored);
    EXPECT_EQ(folded[1].messageData, link[1].messageData);
    EXPECT_EQ(folded[1].message, link[1].message);
}

// The connection fails at 0 s, 10 s and 20 s for different reasons, but it is one outage. The lost
// line keeps the first reason and counts ×3 over 20 s, the span from first to last failure.
// Recovery at 40 s reports a 40 s break. A failure after recovery opens a new outage line.
TEST_F(AccountRuntimeTest, AConnectionThatFailsAndRetriesIsOneOutageWhateverTheReasons) {
    make();
    startAndSettle();
    ASSERT_EQ(view().connection, ConnectionState::connected);
    const Timestamp down = clock.now();
    // Polls fail meanwhile: this fake calls a poll that answers a connection that works.
    client().fetchError = "таймаут 10s";
    client().setState(ConnectionState::error, "таймаут 10s");
    clock.advance(10s);
    client().setState(ConnectionState::connecting);
    client().setState(ConnectionState::error, "WS: биржа не отвечает");
    clock.advance(10s);
    client().setState(ConnectionState::connecting);
    client().setState(ConnectionState::error, "WS: биржа не отвечает");
    clock.advance(20s);
    {
        const auto link = linkEvents(view().events);
        ASSERT_EQ(link.size(), 1u);
        EXPECT_EQ(link[0].message, "Нет связи с биржей, защита не работает: таймаут 10s (×3 за 20 с)");
    }
    client().fetchError.reset();
    client().setState(ConnectionState::connected);
    const auto link = linkEvents(view().events);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[0].message, "Связь с биржей восстановлена, защита снова работает; перерыв 40 с (сбоев ×3 за 20 с)");
    EXPECT_EQ(link[0].at - down, 40s);
    EXPECT_EQ(linkEvents(storedEvents(log)).size(), 2u);

    // The next outage is a new one, with a line of its own.
    client().fetchError = "HTTP 502";
    client().setState(ConnectionState::error, "HTTP 502");
    EXPECT_EQ(linkEvents(view().events).size(), 3u);
    EXPECT_EQ(linkEvents(view().events)[0].message, "Нет связи с биржей, защита не работает: HTTP 502");
}

// The key check at connect already returns the equity, and the view shows it while the first poll,
// 2 s long, has not answered and there is no sync time yet.
TEST_F(AccountRuntimeTest, ConnectionPublishesTheEquityOfItsKeyCheckBeforeTheFirstPollEnds) {
    prepare = [](FakeExchangeClient& c) {
        c.equity = "2500.75"_d;
        c.fetchDelay = 2s;
    };
    make();
    startAndSettle();
    ASSERT_EQ(view().connection, ConnectionState::connected);
    EXPECT_FALSE(view().lastSyncAt) << "the first poll has not answered yet";
    EXPECT_EQ(view().equity, "2500.75"_d);
}

// Lines are newest first and folded per account. a's closing line at 200 s carries repeats 4 over
// 45000 ms, which move onto a's lost line at 140 s and are rendered into its text. a's 295 s
// outage closed with no count, and b's is still open, so both stay as written.
TEST(OutageCounts, RestoredHistoryPutsEachCountBackOnItsOwnOutage) {
    const Timestamp t0 = Timestamp(std::chrono::milliseconds(1'700'000'000'000));
    // Success is true only for linkRestored lines.
    auto event = [&](const char* account, int second, Message m) {
        return EnforcementEvent{t0 + std::chrono::seconds(second), account, "", EnforcementKind::error, russianText(m),
                                m.code == msg::linkRestored, m};
    };
    const Message lost = Message(std::string(msg::linkLost)).withMessage("failure", plainText("HTTP 502"));
    Message restoredCounted = Message(std::string(msg::linkRestored)).withDuration("downFor", 60000);
    restoredCounted.withInteger("repeats", 4).withDuration("over", 45000);
    const Message restoredOnce = Message(std::string(msg::linkRestored)).withDuration("downFor", 5000);
    // Newest first. Account b's outage is still open (no closing line): it stays as written.
    const std::vector<EnforcementEvent> history = {
        event("a", 300, restoredOnce), event("b", 250, lost),           event("a", 295, lost),
        event("a", 200, restoredCounted), event("a", 140, lost),
    };
    const auto folded = foldOutageCounts(history);
    ASSERT_EQ(folded.size(), history.size());
    EXPECT_EQ(folded[1], history[1]) << "an open outage";
    EXPECT_EQ(folded[2], history[2]) << "a single failure has nothing to count";
    EXPECT_EQ(folded[4].messageData.integer("repeats"), 4);
    EXPECT_EQ(folded[4].messageData.integer("over"), 45000);
    EXPECT_EQ(folded[4].message, "Нет связи с биржей, защита не работает: HTTP 502 (×4 за 45 с)");
}

// The day's figure comes from the exchange's log and clock; a loss at the limit restricts the
// account: entries cancelled, exits kept; the restriction ends at the exchange's 00:00 UTC.
TEST_F(AccountRuntimeTest, TheDayIsMeasuredOnTheExchangesClockAndALostDayRestrictsUntilItsReset) {
    Position held = leg("BTCUSDT", "0.1", "3000");
    held.unrealisedPnl = "-250"_d;
    OpenOrder exit = openOrder("take-profit");
    exit.reduceOnly = true;
    prepare = [&](FakeExchangeClient& c) {
        c.exchangeAhead = 3h;
        c.realised = "-300"_d;
        c.positions = {held};
        c.orders = {openOrder("entry"), exit};
    };
    AccountRuntime::Meta meta;
    meta.limits.maxDailyLoss = "500"_d;
    make(meta);
    startAndSettle();
    // The exchange's time is local time plus exchangeAhead. The day start and reset are cut from
    // it.
    const Timestamp exchangeNow = clock.now() + 3h;
    ASSERT_FALSE(client().realisedAsked.empty());
    EXPECT_EQ(client().realisedAsked.front(), day::dayStart(exchangeNow)) << "the day is cut on the exchange's clock";
    ASSERT_TRUE(view().dayFigure && view().dayFigure->today);
    EXPECT_EQ(*view().dayFigure->today, "-550"_d);
    ASSERT_TRUE(view().day.restriction);
    EXPECT_EQ(view().day.restriction->end, day::nextReset(exchangeNow));
    EXPECT_EQ(view().day.restriction->legSizes, (std::map<std::string, Decimal>{{"BTCUSDT#0", "0.1"_d}}));
    std::vector<std::string> cancelled;
    for (const auto& c : client().calls) {
        if (c.op == "cancel") cancelled.push_back(c.orderId);
    }
    EXPECT_EQ(cancelled, std::vector<std::string>{"entry"});

    // Pushed rows are measured again once they pause for two seconds, and besides every minute.
    const std::size_t reads = client().realisedAsked.size();
    client().pushPositions({held});
    clock.advance(1900ms);
    EXPECT_EQ(client().realisedAsked.size(), reads);
    clock.advance(100ms);
    EXPECT_EQ(client().realisedAsked.size(), reads + 1);
    clock.advance(60s);
    EXPECT_GE(client().realisedAsked.size(), reads + 2);

    // The exchange's 00:00 UTC ends it, with one journal line; the new day's log starts empty
    // and counts only the legs' −250: half the limit, a warning.
    client().realised = "0"_d;
    // Reaching the reset on the exchange's clock means the local clock must reach end minus 3 h.
    // The new day's log is asked from that reset.
    clock.advanceTo(view().day.restriction->end - 3h);
    EXPECT_FALSE(view().day.restriction);
    EXPECT_EQ(client().realisedAsked.back(), day::nextReset(exchangeNow));
    ASSERT_TRUE(view().dayFigure && view().dayFigure->today);
    EXPECT_EQ(*view().dayFigure->today, "-250"_d);
    EXPECT_EQ(view().events.front().messageData.code, msg::dailyLossWarning);
    std::size_t ended = 0;
    for (const auto& e : view().events) ended += e.messageData.code == msg::restrictionEnded;
    EXPECT_EQ(ended, 1u);
}

// If the realised log fails, or the exchange's clock is unknown, the day's figure is unknown. An
// unrealised −900 then restricts nothing and cancels nothing, and the figure has no value but
// records since when it has been unknown. The 61 s include at least one periodic measurement.
TEST_F(AccountRuntimeTest, AnUnknownFigureNeverRestrictsAndSaysSinceWhenItIsUnknown) {
    struct Case {
        const char* name;
        std::optional<Duration> exchangeAhead;
        std::optional<Decimal> realised;
    };
    const std::vector<Case> cases = {
        {"the log failed", 0s, std::nullopt},
        {"the exchange's clock unknown", std::nullopt, "-900"_d},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's runtime was disposed, and its client pointers are dropped before
        // this case makes new ones.
        clients.clear();
        prepare = [&](FakeExchangeClient& client) {
            client.exchangeAhead = c.exchangeAhead;
            client.realised = c.realised;
            Position p = leg("BTCUSDT", "0.1", "3000");
            p.unrealisedPnl = "-900"_d;
            client.positions = {p};
            client.orders = {openOrder("entry")};
        };
        AccountRuntime::Meta meta;
        meta.limits.maxDailyLoss = "500"_d;
        make(meta);
        startAndSettle();
        clock.advance(61s);
        EXPECT_FALSE(view().day.restriction);
        ASSERT_TRUE(view().dayFigure);
        EXPECT_FALSE(view().dayFigure->today);
        EXPECT_TRUE(view().dayFigure->unknownSince);
        EXPECT_EQ(client().count("cancel"), 0);
        AWAIT_TASK(runtime->dispose());
    }
}
