// The rules behind the status bar, the update notice and the settings screen.
#include <QUrl>
#include <chrono>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "ui/l10n/texts.h"
#include "ui/screens/settings/language_choice.h"
#include "ui/screens/statusbar/protection_summary.h"
#include "ui/screens/statusbar/save_notice.h"
#include "ui/screens/statusbar/update_notice.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

using namespace std::chrono_literals;

// A fixed date, so every age in these tests is measured from a known moment.
const Timestamp kNow = Timestamp(std::chrono::sys_days(std::chrono::year(2026) / 3 / 14).time_since_epoch());

// Connected, a position limit, the exchange's last answer a second old: protected at kNow.
AccountView account(const char* id) {
    AccountView v;
    v.id = id;
    v.label = id;
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = Decimal::fromString("1000");
    v.lastSyncAt = kNow - 1s;
    return v;
}

// Works on a copy, replacing only the connection state and the last error.
AccountView withError(AccountView v, ConnectionState connection, std::optional<std::string> error) {
    v.connection = connection;
    v.lastError = std::move(error);
    return v;
}

}  // namespace

// Every account counts, connected or not: one that is not protected makes the line partial or
// "not working", naming how many are; an unsafe version makes running protection "unreliable".
TEST(ProtectionSummary, SumsUpAllAccountsInOneLine) {
    const L& en = lookupL("en");
    AccountView noKeys = account("k");
    // noKeys has no credentials and is disconnected, stale last answered three hours ago, and off
    // has its limits switched off.
    noKeys.hasCredentials = false;
    noKeys.connection = ConnectionState::disconnected;
    const AccountView connecting = withError(account("c"), ConnectionState::connecting, std::nullopt);
    const AccountView broken = withError(account("e"), ConnectionState::error, "timeout");
    AccountView stale = account("s");
    stale.lastSyncAt = kNow - 3h;
    AccountView off = account("o");
    off.limits.enabled = false;

    // One mix of accounts, whether the running version is unsupported, and the summary expected
    // back, compared as a whole.
    struct Case {
        const char* name;
        std::vector<AccountView> accounts;
        bool versionUnsupported;
        ProtectionSummary expected;
    };
    // The cases show the rules. No accounts is muted; any account in error makes the tone
    // negative, and otherwise a shortfall is a warning. When the one account is not protected, its
    // own reason is the text, and all protected is positive with a count. An unsupported version
    // turns a full line negative and unreliable, appends to a partial line, and changes nothing
    // when nobody protects. For example, p, broken and connecting give 1 of 3, negative, while
    // noKeys and connecting give 0 of 2 as a warning, since connecting is not failing.
    const std::vector<Case> cases = {
        {"no accounts", {}, false, {Tone::muted, false, en.statusNoAccounts(), false}},
        {"one protecting, one in error, one connecting",
         {account("p"), broken, connecting},
         false,
         {Tone::negative, false, "Protection is partial · 1 of 3", false}},
        {"one protecting, one never connected: partial, not on",
         {noKeys, account("p")},
         false,
         {Tone::warning, false, "Protection is partial · 1 of 2", false}},
        {"one protecting, one stale for hours", {account("p"), stale}, false,
         {Tone::warning, false, "Protection is partial · 1 of 2", false}},
        {"one protecting, one switched off", {account("p"), off}, false,
         {Tone::warning, false, "Protection is partial · 1 of 2", false}},
        {"errors and nobody protecting", {broken, connecting}, false,
         {Tone::negative, false, "Protection is not working · 0 of 2", false}},
        {"the one account in error", {broken}, false, {Tone::negative, false, en.statusProtectionFailed(), false}},
        {"nobody protecting, nobody failing", {noKeys, connecting}, false,
         {Tone::warning, false, "Protection is not working · 0 of 2", false}},
        {"the one account without keys says so", {noKeys}, false, {Tone::warning, false, en.protNoKeys(), false}},
        {"the one stale account says so", {stale}, false, {Tone::warning, false, en.text("protStale"), false}},
        {"two protecting", {account("p1"), account("p2")}, false,
         {Tone::positive, true, "Protection is on · 2 accounts", true}},
        {"two protecting under an unsafe version", {account("p1"), account("p2")}, true,
         {Tone::negative, false, en.statusProtectionUnreliable(), false}},
        {"partial under an unsafe version", {account("p1"), noKeys}, true,
         {Tone::negative, false, "Protection is partial · 1 of 2 · " + en.statusProtectionUnreliable(), false}},
        {"an unsafe version with nobody protecting adds nothing", {noKeys}, true,
         {Tone::warning, false, en.protNoKeys(), false}},
    };
    // Each case is traced by name, so a failure says which mix broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(protectionSummary(c.accounts, {kNow, c.versionUnsupported}, en), c.expected);
    }
    EXPECT_EQ(en.statusProtectionUnreliable(), "Protection may be unreliable — update the app");
    // The same line in another language.
    const L& de = lookupL("de");
    // The same three accounts in German must give the German catalogue's partial line, which
    // differs from the English one, so the catalogue passed in is the one used.
    EXPECT_EQ(protectionSummary({account("p"), broken, connecting}, {kNow}, de).text, de.statusProtectionPartial(1, 3));
    EXPECT_NE(de.statusProtectionPartial(1, 3), en.statusProtectionPartial(1, 3));
}

// The summary follows the moment it is shown for, with no new views: data turning stale makes
// it say so at once.
// Accounts held to exits still count as protected; the summary names the restriction beside it:
// the one account's chip, its label first among others, a count for more.
TEST(ProtectionSummary, NamesAccountsHeldToExits) {
    const L& en = lookupL("en");
    // An account held by a break that began ten minutes before kNow and ends at `end`.
    auto held = [](const char* id, Timestamp end) {
        AccountView v = account(id);
        day::Restriction r;
        r.reason = day::Reason::takeBreak;
        r.start = kNow - 10min;
        r.end = end;
        v.day.restriction = r;
        return v;
    };
    const ProtectionContext context{kNow, false};
    const Timestamp end = kNow + 1h;

    // Alone, the restriction text carries its end and the time left, one hour here, written as 1 h
    // 0 min.
    const ProtectionSummary alone = protectionSummary(std::vector<AccountView>{held("a", end)}, context, en);
    EXPECT_TRUE(alone.allProtected) << "restricted is protected";
    EXPECT_EQ(alone.tone, Tone::positive);
    EXPECT_TRUE(alone.restriction.startsWith(QStringLiteral("Restricted until "))) << alone.restriction.toStdString();
    EXPECT_TRUE(alone.restriction.endsWith(QStringLiteral(" · 1 h 0 min"))) << alone.restriction.toStdString();

    // Beside an unrestricted account, the held one's label leads the restriction text.
    const ProtectionSummary beside =
        protectionSummary(std::vector<AccountView>{account("free"), held("desk", end)}, context, en);
    EXPECT_TRUE(beside.restriction.startsWith(QStringLiteral("desk: Restricted until "))) << beside.restriction.toStdString();

    // Two held accounts are counted instead of named.
    const ProtectionSummary two = protectionSummary(std::vector<AccountView>{held("a", end), held("b", end)}, context, en);
    EXPECT_EQ(two.restriction, QStringLiteral("2 accounts restricted"));

    // Over at its end: nothing to name.
    EXPECT_EQ(protectionSummary(std::vector<AccountView>{held("a", end)}, ProtectionContext{end, false}, en).restriction,
              QString());
    // An account without a restriction gives an empty restriction text.
    EXPECT_EQ(protectionSummary(std::vector<AccountView>{account("a")}, context, en).restriction, QString());
}

TEST(ProtectionSummary, StatusSummaryFollowsTheContextItIsShown) {
    StatusSummary summary;
    const AccountView a = account("p1");
    const AccountView b = account("p2");
    summary.show({&a, &b}, {kNow});
    EXPECT_EQ(summary.tone(), Tone::positive);
    int changes = 0;
    QObject::connect(&summary, &StatusSummary::changed, [&changes] { ++changes; });
    // At kNow plus 20 s the last answer is 21 s old, so both accounts stop counting as protected
    // and the line turns to a warning. The changed signal fires only when the line differs, as the
    // call at 25 s shows.
    summary.show({&a, &b}, {kNow + 20s});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(summary.tone(), Tone::warning);
    EXPECT_EQ(summary.text(), "Protection is not working · 0 of 2");
    summary.show({&a, &b}, {kNow + 25s});
    EXPECT_EQ(changes, 1) << "the same line is not announced again";
}

TEST(LanguageChoice, SystemEntryNamesTheResolvedLanguage) {
    const QString same = lookupL("en").languageSystem();
    // The system entry adds the first supported language from the system list and reads forms such
    // as pt_BR.UTF-8. Swedish and Dutch are skipped, and with nothing supported it falls back to
    // English.
    EXPECT_EQ(systemLanguageEntry(same, {"de-DE", "en-US"}), same + " · Deutsch");
    EXPECT_EQ(systemLanguageEntry(same, {"sv-SE", "pt_BR.UTF-8"}), same + " · Português");
    EXPECT_EQ(systemLanguageEntry(same, {"sv-SE", "nl"}), same + " · English") << "none supported: English";
    EXPECT_EQ(systemLanguageEntry(same, {}), same + " · English");
}

TEST(LanguageChoice, MachineTranslatedFollowsTheStoredChoice) {
    struct Case {
        const char* stored;
        QStringList system;
        bool expected;
    };
    // With system, the first supported system language decides, so ru-RU before de gives false and
    // nl before ja gives true; an empty list means English. A stored code is matched exactly as
    // written, so unknown, upper-case or empty codes give false.
    const Case cases[] = {
        {"system", {"de-DE"}, true},  {"system", {"en-GB"}, false}, {"system", {"ru-RU", "de"}, false},
        {"system", {"nl", "ja"}, true}, {"system", {}, false},       {"en", {"de-DE"}, false},
        {"ru", {"de-DE"}, false},     {"de", {"en"}, true},         {"hi", {"en"}, true},
        {"xx", {"de-DE"}, false},     {"DE", {"en"}, false},        {"", {"de"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.system.join(',').toStdString());
        EXPECT_EQ(isMachineTranslatedChoice(QString::fromLatin1(c.stored), c.system), c.expected);
    }
}

TEST(UpdateNotice, OpensOnlyAWebDownloadPageAndOnlyWhenAsked) {
    std::vector<QUrl> opened;
    UpdateNotice notice("1.9.3", [&](const QUrl& url) { opened.push_back(url); });
    int dialogs = 0;
    QObject::connect(&notice, &UpdateNotice::dialogRequested, [&] { ++dialogs; });

    // With no update info, neither the dialog request nor the download page does anything, and the
    // prompt is None.
    notice.requestUpdate();
    notice.openDownloadPage();
    EXPECT_EQ(dialogs, 0) << "nothing to update to";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(notice.prompt(), UpdateNotice::None);

    notice.setInfo(AppUpdateInfo{"1.10.0", "https://example.org/get?v=1.10.0", "", {}});
    EXPECT_EQ(notice.prompt(), UpdateNotice::Available);
    // Asking for an update only emits dialogRequested; the page opens only through
    // openDownloadPage, with the address taken from the info.
    notice.requestUpdate();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(opened.empty()) << "asking for the dialog opens nothing by itself";
    notice.openDownloadPage();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl("https://example.org/get?v=1.10.0"));

    // None of these addresses opens, whether another scheme, https without a host or a relative
    // path; the count stays at the one page opened before.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "https://", "/relative",
                                "x-scheme-handler://run"}) {
        SCOPED_TRACE(refused);
        notice.setInfo(AppUpdateInfo{"2.0", refused, {}, {}});
        notice.openDownloadPage();
        EXPECT_EQ(opened.size(), 1u);
    }

    // With 1.9.4 in the third field, above the running 1.9.3, the prompt becomes Unsupported.
    notice.setInfo(AppUpdateInfo{"2.0", "https://example.org", "1.9.4", {}});
    EXPECT_EQ(notice.prompt(), UpdateNotice::Unsupported);
    // An empty running version offers nothing, and a blank one is stored trimmed to empty.
    notice.setRunningVersion("");
    EXPECT_EQ(notice.prompt(), UpdateNotice::None) << "unknown running version: nothing offered";
    notice.setRunningVersion("  ");
    EXPECT_EQ(notice.runningVersion(), "");
}

TEST(SaveNotice, ShowsForExactlyAsLongAsTheOutageInTheInterfaceLanguage) {
    const L& en = lookupL("en");
    const L& de = lookupL("de");
    auto health = std::make_unique<SaveHealth>();
    SaveNotice notice;
    int changes = 0;
    QObject::connect(&notice, &SaveNotice::changed, [&] { ++changes; });
    notice.follow(health.get());
    EXPECT_FALSE(notice.shown());
    EXPECT_TRUE(notice.text().isEmpty());

    // A failure shows the notice in words for its reason; a repeat of the same failure emits no
    // second change.
    health->failed(SaveFailure::diskFull, "No space left on device");
    EXPECT_TRUE(notice.shown());
    EXPECT_EQ(notice.text(), "Changes cannot be saved: the disk is full. They will be lost when the program exits.");
    health->failed(SaveFailure::diskFull, "again");
    EXPECT_EQ(changes, 1);

    // Switching language re-renders the current failure, and a new reason replaces the text in
    // that language.
    notice.setLanguage("de");
    EXPECT_EQ(notice.text(), de.saveFailedNotice(de.saveFailedDiskFull()));
    EXPECT_NE(notice.text(), en.saveFailedNotice(en.saveFailedDiskFull()));
    health->failed(SaveFailure::folderReadOnly, "Permission denied");
    EXPECT_EQ(notice.text(), de.saveFailedNotice(de.saveFailedFolderReadOnly()));

    // A successful save hides the notice and empties its text.
    health->saved();
    EXPECT_FALSE(notice.shown());
    EXPECT_TRUE(notice.text().isEmpty());

    // A store that goes away takes its outage with it.
    health->failed(SaveFailure::writeFailed, "x");
    ASSERT_TRUE(notice.shown());
    // Destroying the followed SaveHealth clears the notice it was showing.
    health.reset();
    EXPECT_FALSE(notice.shown());
}

TEST(SaveNotice, EachReasonHasItsOwnWordsInEveryLanguage) {
    const std::vector<SaveFailure> reasons = {SaveFailure::unreadableAtStart, SaveFailure::folderMissing,
                                              SaveFailure::folderReadOnly, SaveFailure::diskFull,
                                              SaveFailure::writeFailed};
    // For each of these sixteen catalogues, the five reasons must give filled-in texts, none of
    // them a bare key, and all five distinct.
    for (const QString code : {"en", "ru", "uk", "de", "es", "pt", "fr", "it", "tr", "pl", "zh", "ja", "ko", "vi", "id",
                               "hi"}) {
        SCOPED_TRACE(code.toStdString());
        const L& texts = lookupL(code);
        QStringList shown;
        for (SaveFailure reason : reasons) {
            const QString text = saveFailedText(texts, reason);
            EXPECT_FALSE(text.contains(u"%1")) << text.toStdString();
            EXPECT_FALSE(text.contains(u"saveFailed")) << "a text missing from the catalogue: " << text.toStdString();
            shown << text;
        }
        shown.removeDuplicates();
        EXPECT_EQ(shown.size(), static_cast<qsizetype>(reasons.size()));
    }
}

