// The one protection state of an account, decided from its view and the clock, and what the
// surfaces make of it: the limit lines, the tables that cannot be read as current, and the moment
// the state turns by itself.
#include "ui/screens/card/protection_state.h"

#include "ui/format/message_text.h"

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "domain/messages/message_catalogue.h"
#include "ui/screens/card/day_display.h"
#include "ui/screens/card/limit_field_state.h"
#include "ui/theme/app_icons.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;
using namespace std::chrono_literals;

namespace {

Decimal d(const char* s) { return Decimal::fromString(s); }

const L& en() { return lookupL(QStringLiteral("en")); }

// The moment every case is judged at.
const Timestamp kNow = Timestamp(std::chrono::sys_days(std::chrono::year(2026) / 3 / 14).time_since_epoch());

// Connected, both limits on, the last answer two seconds old: protected.
AccountView protectingView() {
    // This is the baseline that every case changes in one way: keys, a live connection, both
    // limits above zero and a sync two seconds before kNow. Staleness comes 15 s after the sync,
    // so it falls at kNow + 13 s.
    AccountView v;
    v.id = "a";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = d("10000");
    v.limits.maxEntryValue = d("5000");
    v.lastSyncAt = kNow - 2s;
    return v;
}

Message keyNotFound() {
    Message m{std::string(msg::exchangeKeyNotFound)};
    // Carries the exchange's return code and text as data, so the error line can be rendered from
    // it in any language.
    m.withInteger("retCode", 10003).withText("text", "API key is invalid.");
    return m;
}

void refuseKey(AccountView& v) {
    // Only the data's code marks the key as refused; the connection error and the text alone would
    // read as failing.
    v.connection = ConnectionState::error;
    v.lastError = "API key is invalid (10003)";
    v.lastErrorData = keyNotFound();
}

// Held to exits until `end` (a break taken a little before kNow).
std::function<void(AccountView&)> restrictUntil(Timestamp end) {
    // Returns a change rather than applying one, so a case can restrict a view with any end.
    return [end](AccountView& v) {
        day::Restriction r;
        r.reason = day::Reason::takeBreak;
        r.start = kNow - 1min;
        r.end = end;
        v.day.restriction = r;
    };
}

// One row of the state table: how the view is changed, when and with which version flag it is
// judged, and the expected state, tone and text.
struct StateCase {
    const char* name;
    std::function<void(AccountView&)> change;
    Duration later = 0s;  // how long after kNow it is judged
    // Goes into ProtectionContext; when set, an otherwise protecting account reads as unreliable.
    bool versionUnsupported = false;
    ProtectionState state;
    Tone tone;
    QString text;
};

}  // namespace

// Each case changes the baseline in one way, or in several at once to show which state wins. For
// example, an error wins over missing keys and limits, the switch wins over stale data, and stale
// data wins over the version flag and over a restriction.
TEST(ProtectionState, EachViewAndMomentHasOneStateWithItsColourAndText) {
    const L& t = en();
    const std::vector<StateCase> cases = {
        {"protecting", [](AccountView&) {}, 0s, false, ProtectionState::protecting, Tone::positive, t.protProtecting()},
        {"an entry limit alone protects", [](AccountView& v) { v.limits.maxPositionValue.reset(); }, 0s, false,
         ProtectionState::protecting, Tone::positive, t.protProtecting()},
        {"an empty last error is no error", [](AccountView& v) { v.lastError = ""; }, 0s, false,
         ProtectionState::protecting, Tone::positive, t.protProtecting()},
        {"fresh at 14.9 s", [](AccountView&) {}, 12900ms, false, ProtectionState::protecting, Tone::positive,
         t.protProtecting()},

        // A recorded error outranks everything, keys and limits included, as it always did.
        {"last error while connected", [](AccountView& v) { v.lastError = "Request timed out"; }, 0s, false,
         ProtectionState::failing, Tone::negative, t.errorPrefix(QStringLiteral("Request timed out"))},
        {"connection in error without a message", [](AccountView& v) { v.connection = ConnectionState::error; }, 0s,
         false, ProtectionState::failing, Tone::negative, t.protError()},
        {"an error with no keys and no limits",
         [](AccountView& v) {
             // Keys are gone and limits are off as well, yet the recorded error still decides the
             // state.
             v.hasCredentials = false;
             v.limits.enabled = false;
             v.lastError = "boom";
         },
         0s, false, ProtectionState::failing, Tone::negative, t.errorPrefix(QStringLiteral("boom"))},
        {"the exchange refused the key", refuseKey, 0s, false, ProtectionState::blind, Tone::negative,
         // The error line is said in the interface language from its data, not the stored text.
         t.errorPrefix(messageText(keyNotFound(), t))},
        {"a refusal inside what was being done",
         [](AccountView& v) {
             // The refusal is nested as the failure of a connect attempt; it is still found, and
             // it yields blind, not failing.
             v.connection = ConnectionState::error;
             v.lastError = "Could not connect";
             v.lastErrorData = Message{std::string(msg::connectFailed)};
             v.lastErrorData->withMessage("failure", keyNotFound());
         },
         0s, false, ProtectionState::blind, Tone::negative,
         t.errorPrefix(messageText(Message{std::string(msg::connectFailed)}.withMessage("failure", keyNotFound()), t))},

        {"no keys", [](AccountView& v) { v.hasCredentials = false; v.connection = ConnectionState::disconnected; }, 0s,
         false, ProtectionState::noKeys, Tone::muted, t.protNoKeys()},
        {"no keys before the switch",
         [](AccountView& v) {
             // Missing keys win over the switch being off.
             v.hasCredentials = false;
             v.limits.enabled = false;
         },
         0s, false, ProtectionState::noKeys, Tone::muted, t.protNoKeys()},
        {"switch off", [](AccountView& v) { v.limits.enabled = false; }, 0s, false, ProtectionState::limitsOff,
         Tone::muted, t.protSwitchOff()},
        {"no limit above zero",
         [](AccountView& v) {
             // A zero position limit counts as no limit, and with the entry limit gone nothing
             // protects.
             v.limits.maxPositionValue = d("0");
             v.limits.maxEntryValue.reset();
         },
         0s, false, ProtectionState::limitsOff, Tone::muted, t.protNoLimits()},
        {"switch off outranks stale data", [](AccountView& v) { v.limits.enabled = false; }, 3h, false,
         ProtectionState::limitsOff, Tone::muted, t.protSwitchOff()},

        {"connecting, nothing seen yet",
         [](AccountView& v) {
             // With no sync ever there is nothing to go stale, so this reads as connecting. The
             // later reconnecting cases keep the baseline sync and turn stale once it is 20 s old.
             v.connection = ConnectionState::connecting;
             v.lastSyncAt.reset();
         },
         0s, false, ProtectionState::connecting, Tone::muted, t.protConnecting()},
        {"not connected, nothing seen yet",
         [](AccountView& v) {
             // Disconnected without data shares the connecting state but has its own text.
             v.connection = ConnectionState::disconnected;
             v.lastSyncAt.reset();
         },
         0s, false, ProtectionState::connecting, Tone::muted, t.protDisconnected()},
        {"reconnecting with data seen 5 s ago", [](AccountView& v) { v.connection = ConnectionState::connecting; }, 3s,
         false, ProtectionState::connecting, Tone::muted, t.protConnecting()},
        {"reconnecting with data seen 20 s ago", [](AccountView& v) { v.connection = ConnectionState::connecting; },
         18s, false, ProtectionState::stale, Tone::warning, t.text("protStale")},
        {"connected, no answer yet", [](AccountView& v) { v.lastSyncAt.reset(); }, 0s, false, ProtectionState::blind,
         Tone::warning, t.text("protBlind")},

        {"stale at exactly 15 s", [](AccountView&) {}, 13s, false, ProtectionState::stale, Tone::warning,
         t.text("protStale")},
        {"stale for three hours", [](AccountView&) {}, 3h, false, ProtectionState::stale, Tone::warning,
         t.text("protStale")},

        {"an unsafe version while protecting", [](AccountView&) {}, 0s, true, ProtectionState::unreliable,
         Tone::warning, t.text("protUnreliable")},
        {"an unsafe version does not hide staleness", [](AccountView&) {}, 1h, true, ProtectionState::stale,
         Tone::warning, t.text("protStale")},

        // Held to exits: protecting, and said so; a restriction never hides what is worse, and
        // one that ended is gone.
        {"restricted until the reset", restrictUntil(kNow + 5h), 0s, false, ProtectionState::restricted, Tone::warning,
         t.text("protRestricted")},
        {"restricted and stale", restrictUntil(kNow + 5h), 20s, false, ProtectionState::stale, Tone::warning,
         t.text("protStale")},
        {"restricted with the switch off", [](AccountView& v) { restrictUntil(kNow + 5h)(v); v.limits.enabled = false; },
         0s, false, ProtectionState::limitsOff, Tone::muted, t.protSwitchOff()},
        {"a restriction at its end is over", restrictUntil(kNow + 2s), 2s, false, ProtectionState::protecting,
         Tone::positive, t.protProtecting()},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh baseline per case, so one case's change never carries into the next.
        AccountView v = protectingView();
        c.change(v);
        // The moment judged is kNow plus the case's delay. With the sync at kNow − 2 s, 12900 ms
        // later the data is 14.9 s old and fresh; 13 s later it is exactly 15 s old and stale.
        const ProtectionContext context{kNow + c.later, c.versionUnsupported};
        const ProtectionStateInfo info = protectionStateInfo(t, v, context);
        EXPECT_EQ(info.state, c.state);
        EXPECT_EQ(info.tone, c.tone);
        EXPECT_EQ(info.text, c.text);
        // The state must match the one decided without a language table.
        EXPECT_EQ(protectionStateOf(v, context).state, c.state);
    }
    // The texts the table names by id are real texts, not the id shown as a fallback.
    for (const char* id : {"protStale", "protBlind", "protUnreliable", "protRestricted"}) EXPECT_NE(t.text(id), QString::fromLatin1(id));
}

// keyRefused looks only at the code of lastErrorData: no data, or a time-out, is no refusal, while
// each of the six key and login codes is.
TEST(ProtectionState, OnlyAnswersTheExchangeGaveAboutTheKeyCountAsARefusal) {
    AccountView v = protectingView();
    EXPECT_FALSE(keyRefused(v));
    v.lastErrorData = Message{std::string(msg::exchangeTimeout)};
    EXPECT_FALSE(keyRefused(v)) << "a time-out says nothing about the key";
    for (std::string_view code : {msg::exchangeKeyNotFound, msg::exchangeSecretMismatch, msg::exchangePermissionMissing,
                                  msg::exchangeIpNotAllowed, msg::exchangeKeyExpired, msg::streamLoginRefused}) {
        SCOPED_TRACE(std::string(code));
        v.lastErrorData = Message{std::string(code)};
        EXPECT_TRUE(keyRefused(v));
    }
}

// dataBlindReason gives no reason while the data is current, even with protection switched off,
// since the switch changes what is enforced, not whether the tables are live. Otherwise it names
// why, and a refused key is told apart from a plain failure.
TEST(ProtectionState, TablesAreHiddenUnlessTheDataIsLiveAndSayWhy) {
    const L& t = en();
    struct Case {
        const char* name;
        std::function<void(AccountView&)> change;
        Duration later;
        std::optional<QString> why;  // none: the tables show what they hold
    };
    const std::vector<Case> cases = {
        {"live", [](AccountView&) {}, 0s, std::nullopt},
        {"live with protection switched off: the data is still current",
         [](AccountView& v) { v.limits.enabled = false; }, 0s, std::nullopt},
        {"no keys", [](AccountView& v) { v.hasCredentials = false; }, 0s, t.text("protWhyNoKeys")},
        {"key refused", refuseKey, 0s, t.text("protWhyKeyRefused")},
        {"failing", [](AccountView& v) { v.lastError = "Request timed out"; }, 0s, t.text("protWhyFailing")},
        {"connecting", [](AccountView& v) { v.connection = ConnectionState::connecting; }, 0s,
         t.text("protWhyNotConnected")},
        {"blind", [](AccountView& v) { v.lastSyncAt.reset(); }, 0s, t.text("protWhyBlind")},
        {"stale", [](AccountView&) {}, 1h, t.text("protWhyStale")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountView v = protectingView();
        c.change(v);
        EXPECT_EQ(dataBlindReason(t, v, kNow + c.later), c.why);
    }
}

TEST(ProtectionState, ASetLimitSaysWhatStopsItUnlessTheAccountIsProtected) {
    const L& t = en();
    AccountView v = protectingView();
    // A protected account has nothing that stops its limits.
    EXPECT_EQ(limitStopText(t, v, {kNow}), std::nullopt);
    // An hour later the sync is stale, so the limit's line wraps the stale reason.
    EXPECT_EQ(limitStopText(t, v, {kNow + 1h}), t.limitNotEnforced(t.text("protWhyStale")));
    // The version flag gives its own sentence, not the wrapped form.
    EXPECT_EQ(limitStopText(t, v, {kNow, true}), t.text("limitUnreliable"));
    AccountView off = v;
    off.limits.enabled = false;
    EXPECT_EQ(limitStopText(t, off, {kNow}), t.limitNotEnforced(t.text("protWhySwitchOff")));
    AccountView refused = v;
    refuseKey(refused);
    // A refused key is named as such, though the view also carries a connection error.
    EXPECT_EQ(limitStopText(t, refused, {kNow}), t.limitNotEnforced(t.text("protWhyKeyRefused")));
    AccountView failing = v;
    failing.lastError = "Request timed out";
    EXPECT_EQ(limitStopText(t, failing, {kNow}), t.limitNotEnforced(t.text("protWhyFailing")));
    EXPECT_EQ(t.limitNotEnforced(QStringLiteral("x")), QStringLiteral("Not enforced — x"));
}

// limitLineOf ranks a missing amount first (the limit itself is off), then an unapplied change,
// then a stop text, then active. A disabled field keeps its icon and text but is muted.
TEST(ProtectionState, TheLimitLineIsActiveOnlyWhileNothingStopsTheLimit) {
    const QString stop = QStringLiteral("Not enforced — connection error");
    struct Case {
        const char* name;
        bool changed;
        bool amountSet;
        bool enabled;
        QString stop;
        // Icon, tone, text id and literal text; in each case one of the last two is empty.
        LimitLine expected;
    };
    const std::vector<Case> cases = {
        {"protected", false, true, true, {}, {AppIcons::shield(), Tone::positive, "limitActive", {}}},
        {"stopped", false, true, true, stop, {AppIcons::warning(), Tone::warning, {}, stop}},
        {"not applied wins over stopped", true, true, true, stop,
         {AppIcons::editNote(), Tone::warning, "limitsNotApplied", {}}},
        {"no amount: the limit is off, whatever stops the rest", false, false, true, stop,
         {AppIcons::shieldMoon(), Tone::muted, "limitDisabled", {}}},
        {"disabled field is muted", false, true, false, stop, {AppIcons::warning(), Tone::muted, {}, stop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(limitLineOf(c.changed, c.amountSet, c.enabled, c.stop), c.expected);
    }
}

TEST(ProtectionState, TheStateTurnsByItselfOnlyWhenFreshDataGoesStale) {
    const AccountView v = protectingView();
    // Fresh data turns stale 15 s after the sync at kNow − 2 s, hence kNow + 13 s.
    EXPECT_EQ(nextStateChange(v, kNow), kNow + 13s);
    EXPECT_EQ(nextStateChange(v, kNow + 13s), std::nullopt) << "already stale: only a new view changes it";
    AccountView never = v;
    never.lastSyncAt.reset();
    // Never synced, so nothing can go stale and no change is due.
    EXPECT_EQ(nextStateChange(never, kNow), std::nullopt);
}

// While restricted, the countdown ticks over on its minutes and the chip goes at the end, with no
// new view; each moment is the first at which the text shown differs.
TEST(ProtectionState, ARestrictionsCountdownTicksOnItsMinutesAndEndsOnTime) {
    AccountView v = protectingView();
    v.lastSyncAt.reset();  // nothing else to wait for
    // The restriction ends 5 h 12 min 30 s after kNow, so the countdown shows "5 h 12 min" for 30
    // more seconds.
    restrictUntil(kNow + 5h + 12min + 30s)(v);
    const L& t = en();
    auto shown = [&](Timestamp at) { return restrictionShownOf(t, v, at); };
    const Timestamp tick = *nextStateChange(v, kNow);
    // At kNow + 30 s exactly 5 h 12 min remain and the text still reads 5 h 12 min. One
    // millisecond later it drops to 5 h 11 min, so the next change is that millisecond.
    EXPECT_EQ(tick, kNow + 30s + 1ms);
    ASSERT_TRUE(shown(tick - 1ms) && shown(tick));
    EXPECT_TRUE(shown(tick - 1ms)->chip.endsWith(QStringLiteral("5 h 12 min")));
    EXPECT_TRUE(shown(tick)->chip.endsWith(QStringLiteral("5 h 11 min")));

    // The last minute, then the end itself.
    const Timestamp end = v.day.restriction->end;
    // At end − 61 s the text reads "1 min"; it turns to "under 1 min" one millisecond after 60 s
    // remain.
    EXPECT_EQ(nextStateChange(v, end - 61s), end - 1min + 1ms);
    // Already under a minute, the only change left is the chip vanishing at the end.
    EXPECT_EQ(nextStateChange(v, end - 59s), end);
    EXPECT_FALSE(shown(end).has_value());
    EXPECT_EQ(nextStateChange(v, end), std::nullopt) << "over: only a new view changes it";

    // Fresh data turning stale comes first when it is sooner.
    v.lastSyncAt = kNow - 2s;
    // The stale moment at kNow + 13 s comes before the countdown's kNow + 30 s + 1 ms, so it is
    // the one returned.
    EXPECT_EQ(nextStateChange(v, kNow), kNow + 13s);
}
