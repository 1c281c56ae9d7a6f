/*
 * Tests how the exchange client carries out enforcement actions against the FakeBybit server from
 * ClientFixture: cancelling orders, shrinking them by amend, and cutting positions with
 * reduce-only market orders. Most cases lose, time out or refuse the request. The tests expect the
 * client to look the order or position up before deciding, and to answer done, failed or unknown
 * by what the look-up finds. They also check that an amended size is not undone by an older
 * snapshot or pushed row. Reduce order link ids repeat while an attempt is unsettled and change
 * once it is settled. The error the client reports stays the original request's own.
 */
#include <gtest/gtest.h>

#include "data/bybit/bybit_mappers.h"
#include "data/bybit/bybit_order_ids.h"
#include "data/bybit/client_fixture.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using testing::FakeBybit;
using testing::spinUntil;

class BybitEnforcementTest : public testing::ClientFixture {
protected:
    // Each helper runs its action to the end through run and returns the ActionOutcome; symbol
    // defaults to BTCUSDT.
    ActionOutcome cancel(const std::string& id, const std::string& symbol = "BTCUSDT") {
        return run(client->cancelOrder(id, symbol));
    }
    ActionOutcome amend(const char* qty, const std::string& id, const std::string& symbol = "BTCUSDT") {
        return run(client->amendOrderQty(Decimal::fromString(qty), id, symbol));
    }
    // side names the position's side as a caller gives it. The order sent goes the opposite way.
    ActionOutcome reduce(int idx, const char* qty, const std::string& side, const std::string& symbol = "BTCUSDT") {
        return run(client->reducePosition(idx, Decimal::fromString(qty), side, symbol));
    }
    // Looks only at the client's own order map, not at the fake, so it shows what the client
    // believes.
    bool hasOrder(const std::string& id) const {
        for (const auto& o : client->currentOrders()) {
            if (o.orderId == id) return true;
        }
        return false;
    }
    // Parses every body sent to order/create, in the order sent, so tests can read side, qty and
    // orderLinkId.
    std::vector<FakeBybit::Json> createBodies() const {
        std::vector<FakeBybit::Json> out;
        for (const auto& r : fake.requestsTo("/v5/order/create")) out.push_back(FakeBybit::Json::parse(r.body));
        return out;
    }
    // Sets a failure on the client so tests can see whether an outcome left it alone.
    void presetError() {
        // A refused wallet-balance fetch sets lastError and the error state, and the requests are
        // then cleared so later counts start from zero.
        fake.failNext("/v5/account/wallet-balance", FakeBybit::Failure{.retCode = 10001, .retMsg = "earlier"});
        run(client->fetchEquity());
        ASSERT_EQ(client->lastError(), "earlier (retCode 10001)");
        fake.clearRequests();
    }
};

TEST_F(BybitEnforcementTest, CancelSucceedsAndForgetsTheOrder) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    EXPECT_EQ(cancel("o-1"), ActionOutcome::done);
    EXPECT_FALSE(hasOrder("o-1"));
    // orderLists holds each order list the client published, and the last one no longer has the
    // order.
    EXPECT_TRUE(orderLists.back().empty());
    const auto sent = fake.requestsTo("/v5/order/cancel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"category":"linear","symbol":"BTCUSDT","orderId":"o-1"})");
    EXPECT_EQ(client->state(), ConnectionState::connected);
}

TEST_F(BybitEnforcementTest, CancelOfAnOrderTheExchangeNoLongerKnowsIsDone) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    presetError();
    fake.removeOrder("o-1");  // the exchange answers 110001
    // An order the exchange no longer knows is already gone, so the cancel counts as done and the
    // local entry is dropped.
    EXPECT_EQ(cancel("o-1"), ActionOutcome::done);
    EXPECT_FALSE(hasOrder("o-1"));
    EXPECT_EQ(client->lastError(), "earlier (retCode 10001)");  // left alone
    // Success here does not reset the error state that presetError left.
    EXPECT_EQ(client->state(), ConnectionState::error);
}

TEST_F(BybitEnforcementTest, UnansweredCancelIsSettledByTheFollowUpQuery) {
    struct Case {
        const char* name;
        FakeBybit::Failure failure;  // what happens to the cancel request (three attempts)
        std::optional<std::string> statusAfter;  // the order's state when the check looks; none: gone
        bool checkFails;
        ActionOutcome want;
        bool keptInMap;
    };
    // Each failure repeats three times, using up every attempt, so the follow-up query by orderId
    // decides. Gone, Cancelled or Deactivated mean done. A fill, even partial, fails and the order
    // leaves the map. A standing order fails but stays. A failed check leaves the outcome unknown.
    const Case cases[] = {
        {"timeout, order gone", {.noAnswer = true}, std::nullopt, false, ActionOutcome::done, false},
        {"timeout, cancelled", {.noAnswer = true}, "Cancelled", false, ActionOutcome::done, false},
        {"server error, deactivated", {.httpStatus = 502}, "Deactivated", false, ActionOutcome::done, false},
        {"timeout, filled", {.noAnswer = true}, "Filled", false, ActionOutcome::failed, false},
        {"timeout, partly filled", {.noAnswer = true}, "PartiallyFilledCanceled", false, ActionOutcome::failed, false},
        {"timeout, still standing", {.noAnswer = true}, "New", false, ActionOutcome::failed, true},
        {"timeout, check fails", {.noAnswer = true}, "New", true, ActionOutcome::unknown, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "o-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        fake.failNext("/v5/order/cancel", c.failure, 3);
        fake.removeOrder(id);
        if (c.statusAfter) {
            auto row = orderRow(id, "BTCUSDT", "0.05", *c.statusAfter);
            // Active statuses go in the fake's live list and ended ones only in its history, so
            // the check meets each where that status is kept.
            if (BybitMappers::isActiveStatus(*c.statusAfter)) {
                fake.putOrder(row);
            } else {
                fake.putHistoryOrder(row);
            }
        }
        if (c.checkFails) fake.failNext("/v5/order/realtime", FakeBybit::Failure{.httpStatus = 500}, 3);
        EXPECT_EQ(cancel(id), c.want);
        EXPECT_EQ(hasOrder(id), c.keptInMap);
        const auto checks = fake.requestsTo("/v5/order/realtime");
        ASSERT_FALSE(checks.empty());
        // The check asks for this one order by category, symbol and id.
        EXPECT_EQ(checks[0].rawQuery, "category=linear&symbol=BTCUSDT&orderId=" + id);
        if (c.want == ActionOutcome::done) {
            EXPECT_FALSE(client->lastError());
        } else {
            // The reason is the request's own failure, not the check's.
            const std::string expected = c.failure.noAnswer ? "таймаут 10s" : "HTTP 502";
            EXPECT_EQ(client->lastError(), expected);
            EXPECT_EQ(client->state(), ConnectionState::error);
        }
        // Removing the order and clearing failures, with a fresh id per case, keeps the cases
        // independent.
        fake.removeOrder(id);
        fake.clearFailures();
    }
}

TEST_F(BybitEnforcementTest, CancelRefusedOutrightFails) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    fake.failNext("/v5/order/cancel", FakeBybit::Failure{.retCode = 10001, .retMsg = "params error"});
    // A retCode refusal is a definite answer. The order stays in the map, lastError takes the
    // exchange's message with its code, and no check follows.
    EXPECT_EQ(cancel("o-1"), ActionOutcome::failed);
    EXPECT_TRUE(hasOrder("o-1"));
    EXPECT_EQ(client->lastError(), "params error (retCode 10001)");
    EXPECT_TRUE(fake.requestsTo("/v5/order/realtime").empty());  // an answered refusal needs no check
}

TEST_F(BybitEnforcementTest, AmendIsRefusedLocallyUnlessItShrinks) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    // A size equal to, above, zero or below the current one is refused before any request is made.
    // lastError says why.
    EXPECT_EQ(amend("0.05", "o-1"), ActionOutcome::failed);
    EXPECT_EQ(client->lastError(), "amend отклонён: новый размер не меньше текущего");
    EXPECT_EQ(amend("0.06", "o-1"), ActionOutcome::failed);
    EXPECT_EQ(amend("0", "o-1"), ActionOutcome::failed);
    EXPECT_EQ(amend("-1", "o-1"), ActionOutcome::failed);
    EXPECT_TRUE(fake.requestsTo("/v5/order/amend").empty());
    EXPECT_EQ(client->state(), ConnectionState::connected);  // local refusals leave the state

    // "0.030" goes out as "0.03": the body carries the normalized decimal.
    EXPECT_EQ(amend("0.030", "o-1"), ActionOutcome::done);
    const auto sent = fake.requestsTo("/v5/order/amend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"category":"linear","symbol":"BTCUSDT","orderId":"o-1","qty":"0.03"})");
    EXPECT_EQ(fake.findOrder("o-1")->at("qty"), "0.03");
    EXPECT_FALSE(client->lastError());
    // Known at once: every list the client publishes after this carries the new size.
    EXPECT_EQ(client->currentOrders()[0].qty, "0.03"_d);
    EXPECT_EQ(orderLists.back().at(0).qty, "0.03"_d);
}

// A snapshot that left before the amend was carried out answers after it: its old size must not
// come back, or the next list the client publishes hands the guard an order it already shrank,
// and it shrinks it again. Whether the amend's own answer or the look-up after a lost one
// settled it.
TEST_F(BybitEnforcementTest, AmendedSizeOutlivesASnapshotThatLeftBeforeIt) {
    struct Case {
        const char* name;
        std::optional<FakeBybit::Failure> amendFailure;
    };
    const Case cases[] = {
        {"answered", std::nullopt},
        {"answer lost, settled by the look-up", FakeBybit::Failure{.applyThenDrop = true}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "s-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        // Holding the realtime answer keeps this snapshot in flight. spinUntil waits until the
        // fake has really received it, so the snapshot provably left before the amend.
        fake.failNext("/v5/order/realtime", FakeBybit::Failure{.hold = true});
        auto snapshot = client->fetchOpenOrders();
        ASSERT_TRUE(spinUntil([&] { return fake.heldAnswers() == 1; })) << "the snapshot left";
        // In the second case the amend is applied but its answer dropped, so the client's look-up
        // must confirm it.
        if (c.amendFailure) fake.failNext("/v5/order/amend", *c.amendFailure);
        EXPECT_EQ(amend("0.02", id), ActionOutcome::done);
        fake.releaseHeld();  // answers with the size before the amend
        // The stale 0.05 in the held answer must not survive. Both the returned list and the
        // published list have to read 0.02.
        const Fetched<std::vector<OpenOrder>> polled = run(std::move(snapshot));

        ASSERT_TRUE(polled.answered);
        ASSERT_EQ(polled.value.size(), 1u);
        EXPECT_EQ(polled.value[0].qty, "0.02"_d);
        ASSERT_FALSE(orderLists.empty());
        ASSERT_EQ(orderLists.back().size(), 1u);
        EXPECT_EQ(orderLists.back()[0].qty, "0.02"_d) << "what the client publishes agrees";
        fake.clearFailures();
        fake.removeOrder(id);
    }
}

TEST_F(BybitEnforcementTest, AmendedSizeOutlivesAPushedRowFromBeforeIt) {
    // The stream and the amend's answer come on separate connections: a row the exchange pushed
    // before it carried the amend out may arrive after the answer. Stamped before the answer and
    // with the old size, it is passed over; a row stamped later (the user raised the order since)
    // or without a stamp is taken.
    struct Case {
        const char* name;
        std::int64_t stampFromAnswer;  // ms from the amend's answer; 0: no stamp
        const char* pushedQty;
        const char* expectedQty;
    };
    // stampFromAnswer is added to the amend's answer time, so 0 stamps the row exactly at the
    // answer. By these rows, only a stamp strictly before the answer is passed over, whatever size
    // it carries.
    const Case cases[] = {
        {"older row, old size", -1, "0.05", "0.02"},
        {"older row, the amended size", -1, "0.02", "0.02"},
        {"row stamped at the answer", 0, "0.04", "0.04"},
        {"later row, raised again", 5, "0.06", "0.06"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "p-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        ASSERT_EQ(amend("0.02", id), ActionOutcome::done);
        // answeredTimeMs is the fake's clock at the amend answer, the time row stamps are weighed
        // against.
        const std::int64_t answeredAt = fake.requestsTo("/v5/order/amend").back().answeredTimeMs;
        ASSERT_GT(answeredAt, 0);
        FakeBybit::Json row = orderRow(id, "BTCUSDT", c.pushedQty);
        row["updatedTime"] = std::to_string(answeredAt + c.stampFromAnswer);
        // applyOrderRows is the path pushed stream rows take into the client, fed here directly
        // since no stream runs.
        client->applyOrderRows({&row});
        ASSERT_TRUE(hasOrder(id));
        EXPECT_EQ(client->currentOrders().back().qty, Decimal::fromString(c.expectedQty));
        fake.removeOrder(id);
    }
}

TEST_F(BybitEnforcementTest, TheWatchForRowsFromBeforeAnAmendEndsWithTheFirstRowTaken) {
    fake.putOrder(orderRow("w-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    ASSERT_EQ(amend("0.02", "w-1"), ActionOutcome::done);
    const std::int64_t answeredAt = fake.requestsTo("/v5/order/amend").back().answeredTimeMs;
    FakeBybit::Json own = orderRow("w-1", "BTCUSDT", "0.02");  // the amend's own row
    own["updatedTime"] = std::to_string(answeredAt - 1);
    // Stamped before the answer but carrying the amended size, this row is taken, and taking it
    // ends the watch.
    client->applyOrderRows({&own});
    // From here on rows are taken in the order they come, as before any amend.
    FakeBybit::Json next = orderRow("w-1", "BTCUSDT", "0.07");
    // Stamped earlier still, this row would be passed over during the watch. Its 0.07 showing
    // through proves the watch is over.
    next["updatedTime"] = std::to_string(answeredAt - 2);
    client->applyOrderRows({&next});
    EXPECT_EQ(client->currentOrders().back().qty, "0.07"_d);
}

TEST_F(BybitEnforcementTest, AUnstampedPushedRowIsTakenAsItComes) {
    fake.putOrder(orderRow("u-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    ASSERT_EQ(amend("0.02", "u-1"), ActionOutcome::done);
    FakeBybit::Json row = orderRow("u-1", "BTCUSDT", "0.05");
    row.erase("updatedTime");
    client->applyOrderRows({&row});
    EXPECT_EQ(client->currentOrders().back().qty, "0.05"_d) << "nothing tells it is older";
}

TEST_F(BybitEnforcementTest, AmendOfAGoneOrderFailsAndForgetsIt) {
    fake.putOrder(orderRow("o-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    presetError();
    fake.removeOrder("o-1");
    // Unlike cancel, amending an order the exchange no longer has is a failure. The entry is still
    // forgotten, and lastError keeps the earlier value.
    EXPECT_EQ(amend("0.01", "o-1"), ActionOutcome::failed);
    EXPECT_FALSE(hasOrder("o-1"));
    EXPECT_EQ(client->lastError(), "earlier (retCode 10001)");
}

TEST_F(BybitEnforcementTest, UnansweredAmendIsSettledByTheFollowUpQuery) {
    struct Case {
        const char* name;
        FakeBybit::Failure failure;
        const char* qtyAtCheck;  // the exchange's quantity when the check looks; null: gone
        const char* statusAtCheck;
        ActionOutcome want;
        bool checkFails = false;
    };
    // Failures repeat three times to use up every attempt. applyThenDrop applies the first
    // attempt, and the next ten are dropped. The look-up then decides: 0.02 already at the
    // exchange means done, 0.05 standing, a gone order or a fill means failed, and a failed
    // look-up means unknown.
    const Case cases[] = {
        {"timeout, check fails", {.noAnswer = true}, "0.05", "New", ActionOutcome::unknown, true},
        {"server error, already amended", {.httpStatus = 500}, "0.02", "New", ActionOutcome::done},
        {"lost answer, applied", {.applyThenDrop = true}, nullptr, nullptr, ActionOutcome::done},
        {"timeout, not applied", {.noAnswer = true}, "0.05", "New", ActionOutcome::failed},
        {"timeout, order gone", {.noAnswer = true}, nullptr, "", ActionOutcome::failed},
        {"timeout, order filled", {.noAnswer = true}, "0.05", "Filled", ActionOutcome::failed},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "a-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        fake.failNext("/v5/order/amend", c.failure, c.failure.applyThenDrop ? 1 : 3);
        if (c.failure.applyThenDrop) {
            fake.failNext("/v5/order/amend", FakeBybit::Failure{.drop = true}, 10);
        } else {
            fake.removeOrder(id);
            if (c.qtyAtCheck) {
                auto row = orderRow(id, "BTCUSDT", c.qtyAtCheck, c.statusAtCheck);
                if (BybitMappers::isActiveStatus(c.statusAtCheck)) fake.putOrder(row);
                else fake.putHistoryOrder(row);
            }
        }
        if (c.checkFails) fake.failNext("/v5/order/realtime", FakeBybit::Failure{.httpStatus = 500}, 3);
        EXPECT_EQ(amend("0.02", id), c.want);
        EXPECT_FALSE(fake.requestsTo("/v5/order/realtime").empty());
        if (c.want == ActionOutcome::done) {
            EXPECT_FALSE(client->lastError());
        } else {
            // Failed and unknown outcomes report the amend's own failure text, not the look-up's.
            EXPECT_EQ(client->lastError(), c.failure.noAnswer ? "таймаут 10s" : "HTTP 500");
        }
        fake.removeOrder(id);
        fake.clearFailures();
    }
}

TEST_F(BybitEnforcementTest, LostAmendAnswerIsConfirmedNeverRepeatedBlindly) {
    // The exchange carries the amend out and the answer never arrives. Neither the HTTP layer nor
    // the client may send it again unchecked: the look-up finds the wanted quantity.
    struct Case {
        const char* name;
        FakeBybit::Failure failure;
        int times;
    };
    const Case cases[] = {
        {"connection closed once", {.applyThenDrop = true}, 1},
        {"connection closed on every attempt", {.applyThenDrop = true}, 10},
        {"answer slower than the time limit", {.hold = true}, 10},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "l-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        fake.clearRequests();
        fake.failNext("/v5/order/amend", c.failure, c.times);
        // The task is kept unawaited, so in the held case the clock can be moved while the request
        // waits.
        auto amending = client->amendOrderQty(Decimal::fromString("0.02"), id, "BTCUSDT");
        if (c.failure.hold) {
            // Applied at once, answered late: the client's limit runs out first.
            ASSERT_TRUE(spinUntil([&] { return fake.heldAnswers() == 1; }));
            // 10 s runs the client's time limit out while the fake still holds the applied answer.
            clock.advance(10s);
        }
        EXPECT_EQ(run(std::move(amending)), ActionOutcome::done);
        EXPECT_EQ(fake.findOrder(id)->at("qty"), "0.02");
        // One amend and one look-up: finding 0.02 settles it, so nothing is resent even where ten
        // repeats would have been dropped.
        EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), 1u);
        EXPECT_EQ(fake.requestsTo("/v5/order/realtime").size(), 1u);
        EXPECT_FALSE(client->lastError());
        // Releasing the held answer keeps it from spilling into the next case.
        fake.releaseHeld();
        fake.clearFailures();
        fake.removeOrder(id);
    }
}

TEST_F(BybitEnforcementTest, LostAmendAnswerNotCarriedOutIsSentAgainAfterTheCheck) {
    fake.putOrder(orderRow("r-1", "BTCUSDT", "0.05"));
    loadWithoutStream();
    fake.clearRequests();
    // drop loses the request before the exchange applies it, so the look-up finds 0.05 and the
    // client sends the amend once more.
    fake.failNext("/v5/order/amend", FakeBybit::Failure{.drop = true});
    EXPECT_EQ(amend("0.02", "r-1"), ActionOutcome::done);
    EXPECT_EQ(fake.findOrder("r-1")->at("qty"), "0.02");
    // One dropped, one looked up, one sent again and answered.
    EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), 2u);
    EXPECT_EQ(fake.requestsTo("/v5/order/realtime").size(), 1u);
}

TEST_F(BybitEnforcementTest, UnchangedAmendAnswerIsSettledByTheOrderItself) {
    const std::string unchanged =
        "The order remains unchanged as the parameters entered match the existing ones. (retCode 10001)";
    struct Case {
        const char* name;
        FakeBybit::Failure failure;
        const char* qtyAtCheck;
        bool checkFails;
        ActionOutcome want;
    };
    // Each not-modified reply, whatever its retCode, is settled by reading the order. A quantity
    // equal to the wanted 0.02 is done, a different one fails with the exchange's reason, and a
    // failed read is unknown. The first case injects nothing, with the exchange already at 0.02.
    const Case cases[] = {
        {"repeat of an applied amend", {}, "0.02", false, ActionOutcome::done},
        {"not modified, quantity differs",
         {.retCode = 10001, .retMsg = "The order remains unchanged as the parameters entered match the existing ones."},
         "0.05", false, ActionOutcome::failed},
        {"not modified, check fails", {.retCode = 34040, .retMsg = "Not modified"}, "0.05", true, ActionOutcome::unknown},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "u-" + std::to_string(++n);
        fake.putOrder(orderRow(id, "BTCUSDT", "0.05"));
        loadWithoutStream();
        // The exchange already holds the wanted quantity; the client's map does not know yet.
        fake.putOrder(orderRow(id, "BTCUSDT", c.qtyAtCheck));
        fake.clearRequests();
        // A zero retCode marks a case with no injected refusal.
        if (c.failure.retCode) fake.failNext("/v5/order/amend", c.failure);
        if (c.checkFails) fake.failNext("/v5/order/realtime", FakeBybit::Failure{.httpStatus = 500}, 3);
        EXPECT_EQ(amend("0.02", id), c.want);
        // The amend is not repeated in any case: one request, then the check.
        EXPECT_EQ(fake.requestsTo("/v5/order/amend").size(), 1u);
        EXPECT_FALSE(fake.requestsTo("/v5/order/realtime").empty());
        if (c.want == ActionOutcome::done) {
            EXPECT_FALSE(client->lastError());
        } else if (c.failure.retCode == 34040) {
            EXPECT_EQ(client->lastError(), "Not modified (retCode 34040)");
        } else {
            EXPECT_EQ(client->lastError(), unchanged);  // the exchange's own reason, not the check's
        }
        fake.clearFailures();
        fake.removeOrder(id);
    }
}

TEST_F(BybitEnforcementTest, ReduceSendsAReduceOnlyMarketOrderOnTheClosingSide) {
    // Buy or long, in any letter case, name a long position, and Sell or short a short one. The
    // order takes the other side.
    struct Case { const char* side; const char* orderSide; };
    const Case cases[] = {{"Buy", "Sell"}, {"long", "Sell"}, {"LONG", "Sell"}, {"Sell", "Buy"}, {"short", "Buy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        fake.putPosition(positionRow("BTCUSDT", 1, "Buy", "0.5"));
        loadWithoutStream();
        EXPECT_EQ(reduce(1, "0.1", c.side), ActionOutcome::done);
        const auto bodies = createBodies();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0]["side"], c.orderSide);
        clock.advance(61s);  // a new minute, so each case makes a fresh order
    }
    fake.clearRequests();
    fake.putPosition(positionRow("BTCUSDT", 1, "Buy", "0.5"));
    loadWithoutStream();
    EXPECT_EQ(reduce(1, "0.1", "Buy"), ActionOutcome::done);
    const auto sent = fake.requestsTo("/v5/order/create");
    ASSERT_EQ(sent.size(), 1u);
    const std::string linkId = createBodies()[0]["orderLinkId"];
    // The link id is 27 characters. It is read from the body, since it is built from the time and
    // the reduction, as reduceLinkId shows below.
    EXPECT_EQ(linkId.size(), 27u);
    // The whole body is compared as a string, so its key order and the reduceOnly and positionIdx
    // fields are fixed.
    EXPECT_EQ(sent[0].body, R"({"category":"linear","symbol":"BTCUSDT","side":"Sell","orderType":"Market","qty":"0.1","reduceOnly":true,"positionIdx":1,"orderLinkId":")" +
                                linkId + R"("})");
}

TEST_F(BybitEnforcementTest, ReduceLargerThanThePositionIsSentForItsSize) {
    fake.putPosition(positionRow("ETHUSDT", 0, "Sell", "2.5", "3000"));
    loadWithoutStream();
    // A cut of 4 on a 2.5 leg is sent as 2.5, the size the client holds, and the fake's leg
    // closes.
    EXPECT_EQ(reduce(0, "4", "Sell", "ETHUSDT"), ActionOutcome::done);
    ASSERT_EQ(createBodies().size(), 1u);
    EXPECT_EQ(createBodies()[0]["qty"], "2.5");
    EXPECT_EQ(createBodies()[0]["side"], "Buy");
    EXPECT_EQ(fake.positions()[0]["size"], "0");
}

TEST_F(BybitEnforcementTest, ZeroReductionIsRefusedWithoutARequest) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    EXPECT_EQ(reduce(0, "0", "Buy"), ActionOutcome::failed);
    EXPECT_TRUE(fake.requestsTo("/v5/order/create").empty());
}

TEST_F(BybitEnforcementTest, LostReduceAnswerConfirmedByThePositionCheck) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    // Every create is applied with its answer dropped. A resend would cut again, so only a check
    // can settle it.
    fake.failNext("/v5/order/create", FakeBybit::Failure{.applyThenDrop = true}, 10);
    EXPECT_EQ(reduce(0, "0.5", "Buy"), ActionOutcome::done);
    fake.clearFailures();
    EXPECT_FALSE(client->lastError());
    EXPECT_TRUE(client->currentPositions().empty());  // the check found the leg closed
    EXPECT_TRUE(positionLists.back().empty());
    const auto checks = fake.requestsTo("/v5/position/list");
    ASSERT_EQ(checks.size(), 1u);
    // The position check asks for this one symbol only.
    EXPECT_EQ(checks[0].rawQuery, "category=linear&symbol=BTCUSDT&limit=200");
    // The lost create was not sent again before the check.
    EXPECT_EQ(createBodies().size(), 1u);
}

TEST_F(BybitEnforcementTest, LostReduceAnswerWithTheLegOnlyPartlyCutFails) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    fake.failNext("/v5/order/create", FakeBybit::Failure{.noAnswer = true}, 3);
    // Every attempt times out unapplied. The leg is still 0.5, so the 0.2 cut did not happen and
    // the outcome is failed, with the timeout as the reason.
    EXPECT_EQ(reduce(0, "0.2", "Buy"), ActionOutcome::failed);
    EXPECT_EQ(client->lastError(), "таймаут 10s");
    EXPECT_EQ(client->currentPositions()[0].size, "0.5"_d);
}

TEST_F(BybitEnforcementTest, RepeatOfAnUnsettledReductionReusesItsIdAndDuplicateCountsAsDone) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    // Applied, but every answer lost; then the look-up by orderLinkId and the position check fail
    // too: the outcome is open.
    fake.failNext("/v5/order/create", FakeBybit::Failure{.applyThenDrop = true}, 1);
    fake.failNext("/v5/order/create", FakeBybit::Failure{.drop = true}, 10);
    fake.failNext("/v5/order/realtime", FakeBybit::Failure{.httpStatus = 503}, 3);
    fake.failNext("/v5/position/list", FakeBybit::Failure{.httpStatus = 503}, 3);
    // The first create is applied and repeats are dropped. With both checks failing as well,
    // nothing tells whether the cut happened.
    EXPECT_EQ(reduce(0, "0.2", "Buy"), ActionOutcome::unknown);
    EXPECT_TRUE(client->lastError().has_value());  // the lost request's own failure
    EXPECT_EQ(client->state(), ConnectionState::error);
    fake.clearFailures();
    // Keep the unsettled attempt's id to compare with the repeat.
    const std::string firstId = createBodies()[0]["orderLinkId"];

    clock.advance(30s);
    fake.clearRequests();
    EXPECT_EQ(reduce(0, "0.2", "Buy"), ActionOutcome::done);
    const auto bodies = createBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["orderLinkId"], firstId);
    // The reused id is answered with retCode 110072, and the client counts that duplicate as done.
    // The cut stays executed once.
    EXPECT_EQ(fake.requestsTo("/v5/order/create")[0].answeredRetCode, 110072);
    EXPECT_FALSE(client->lastError());
    EXPECT_EQ(fake.positions()[0]["size"], "0.3");  // executed once only
}

TEST_F(BybitEnforcementTest, LostReduceAnswerIsLookedUpByItsLinkIdBeforeAnyRepeat) {
    using Json = FakeBybit::Json;
    struct Case {
        const char* name;
        FakeBybit::Failure failure;  // what meets the first create
        bool closedOnlyInHistory;    // the live list has forgotten closed orders
        ActionOutcome want;
        std::size_t creates;         // creates that reached the exchange
        bool freshLinkId;            // the repeat carries an id of its own (else the same one)
        const char* sizeAfter;       // the leg at the exchange afterwards
        std::size_t lookups;         // 1: found in the live list; 2: the history asked as well
    };
    // creates counts requests that reached order/create. lookups is 1 when the live list answers
    // and 2 when the history is asked too. A repeat goes out only when the look-up shows nothing
    // executed: not found keeps the id, and an order ended with cumExecQty 0 gets a new one. A
    // partial fill then cancel counts as done with its 0.1 cut. A still-open order blocks any
    // repeat.
    const Case cases[] = {
        {"taken and filled", {.applyThenDrop = true}, false, ActionOutcome::done, 1, false, "0.3", 1},
        {"taken and filled, closed orders only in the history", {.applyThenDrop = true}, true, ActionOutcome::done, 1,
         false, "0.3", 2},
        {"taken, partly filled, then cancelled",
         {.placedAs = Json{{"orderStatus", "PartiallyFilledCanceled"}, {"cumExecQty", "0.1"}}}, true,
         ActionOutcome::done, 1, false, "0.4", 2},
        {"lost before the exchange took it", {.drop = true}, false, ActionOutcome::done, 2, false, "0.3", 2},
        {"timed out before the exchange took it", {.noAnswer = true}, false, ActionOutcome::done, 2, false, "0.3", 2},
        {"taken and cancelled with nothing filled",
         {.placedAs = Json{{"orderStatus", "Cancelled"}, {"cumExecQty", "0"}}}, false, ActionOutcome::done, 2, true,
         "0.3", 1},
        {"taken and rejected", {.placedAs = Json{{"orderStatus", "Rejected"}, {"cumExecQty", "0"}}}, true,
         ActionOutcome::done, 2, true, "0.3", 2},
        // Nothing executed yet and nothing refused: sending again could cut twice.
        {"taken and still open", {.placedAs = Json{{"orderStatus", "New"}, {"cumExecQty", "0"}}}, false,
         ActionOutcome::failed, 1, false, "0.5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.advance(61s);  // a new minute: each case starts an attempt of its own
        fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
        loadWithoutStream();
        // With this set, ended orders vanish from the live list, so the client has to ask the
        // history to find them.
        fake.closedOnlyInHistory = c.closedOnlyInHistory;
        fake.failNext("/v5/order/create", c.failure);
        EXPECT_EQ(reduce(0, "0.2", "Buy"), c.want);

        const auto bodies = createBodies();
        ASSERT_EQ(bodies.size(), c.creates);
        const std::string linkId = bodies[0]["orderLinkId"];
        if (c.creates == 2) {
            EXPECT_EQ(bodies[1]["orderLinkId"] != linkId, c.freshLinkId);
            EXPECT_EQ(bodies[1]["qty"], "0.2");
        }
        // Asked for by its link id, in the live list and then the history, before anything else.
        std::vector<std::size_t> lookups;
        // secondCreate starts past the end, so with a single create the ordering check below holds
        // trivially.
        std::size_t secondCreate = fake.requests().size();
        int createsSeen = 0;
        for (std::size_t i = 0; i < fake.requests().size(); ++i) {
            const auto& r = fake.requests()[i];
            if (r.path == "/v5/order/create" && ++createsSeen == 2) secondCreate = i;
            // Look-ups are recognised by their query, which names the first attempt's link id.
            if (r.rawQuery == "category=linear&symbol=BTCUSDT&orderLinkId=" + linkId) lookups.push_back(i);
        }
        ASSERT_FALSE(lookups.empty());
        EXPECT_EQ(fake.requests()[lookups[0]].path, "/v5/order/realtime");
        // Every look-up comes before the second create: the client looks before it resends.
        EXPECT_LT(lookups.back(), secondCreate);
        EXPECT_EQ(lookups.size(), c.lookups) << "the history is asked when the live list has nothing";
        if (lookups.size() == 2) {
            EXPECT_EQ(fake.requests()[lookups[1]].path, "/v5/order/history");
        }

        EXPECT_EQ(fake.positions()[0]["size"], c.sizeAfter);
        if (c.want == ActionOutcome::done) {
            EXPECT_FALSE(client->lastError());
        } else {
            EXPECT_TRUE(client->lastError()) << "the lost request's own failure";
        }
        fake.clearFailures();
        fake.closedOnlyInHistory = false;
    }
}

TEST_F(BybitEnforcementTest, RepeatAfterASettledReductionGetsANewId) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    EXPECT_EQ(reduce(0, "0.1", "Buy"), ActionOutcome::done);
    // After a settled reduction, a repeat 30 s later gets a new id, so the exchange takes it as a
    // new order and cuts again.
    clock.advance(30s);
    EXPECT_EQ(reduce(0, "0.1", "Buy"), ActionOutcome::done);
    const auto bodies = createBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_NE(bodies[0]["orderLinkId"], bodies[1]["orderLinkId"]);
    EXPECT_EQ(fake.positions()[0]["size"], "0.3");
    // The second id is the retry of the first within the window.
    const auto now = client->rest().nowMs();
    // reduceLinkId rebuilds the id from the current time, position index 0, the quantity, the
    // retry count 1 and the symbol, so ids are derived, not random.
    EXPECT_EQ(bodies[1]["orderLinkId"], BybitOrderIds::reduceLinkId(now, 0, "0.1"_d, 1, "BTCUSDT"));
}

TEST_F(BybitEnforcementTest, LostReduceAnswerForAnUnknownPositionIsUnknownWithoutACheck) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    client->rest().setCredentials(keys());  // the map was never filled
    fake.failNext("/v5/order/create", FakeBybit::Failure{.noAnswer = true}, 3);
    EXPECT_EQ(reduce(0, "0.1", "Buy"), ActionOutcome::unknown);
    // With no known position there is nothing to check the lost create against. The check is
    // skipped, not failed, and the outcome stays unknown.
    EXPECT_TRUE(fake.requestsTo("/v5/position/list").empty());
    EXPECT_EQ(client->lastError(), "таймаут 10s");
}

TEST_F(BybitEnforcementTest, ReduceRefusedOutrightFails) {
    fake.putPosition(positionRow("BTCUSDT", 0, "Buy", "0.5"));
    loadWithoutStream();
    // An explicit refusal is final: no position check, and lastError carries the exchange's
    // message with its code.
    fake.failNext("/v5/order/create", FakeBybit::Failure{.retCode = 110017, .retMsg = "reduce-only rule not satisfied"});
    EXPECT_EQ(reduce(0, "0.1", "Buy"), ActionOutcome::failed);
    EXPECT_EQ(client->lastError(), "reduce-only rule not satisfied (retCode 110017)");
    EXPECT_TRUE(fake.requestsTo("/v5/position/list").empty());
}

}  // namespace
}  // namespace veltrane
