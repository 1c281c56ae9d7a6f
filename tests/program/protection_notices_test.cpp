// Desktop notices of what protection did, sent through the freedesktop notification service of
// the tests' private session bus (scripts/ctest-in-session.sh) to a fake that records them.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"
#include "program/fake_notification_service.h"
#include "program/protection_notices.h"
#include "support/await_task.h"
#include "ui/format/message_text.h"
#include "support/virtual_clock.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::FakeNotificationService;
using veltrane::testing::VirtualClock;

namespace {

// A positionReduced message for BTCUSDT. Its fields are what the notice body is rendered from, and
// the test checks only that the body starts with "Position BTCUSDT".
Message cut() {
    return Message(std::string(msg::positionReduced))
        .withText("symbol", "BTCUSDT")
        .withText("coin", "BTC")
        .withText("cause", "position")
        .withMoney("value", Decimal::fromString("1500"))
        .withMoney("positionLimit", Decimal::fromString("1000"))
        .withMoney("cutValue", Decimal::fromString("510"))
        .withQuantity("cut", Decimal::fromString("0.017"));
}

// An orderShrunk message whose only varying field is newQty, so a test can tell which order of a
// burst the body describes.
Message shrunk(const char* newQty) {
    return Message(std::string(msg::orderShrunk))
        .withText("symbol", "BTCUSDT")
        .withText("coin", "BTC")
        .withText("cause", "entry")
        .withMoney("value", Decimal::fromString("1500"))
        .withMoney("entryLimit", Decimal::fromString("1000"))
        .withMoney("newValue", Decimal::fromString("990"))
        .withQuantity("newQty", Decimal::fromString(newQty))
        .withQuantity("oldQty", Decimal::fromString("0.05"));
}

// Wraps a reason as the "failure" of a linkLost message.
Message lost(Message reason) { return Message(std::string(msg::linkLost)).withMessage("failure", std::move(reason)); }

// Joins the fake notification service on the private bus, a notifier that sends to it, and
// ProtectionNotices fed with one account's view. The three lambdas read enabled, inFront and
// language on every call, so a test can change them mid-test.
class ProtectionNoticesTest : public ::testing::Test {
protected:
    FakeNotificationService service;
    VirtualClock clock;
    FreedesktopNotifier notifier;
    bool enabled = true;
    bool inFront = false;
    QString language = QStringLiteral("en");
    // Declared after notifier and clock because it is built from them. The lambdas capture this,
    // so they read the fields at call time.
    ProtectionNotices notices{notifier, clock, {[this] { return enabled; }, [this] { return inFront; }, [this] { return language; }}};
    AccountView main;

    // The account is first shown with no events. Everything recorded later is new since that first
    // sight, and only such events may be announced.
    void SetUp() override {
        ASSERT_TRUE(service.start()) << "the tests' private session bus (run through scripts/ctest-in-session.sh)";
        main.id = "a";
        main.label = "Main desk";
        notices.update({main});
    }

    // New events go to the front, since the event list is newest first, and each one is stamped
    // with the virtual clock's current time. The whole view is then published again.
    void record(EnforcementKind kind, Message m, bool success = true) {
        main.events.insert(main.events.begin(),
                           EnforcementEvent{clock.now(), main.id, "BTCUSDT", kind, russianText(m), success, m});
        notices.update({main});
    }

    // Whether the fake holds exactly `count` notices once everything sent so far has arrived: a
    // marker notice sent after them over the same connection arrives after them.
    bool received(std::size_t count) {
        // A fresh number per call means a marker left over from an earlier call can never end this
        // wait.
        const QString marker = QStringLiteral("marker %1").arg(++_markers);
        notifier.notify(marker, {});
        const bool arrived = veltrane::testing::spinUntil(
            [&] { return !service.notices.empty() && service.notices.back().summary == marker; }, 5000ms);
        if (!arrived) return false;
        // The marker is removed so the count and the indices tests use cover real notices only.
        service.notices.pop_back();
        return service.notices.size() == count;
    }

private:
    int _markers = 0;

protected:
};

}  // namespace

// While the window is hidden, a cut gives one notice under the app name, and its summary names the
// account label. Once the window is in front, a later cut gives none, so the total stays 1.
TEST_F(ProtectionNoticesTest, ACutIsAnnouncedWhileTheWindowIsHiddenAndNotWhileItIsInFront) {
    record(EnforcementKind::positionReduced, cut());
    ASSERT_TRUE(received(1));
    EXPECT_EQ(service.notices[0].appName, "Veltrane");
    EXPECT_EQ(service.notices[0].summary, "Position cut on Main desk");
    EXPECT_TRUE(service.notices[0].body.startsWith("Position BTCUSDT")) << service.notices[0].body.toStdString();

    inFront = true;
    // The second cut gets its own time, 1 s after the first.
    clock.advance(1s);
    record(EnforcementKind::positionReduced, cut());
    EXPECT_TRUE(received(1)) << "the user is looking at the window";
}

// Two shrinks at once and a cancel 500 ms later form one burst. It is sent only once kBurst has
// passed, as one notice counting 3, with the newest order's quantity, 0.031, in its body.
TEST_F(ProtectionNoticesTest, OrdersOfOneBurstMakeOneNoticeCountingThem) {
    record(EnforcementKind::orderShrunk, shrunk("0.033"));
    record(EnforcementKind::orderShrunk, shrunk("0.032"));
    clock.advance(500ms);
    record(EnforcementKind::orderCancelled, shrunk("0.031"));
    // Until kBurst has passed, the burst is held back.
    EXPECT_TRUE(received(0)) << "the burst is still gathering";
    clock.advance(ProtectionNotices::kBurst);
    ASSERT_TRUE(received(1));
    EXPECT_EQ(service.notices[0].summary, "3 orders shrunk or cancelled on Main desk");
    EXPECT_TRUE(service.notices[0].body.contains("0.031")) << "the newest of them";

    // A later burst is a notice of its own; one order is named as one.
    clock.advance(1min);
    record(EnforcementKind::orderShrunk, shrunk("0.02"));
    clock.advance(ProtectionNotices::kBurst);
    ASSERT_TRUE(received(2));
    EXPECT_EQ(service.notices[1].summary, "Order shrunk or cancelled on Main desk");
}

// With the language set to German, each kind of event gets a German summary naming the account.
// Its body is exactly ui::messageText of the same message in that language.
TEST_F(ProtectionNoticesTest, TheLinkAndTheKeyAreNamedInTheInterfaceLanguage) {
    struct Case {
        const char* name;
        Message message;
        const char* summary;
    };
    const Message refused = Message(std::string(msg::connectFailed))
                                .withMessage("failure", Message(std::string(msg::exchangeKeyNotFound))
                                                            .withInteger("retCode", 10003)
                                                            .withText("text", "API key is invalid."));
    const std::vector<Case> cases = {
        {"lost", lost(Message(std::string(msg::exchangeTimeout)).withDuration("timeout", 10000)),
         "Schutz ausgefallen bei Main desk"},
        {"restored", Message(std::string(msg::linkRestored)).withDuration("downFor", 40000),
         "Schutz wieder aktiv bei Main desk"},
        {"a refused key", lost(refused), "API-Schlüssel abgelehnt bei Main desk"},
        {"outcome unknown",
         Message(std::string(msg::actionOutcomeUnknown)).withMessage("action", cut()).withMessage("reason", Message(std::string(msg::streamSilent))),
         "Ergebnis unbekannt bei Main desk"},

        // The day's loss nearing its limit, and the account held to exits and let go again.
        {"the day's loss at 80 %",
         Message(std::string(msg::dailyLossWarning)).withInteger("percent", 80).withMoney("today", Decimal::fromString("-400"))
             .withMoney("limit", Decimal::fromString("500")),
         "Tagesverlust nahe am Limit bei Main desk"},
        {"restricted",
         Message(std::string(msg::restrictionStarted)).withText("reason", "break").withInteger("until", 1'800'003'600'000),
         "Nur noch Schließen bei Main desk"},
        {"restriction ended", Message(std::string(msg::restrictionEnded)).withText("reason", "break"),
         "Sperre beendet bei Main desk"},
    };
    // Set after SetUp. The language lambda reads it when a notice is sent.
    language = QStringLiteral("de");
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is recorded a second after the last one, so each stands apart in time.
        clock.advance(1s);
        // Only actionOutcomeUnknown is recorded as outcomeUnknown, and everything else as error.
        // Success is true only for linkRestored.
        const EnforcementKind kind =
            c.message.code == msg::actionOutcomeUnknown ? EnforcementKind::outcomeUnknown : EnforcementKind::error;
        record(kind, c.message, c.message.code == msg::linkRestored);
        // Each case must add exactly one notice.
        ASSERT_TRUE(received(++sent));
        EXPECT_EQ(service.notices.back().summary, c.summary);
        EXPECT_EQ(service.notices.back().body, ui::messageText(c.message, language));
    }
}

// No notice is sent for an event the account already had when first seen, for a failed cut, or for
// a skipped order. With notices switched off, a new cut and a shrink stay silent even after
// kBurst.
TEST_F(ProtectionNoticesTest, NothingWhenSwitchedOffNorForHistoryOrOtherEvents) {
    // History the account had when it was first seen is never announced.
    AccountView other;
    other.id = "b";
    other.label = "Side";
    other.events.push_back(EnforcementEvent{clock.now() - 1h, "b", "BTCUSDT", EnforcementKind::positionReduced,
                                            russianText(cut()), true, cut()});
    // Account b is first seen in this update, with an event an hour old, so that event counts as
    // history.
    notices.update({main, other});
    // A failed cut and a skipped order are journal lines, not notices.
    record(EnforcementKind::positionReduced, cut(), false);
    record(EnforcementKind::limitHitNoAction, Message(std::string(msg::skipOrderNoPrice)).withText("orderId", "o").withText("symbol", "BTCUSDT"));
    EXPECT_TRUE(received(0));

    // Switched off: even events that would otherwise be announced give nothing.
    enabled = false;
    clock.advance(1s);
    record(EnforcementKind::positionReduced, cut());
    record(EnforcementKind::orderShrunk, shrunk("0.03"));
    clock.advance(ProtectionNotices::kBurst);
    EXPECT_TRUE(received(0));
}
