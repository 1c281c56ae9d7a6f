// The rules behind the status bar, the update notice and the settings screen.
#include <QUrl>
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

AccountView account(const char* id) {
    AccountView v;
    v.id = id;
    v.label = id;
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = Decimal::fromString("1000");
    return v;
}

AccountView withError(AccountView v, ConnectionState connection, std::optional<std::string> error) {
    v.connection = connection;
    v.lastError = std::move(error);
    return v;
}

}  // namespace

TEST(ProtectionStatus, TheFirstTestThatHoldsDecidesStatusColourAndText) {
    const L& en = lookupL("en");
    AccountView noKeysAndOff = account("a");
    noKeysAndOff.hasCredentials = false;
    noKeysAndOff.limits.enabled = false;
    noKeysAndOff.connection = ConnectionState::disconnected;
    AccountView offNoLimits = account("b");
    offNoLimits.limits = RiskLimits{};
    offNoLimits.limits.enabled = false;
    AccountView zeroLimits = account("c");
    zeroLimits.limits.maxPositionValue = Decimal::fromString("0");
    zeroLimits.connection = ConnectionState::connecting;
    AccountView connecting = account("d");
    connecting.connection = ConnectionState::connecting;
    AccountView entryOnly = account("e");
    entryOnly.limits.maxPositionValue.reset();
    entryOnly.limits.maxEntryValue = Decimal::fromString("50");

    struct Case {
        const char* name;
        AccountView view;
        ProtectionStatus status;
        Tone tone;
        QString text;
    };
    const std::vector<Case> cases = {
        {"error state without text", withError(account("x"), ConnectionState::error, std::nullopt),
         ProtectionStatus::error, Tone::negative, en.protError()},
        {"empty last error counts as none", withError(account("x"), ConnectionState::error, ""), ProtectionStatus::error,
         Tone::negative, en.protError()},
        {"last error while connected", withError(account("x"), ConnectionState::connected, "invalid key"),
         ProtectionStatus::error, Tone::negative, en.errorPrefix("invalid key")},
        {"protecting", account("p"), ProtectionStatus::protecting, Tone::positive, en.protProtecting()},
        {"entry limit alone protects", entryOnly, ProtectionStatus::protecting, Tone::positive, en.protProtecting()},
        {"no keys before the switch", noKeysAndOff, ProtectionStatus::idle, Tone::muted, en.protNoKeys()},
        {"switch off before no limits", offNoLimits, ProtectionStatus::idle, Tone::muted, en.protSwitchOff()},
        {"zero limits before connecting", zeroLimits, ProtectionStatus::idle, Tone::muted, en.protNoLimits()},
        {"connecting", connecting, ProtectionStatus::idle, Tone::muted, en.protConnecting()},
        {"disconnected", withError(account("z"), ConnectionState::disconnected, std::nullopt), ProtectionStatus::idle,
         Tone::muted, en.protDisconnected()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProtectionStatusInfo p = protectionStatusOf(en, c.view);
        EXPECT_EQ(p.status, c.status);
        EXPECT_EQ(p.tone, c.tone);
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(ProtectionSummary, SumsUpAllAccountsInOneLine) {
    const L& en = lookupL("en");
    AccountView noKeys = account("k");
    noKeys.hasCredentials = false;
    noKeys.connection = ConnectionState::disconnected;
    const AccountView connecting = withError(account("c"), ConnectionState::connecting, std::nullopt);
    const AccountView broken = withError(account("e"), ConnectionState::error, "timeout");

    struct Case {
        const char* name;
        std::vector<AccountView> accounts;
        ProtectionSummary expected;
    };
    const std::vector<Case> cases = {
        {"no accounts", {}, {Tone::muted, false, en.statusNoAccounts()}},
        {"one protecting, one in error, one idle",
         {account("p"), broken, connecting},
         {Tone::negative, false, "Protection is partial · 1 of 3"}},
        {"errors and nobody protecting", {broken, connecting}, {Tone::negative, false, en.statusProtectionFailed()}},
        {"nobody protecting, first without keys", {noKeys, connecting}, {Tone::warning, false, en.protNoKeys()}},
        {"nobody protecting, first connecting", {connecting, noKeys}, {Tone::warning, false, en.protConnecting()}},
        {"two protecting", {account("p1"), account("p2")}, {Tone::positive, true, "Protection is on · 2 accounts"}},
        {"one protecting, one idle", {noKeys, account("p")}, {Tone::positive, true, "Protection is on · 1 account"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(protectionSummary(c.accounts, en), c.expected);
    }
    // The same line in another language.
    const L& de = lookupL("de");
    EXPECT_EQ(protectionSummary({account("p"), broken, connecting}, de).text, de.statusProtectionPartial(1, 3));
    EXPECT_NE(de.statusProtectionPartial(1, 3), en.statusProtectionPartial(1, 3));
}

TEST(LanguageChoice, SystemEntryNamesTheResolvedLanguage) {
    const QString same = lookupL("en").languageSystem();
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

    notice.requestUpdate();
    notice.openDownloadPage();
    EXPECT_EQ(dialogs, 0) << "nothing to update to";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(notice.prompt(), UpdateNotice::None);

    notice.setInfo(AppUpdateInfo{"1.10.0", "https://example.org/get?v=1.10.0", "", {}});
    EXPECT_EQ(notice.prompt(), UpdateNotice::Available);
    notice.requestUpdate();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(opened.empty()) << "asking for the dialog opens nothing by itself";
    notice.openDownloadPage();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl("https://example.org/get?v=1.10.0"));

    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "https://", "/relative",
                                "x-scheme-handler://run"}) {
        SCOPED_TRACE(refused);
        notice.setInfo(AppUpdateInfo{"2.0", refused, {}, {}});
        notice.openDownloadPage();
        EXPECT_EQ(opened.size(), 1u);
    }

    notice.setInfo(AppUpdateInfo{"2.0", "https://example.org", "1.9.4", {}});
    EXPECT_EQ(notice.prompt(), UpdateNotice::Unsupported);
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

    health->failed(SaveFailure::diskFull, "No space left on device");
    EXPECT_TRUE(notice.shown());
    EXPECT_EQ(notice.text(), "Changes cannot be saved: the disk is full. They will be lost when the program exits.");
    health->failed(SaveFailure::diskFull, "again");
    EXPECT_EQ(changes, 1);

    notice.setLanguage("de");
    EXPECT_EQ(notice.text(), de.saveFailedNotice(de.saveFailedDiskFull()));
    EXPECT_NE(notice.text(), en.saveFailedNotice(en.saveFailedDiskFull()));
    health->failed(SaveFailure::folderReadOnly, "Permission denied");
    EXPECT_EQ(notice.text(), de.saveFailedNotice(de.saveFailedFolderReadOnly()));

    health->saved();
    EXPECT_FALSE(notice.shown());
    EXPECT_TRUE(notice.text().isEmpty());

    // A store that goes away takes its outage with it.
    health->failed(SaveFailure::writeFailed, "x");
    ASSERT_TRUE(notice.shown());
    health.reset();
    EXPECT_FALSE(notice.shown());
}

TEST(SaveNotice, EachReasonHasItsOwnWordsInEveryLanguage) {
    const std::vector<SaveFailure> reasons = {SaveFailure::unreadableAtStart, SaveFailure::folderMissing,
                                              SaveFailure::folderReadOnly, SaveFailure::diskFull,
                                              SaveFailure::writeFailed};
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

