// The status bar, the update notice and the settings screen, driven through the real QML
// offscreen: items are found by objectName, clicked with the mouse, and what the window shows
// is read back (texts, colours, pixels).
#include <chrono>
#include <functional>
#include <memory>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/quick_items.h"
#include "platform/autostart.h"
#include "platform/settings_store_impl.h"
#include "support/await_task.h"
#include "support/test_files.h"
#include "runtime/settings_notifier.h"
#include "support/fake_stores.h"
#include "ui/app/veltrane_app.h"
#include "ui/l10n/texts.h"
#include "ui/theme/app_theme.h"

using namespace veltrane;
using namespace veltrane::ui;

using veltrane::testing::waitFor;
using veltrane::testing::findItem;

namespace {

// A popup (dialog, drop-down list) is shown while it is open; an item while it and all its
// parents are visible.
bool shown(QObject* object) {
    // A missing object counts as not shown, so a failed lookup reads as hidden instead of crashing
    // the test.
    if (!object) return false;
    auto* item = qobject_cast<QQuickItem*>(object);
    // Popups are QObjects but not QQuickItems, so their "opened" property decides whether they
    // show.
    if (!item) return object->property("opened").toBool();
    // Walks from the item up to the root: one invisible or fully transparent ancestor hides
    // everything below it. Opacity 0 is checked as well because a faded-out item can keep visible
    // set to true.
    for (QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() == 0) return false;
    }
    return true;
}

// The moment the screens stand still at: the application's clock in every test here.
const Timestamp kNow = Timestamp(std::chrono::seconds(1'800'000'000));

// An account whose exchange answered a second before kNow.
AccountView account(const char* id, ConnectionState connection = ConnectionState::connected) {
    // Builds an account that counts as protecting: it has credentials, a nonzero position limit
    // and a last sync one second before kNow, so it stays fresh until a test moves the fixture's
    // clock forward.
    AccountView v;
    v.id = id;
    v.label = id;
    v.hasCredentials = true;
    v.connection = connection;
    v.limits.maxPositionValue = Decimal::fromString("1000");
    v.lastSyncAt = kNow - std::chrono::seconds(1);
    return v;
}

// Takes the view by value, so the caller's account is left as it was; the result is still
// connected but carries an error.
AccountView withErrorOf(AccountView v, const char* error) {
    v.lastError = error;
    return v;
}

// A one-unit position with notional 100; the update dialog tests only count these.
Position position(const char* symbol) {
    Position p;
    p.symbol = symbol;
    p.size = Decimal::fromString("1");
    p.notional = Decimal::fromString("100");
    return p;
}

// Each test calls start() once before any lookup. Members are destroyed in reverse order of
// declaration, so the window goes first, then the app and the engine, and the settings notifier
// and its store outlive the app that uses them.
class StatusScreens : public ::testing::Test {
protected:
    // Tests fill this with designated initializers. The defaults give no stored settings, an
    // English system language, an autostart hook that succeeds, and a 1200x800 window.
    struct Setup {
        const char* stored = nullptr;
        QStringList systemLanguages{QStringLiteral("en-US")};
        // Reports success by echoing the requested state; UnavailableAutostartCannotBeToggled
        // swaps in a hook that answers false.
        SettingsNotifier::AutostartHook autostart = [](bool on) -> QCoro::Task<bool> { co_return on; };
        QSize size{1200, 800};
        // The store the settings live in; the fixture's memory store when none.
        SettingsStore* over = nullptr;
    };

    // The clock the app reads through Options. Tests assign it and then call clockMoved so the
    // accounts are judged against the new time.
    Timestamp now = kNow;

    void start() { start(Setup()); }
    void start(Setup setup) {
        // Seeds the stored JSON into the fixture's memory store only, and before the notifier is
        // built, so the notifier reads it at construction; a store passed in over is not seeded.
        if (setup.stored) store.values[SettingsNotifier::kSettingsKey] = setup.stored;
        settings = std::make_unique<SettingsNotifier>(setup.over ? *setup.over : store, std::move(setup.autostart),
                                                      [](bool) -> QCoro::Task<void> { co_return; });
        // Prepares the engine before createWindow loads the window's QML on that same engine.
        VeltraneApp::prepareEngine(engine);
        // Opened URLs are recorded instead of launched. The clock lambda reads the member now on
        // every call, so later assignments to now take effect.
        VeltraneApp::Options options{setup.systemLanguages, false, [this](const QUrl& url) { opened.push_back(url); },
                                     [this] { return now; }};
        app = std::make_unique<VeltraneApp>(engine, *settings, nullptr, options);
        window.reset(VeltraneApp::createWindow(engine, app.get()));
        ASSERT_TRUE(window);
        // The window size matters to the layout tests, which check positions in scene coordinates.
        window->resize(setup.size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The status bar appearing marks that the QML has loaded, so no test queries items before
        // they exist.
        ASSERT_TRUE(waitFor([&] { return item("statusBar") != nullptr; }));
    }

    // Items of dialogs and popups live in the window's overlay, beside the content item.
    QQuickItem* item(const char* name) const {
        // Searches from the content item's parent so overlay children such as dialogs are found
        // too, and falls back to the content item when it has no parent.
        QQuickItem* root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        return findItem(root, QString::fromLatin1(name));
    }
    // An item, or a popup (which is not an item) by its objectName.
    QObject* object(const char* name) const {
        // Falls back to the window's QObject tree for popups, which findItem does not see because
        // they are not items.
        if (QQuickItem* found = item(name)) return found;
        return window->findChild<QObject*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const {
        QQuickItem* i = item(name);
        // A missing item yields a "<missing name>" placeholder, so a failed EXPECT_EQ prints what
        // was absent instead of dereferencing null.
        return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    QColor color(const char* name) const { return item(name)->property("color").value<QColor>(); }
    bool isShown(const char* name) const { return shown(object(name)); }

    // Lets the window draw one more frame, so layouts changed since the last one have settled.
    void nextFrame() {
        // The spy is attached before update() so a fast frame swap cannot be missed. The wait is
        // capped at one second, and a timeout is not treated as a failure.
        QSignalSpy drawn(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        drawn.wait(1000);
    }

    void click(const char* name) {
        // Draws a frame first so the item's geometry is current before its centre is mapped.
        nextFrame();
        QQuickItem* i = item(name);
        ASSERT_TRUE(i) << name;
        // Refusing hidden items keeps the click from landing on whatever else lies at those
        // coordinates.
        ASSERT_TRUE(shown(i)) << name << " is not shown";
        // Clicks the item's centre in scene coordinates. For example, a 100x40 item whose top-left
        // maps to (300, 500) is clicked at (350, 520).
        const QPoint at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    }

    void openSettings() {
        // Switches the section through the workspace model, not the settings button, which has its
        // own test.
        app->workspace()->setSection(WorkspaceSection::Settings);
        ASSERT_TRUE(waitFor([&] { return isShown("settingsScreen"); }));
    }

    void chooseLanguage(const QString& code) {
        QQuickItem* picker = item("languagePicker");
        ASSERT_TRUE(picker);
        click("languagePicker");
        // Waits until the combo box's popup is open, so the arrow keys go to its list.
        ASSERT_TRUE(waitFor([&] { return picker->property("popup").value<QObject*>()->property("opened").toBool(); }));
        int index = -1;
        QMetaObject::invokeMethod(picker, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, code));
        // Index 0 is the system entry and -1 means the code was not found, so a real language must
        // sit at 1 or later.
        ASSERT_GT(index, 0);
        // Choose it as a user does: highlight the entry and press Return.
        for (int step = 0; step < 40 && picker->property("highlightedIndex").toInt() != index; ++step) {
            QTest::keyClick(window.get(), index > picker->property("highlightedIndex").toInt() ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(picker->property("highlightedIndex").toInt(), index) << "the arrow keys walk the list";
        QTest::keyClick(window.get(), Qt::Key_Return);
    }

    // The theme held by the engine; colours read off the screen are compared against its roles.
    AppTheme* theme() { return VeltraneApp::themeOf(engine); }

    veltrane::testing::MemorySettingsStore store;
    std::unique_ptr<SettingsNotifier> settings;
    QQmlEngine engine;
    std::vector<QUrl> opened;
    std::unique_ptr<VeltraneApp> app;
    std::unique_ptr<QQuickWindow> window;
};

// Latest version 1.10.0 with an empty third field. With running 1.9.3 this shows only the update
// entry, while the "1.4" used elsewhere with running 1.3.0 shows the banner.
const AppUpdateInfo kUpdate{"1.10.0", "https://example.org/download", "", {}};

}  // namespace

TEST_F(StatusScreens, TheSummaryFollowsTheAccountsInItsColour) {
    start();
    // English texts; the other expectations are written out as literal English strings.
    const L& en = lookupL("en");
    EXPECT_EQ(text("statusSummary"), en.statusNoAccounts());
    EXPECT_EQ(color("statusSummary"), theme()->muted());

    // Only "p" is fresh, connected and error-free, so one of three accounts protects: the line
    // turns negative and the shield stays hollow.
    app->accounts()->apply({account("p"), withErrorOf(account("e"), "invalid key"), account("i", ConnectionState::disconnected)});
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == "Protection is partial · 1 of 3"; }));
    EXPECT_EQ(color("statusSummary"), theme()->negative());
    EXPECT_FALSE(item("statusShield")->property("filled").toBool());

    AccountView noKeys = account("k", ConnectionState::disconnected);
    noKeys.hasCredentials = false;
    // A keyless disconnected account and a connecting one give 0 of 2 in the warning colour. With
    // only the keyless account left, the line names the missing keys instead.
    app->accounts()->apply({noKeys, account("c", ConnectionState::connecting)});
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == "Protection is not working · 0 of 2"; }));
    EXPECT_EQ(color("statusSummary"), theme()->warning());
    app->accounts()->apply({noKeys});
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == en.protNoKeys(); }));

    // With every account protecting, the colour turns positive and the shield fills.
    app->accounts()->apply({account("p1"), account("p2")});
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == "Protection is on · 2 accounts"; }));
    EXPECT_EQ(color("statusSummary"), theme()->positive());
    EXPECT_TRUE(item("statusShield")->property("filled").toBool());

    // Under the unsupported-version banner running protection is not called on.
    app->update()->setRunningVersion("1.3.0");
    // Running 1.3.0 against "1.4" raises the unsupported banner. The summary then overrides the
    // healthy accounts, and clearing the info restores the earlier line.
    app->update()->setInfo(AppUpdateInfo{"1.6", "https://e.org", "1.4", {}});
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == en.statusProtectionUnreliable(); }));
    EXPECT_EQ(color("statusSummary"), theme()->negative());
    app->update()->setInfo(std::nullopt);
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == "Protection is on · 2 accounts"; }));

    // No new views: the clock alone turns both stale, and the line says so.
    now = kNow + std::chrono::seconds(20);
    // Each account's last sync is now 21 seconds old, and clockMoved makes the accounts
    // re-evaluate against the new time.
    app->accounts()->clockMoved();
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == "Protection is not working · 0 of 2"; }));
    EXPECT_EQ(color("statusSummary"), theme()->warning());
}

TEST_F(StatusScreens, TheUpdateEntryAndTheBannerShowOnlyForTheirPrompt) {
    start();
    UpdateNotice* update = app->update();
    struct Case {
        const char* running;
        AppUpdateInfo info;
        bool entry;
        bool banner;
    };
    // Equal versions show nothing. A newer version shows only the entry. Running below the third
    // field shows only the banner, not the entry. An empty running version shows neither, even
    // with a newer release and a third field.
    const Case cases[] = {
        {"1.2.0", {"1.2", "https://e.org", {}, {}}, false, false},
        {"1.9.3", {"1.10.0", "https://e.org", "", {}}, true, false},
        {"1.3.0", {"1.6", "https://e.org", "1.4", {}}, false, true},
        {"", {"1.10.0", "https://e.org", "1.4", {}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " vs " + c.info.latestVersion);
        update->setRunningVersion(c.running);
        update->setInfo(c.info);
        // A fixed 20 ms pause instead of waitFor, since several cases expect nothing to appear and
        // there is no condition to wait for.
        QTest::qWait(20);
        EXPECT_EQ(isShown("updateEntry"), c.entry);
        EXPECT_EQ(isShown("updateBanner"), c.banner);
        // A hidden banner has zero implicit height, so it takes no room in the layout.
        EXPECT_EQ(item("updateBanner")->implicitHeight() > 0, c.banner);
    }
    update->setRunningVersion("1.9.3");
    update->setInfo(kUpdate);
    ASSERT_TRUE(waitFor([&] { return isShown("updateEntry"); }));
    EXPECT_EQ(text("updateAvailableText"), "Version 1.10.0 is available");
    update->setRunningVersion("1.3.0");
    update->setInfo(AppUpdateInfo{"1.6", "https://e.org", "1.4", {}});
    ASSERT_TRUE(waitFor([&] { return isShown("updateBanner"); }));
    EXPECT_EQ(text("updateUnsupportedBody"), lookupL("en").updateUnsupportedBody("1.3.0"));
    update->setInfo(std::nullopt);
    // Clearing the info hides both the banner and the entry.
    ASSERT_TRUE(waitFor([&] { return !isShown("updateBanner") && !isShown("updateEntry"); }));
}

TEST_F(StatusScreens, TheUpdateDialogOpensTheDownloadPageOnlyWhenChosen) {
    start();
    app->update()->setRunningVersion("1.9.3");
    app->update()->setInfo(kUpdate);

    // No open positions, no notes: neither line; cancelling opens nothing.
    ASSERT_TRUE(waitFor([&] { return isShown("updateEntry"); }));
    // The entry's action opens the confirmation dialog; nothing reaches the URL hook until the
    // user chooses to open.
    click("updateAction");
    ASSERT_TRUE(waitFor([&] { return isShown("updateDialog"); }));
    EXPECT_FALSE(isShown("updatePositionsLine"));
    EXPECT_FALSE(isShown("updateNotesBlock"));
    click("updateCancel");
    ASSERT_TRUE(waitFor([&] { return !isShown("updateDialog"); }));
    // Cancelling did not call the open hook.
    EXPECT_TRUE(opened.empty());

    // Escape dismisses it: nothing opens either.
    click("updateAction");
    ASSERT_TRUE(waitFor([&] { return isShown("updateDialog"); }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !isShown("updateDialog"); }));
    EXPECT_TRUE(opened.empty());

    // Three open positions over two accounts, and notes: both lines; opening hands the address on.
    AccountView a = account("a");
    // Three positions over two accounts check that counts are summed across accounts and that the
    // plural wording is used.
    a.positions = {position("BTCUSDT"), position("ETHUSDT")};
    AccountView b = account("b");
    b.positions = {position("SOLUSDT")};
    app->accounts()->apply({a, b});
    AppUpdateInfo withNotes = kUpdate;
    withNotes.notes = "Faster reconnects";
    // Only the notes change here; the versions are the same, so the entry stays.
    app->update()->setInfo(withNotes);
    click("updateAction");
    ASSERT_TRUE(waitFor([&] { return isShown("updateDialog"); }));
    EXPECT_TRUE(isShown("updatePositionsLine"));
    EXPECT_EQ(text("updatePositionsText"), "You have 3 open positions right now.");
    EXPECT_TRUE(isShown("updateNotesBlock"));
    EXPECT_EQ(text("updateNotesText"), "Faster reconnects");
    click("updateOpen");
    ASSERT_TRUE(waitFor([&] { return !isShown("updateDialog"); }));
    // Exactly one URL was handed on: the download address from kUpdate.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front(), QUrl("https://example.org/download"));

    // The banner's action leads through the same dialog.
    app->update()->setRunningVersion("1.3.0");
    app->update()->setInfo(AppUpdateInfo{"1.6", "https://example.org/v16", "1.4", {}});
    // Down to account b alone, a single position, so the dialog must switch to the singular
    // wording.
    app->accounts()->apply({b});
    ASSERT_TRUE(waitFor([&] { return isShown("updateBanner"); }));
    EXPECT_FALSE(isShown("updateEntry"));
    click("updateBannerAction");
    ASSERT_TRUE(waitFor([&] { return isShown("updateDialog"); }));
    EXPECT_EQ(text("updatePositionsText"), "You have 1 open position right now.");
    // Showing the dialog did not open anything by itself; the count is still the one from before.
    EXPECT_EQ(opened.size(), 1u);
    click("updateOpen");
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }));
    // The dialog opens the address of the info that is current now, not the earlier one.
    EXPECT_EQ(opened.back(), QUrl("https://example.org/v16"));
}

TEST_F(StatusScreens, TheSettingsEntryIsHighlightedWhileTheSettingsShow) {
    start();
    QQuickItem* entry = item("settingsButton");
    ASSERT_TRUE(entry);
    // Not highlighted while the accounts section shows.
    EXPECT_FALSE(entry->property("highlighted").toBool());
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return isShown("settingsScreen"); }));
    EXPECT_TRUE(entry->property("highlighted").toBool());
    click("settingsButton");
    // The same button toggles between the two sections rather than only opening settings.
    ASSERT_TRUE(waitFor([&] { return !isShown("settingsScreen"); })) << "a second press returns to the accounts";
    EXPECT_FALSE(entry->property("highlighted").toBool());
}

TEST_F(StatusScreens, ChoosingDarkDarkensTheWholeWindowAtOnce) {
    // Starts from stored light settings, so the first grab shows a light window.
    start({.stored = R"({"locale":"en","themeMode":"light","minimizeToTray":true,"autostart":false})"});
    openSettings();
    // Spots of every part of the window, clear of any text: the sidebar's background, the
    // settings screen's background, a settings panel, the status bar.
    const auto spots = [&] {
        // Spots are recomputed after the switch because mapToScene reads the live positions. The
        // sidebar spot is two pixels in from the left edge, halfway down the window.
        const auto at = [&](const char* name, QPointF p) { return item(name)->mapToScene(p).toPoint(); };
        return std::vector<std::pair<const char*, QPoint>>{
            {"sidebar", QPoint(2, window->height() / 2)},
            {"settings screen", at("settingsScreen", QPointF(4, 4))},
            {"settings panel", at("settingsRow", QPointF(4, 4))},
            {"status bar", at("statusBar", QPointF(4, 30))},
        };
    };
    const QImage before = window->grabWindow();
    // qGray runs from 0 to 255, so above 180 counts as light here and below 80 as dark.
    for (const auto& [part, at] : spots()) EXPECT_GT(qGray(before.pixel(at)), 180) << part << " light before";

    click("themeDark");
    // Waits for the transition to start and then to finish, so the grab shows the final colours
    // and not a blend.
    ASSERT_TRUE(waitFor([&] { return theme()->animating(); }, 1000));
    ASSERT_TRUE(waitFor([&] { return !theme()->animating(); }, 2000));
    const QImage after = window->grabWindow();
    for (const auto& [part, at] : spots()) EXPECT_LT(qGray(after.pixel(at)), 80) << part << " dark after";
    // The window's own clear colour follows the theme as well, not only the QML items.
    EXPECT_EQ(window->color(), theme()->background());
    // The choice is persisted as dark, and only the dark option is checked.
    EXPECT_EQ(settings->view().themeMode, AppThemeMode::dark);
    EXPECT_TRUE(item("themeDark")->property("checked").toBool());
    EXPECT_FALSE(item("themeLight")->property("checked").toBool());
    EXPECT_FALSE(item("themeSystem")->property("checked").toBool());
}

TEST_F(StatusScreens, DeutschRerendersTheSettingsAndTheStatusBarAtOnce) {
    start({.stored = R"({"locale":"en","themeMode":"dark","minimizeToTray":true,"autostart":false})"});
    app->update()->setRunningVersion("1.9.3");
    app->update()->setInfo(kUpdate);
    app->accounts()->apply({account("p1"), account("p2")});
    openSettings();

    struct Shown {
        const char* item;
        std::function<QString(const L&)> expected;
    };
    // Each row pairs an item with how its text is built from a language table, so one list checks
    // English and then German. Section titles are expected upper-cased.
    const std::vector<Shown> texts = {
        {"settingsHeader", [](const L& l) { return l.settingsTitle(); }},  // the pane names the screen once
        {"appearanceTitle", [](const L& l) { return l.appearanceSection().toUpper(); }},
        {"languageLabel", [](const L& l) { return l.language(); }},
        {"themeLabel", [](const L& l) { return l.theme(); }},
        {"themeSystem", [](const L& l) { return l.themeSystem(); }},
        {"themeDark", [](const L& l) { return l.themeDark(); }},
        {"themeLight", [](const L& l) { return l.themeLight(); }},
        {"systemTitle", [](const L& l) { return l.systemSection().toUpper(); }},
        {"minimizeToTrayLabel", [](const L& l) { return l.minimizeToTray(); }},
        {"autostartLabel", [](const L& l) { return l.autoStart(); }},
        {"autostartHint", [](const L& l) { return l.autoStartHint(); }},
        {"statusSummary", [](const L& l) { return l.statusProtectionOn() + " · " + l.accountsCount(2); }},
        {"settingsButton", [](const L& l) { return l.settingsTitle(); }},
        {"updateAvailableText", [](const L& l) { return l.updateAvailable("1.10.0"); }},
        {"updateAction", [](const L& l) { return l.updateAction(); }},
    };
    for (const auto& s : texts) EXPECT_EQ(text(s.item), s.expected(lookupL("en"))) << s.item;
    // English carries no machine-translation note.
    EXPECT_FALSE(isShown("languageMachineNote"));

    chooseLanguage("de");
    ASSERT_TRUE(waitFor([&] { return app->language() == "de"; }));
    EXPECT_EQ(settings->view().locale, "de");
    for (const auto& s : texts) EXPECT_EQ(text(s.item), s.expected(lookupL("de"))) << s.item;
    // At least one text differs between the two tables, so the German pass cannot pass on English
    // strings.
    EXPECT_NE(lookupL("de").minimizeToTray(), lookupL("en").minimizeToTray());
    EXPECT_EQ(item("languagePicker")->property("displayText").toString(), "Deutsch");
    // The note appears once German is chosen.
    ASSERT_TRUE(waitFor([&] { return isShown("languageMachineNote"); })) << "German is machine-translated";
    EXPECT_EQ(text("languageMachineNote"), lookupL("de").languageMachineNote());
}

TEST_F(StatusScreens, SameAsSystemNamesTheResolvedLanguage) {
    // A stored "system" locale resolves against the listed system languages; with sv-SE first, the
    // display still names German.
    start({.stored = R"({"locale":"system","themeMode":"dark","minimizeToTray":true,"autostart":false})",
           .systemLanguages = {"sv-SE", "de-DE", "en-US"}});
    openSettings();
    const L& de = lookupL("de");
    QQuickItem* picker = item("languagePicker");
    // The system entry stays selected, and its display names the resolved language after it.
    EXPECT_EQ(picker->property("currentIndex").toInt(), 0);
    EXPECT_EQ(picker->property("displayText").toString(), de.languageSystem() + " · Deutsch");
    EXPECT_TRUE(isShown("languageMachineNote"));

    // The list: the system entry, then the sixteen languages by their own names, tagged.
    click("languagePicker");
    ASSERT_TRUE(waitFor([&] { return isShown("languageList"); }));
    QObject* popup = picker->property("popup").value<QObject*>();
    ASSERT_TRUE(popup);
    // One system entry plus sixteen languages.
    EXPECT_EQ(picker->property("count").toInt(), 17);
    // Escape closes the list so chooseLanguage can open it afresh.
    QTest::keyClick(window.get(), Qt::Key_Escape);

    chooseLanguage("en");
    ASSERT_TRUE(waitFor([&] { return app->language() == "en"; }));
    ASSERT_TRUE(waitFor([&] { return !isShown("languageMachineNote"); })) << "English is written by hand";
    chooseLanguage("ru");
    ASSERT_TRUE(waitFor([&] { return app->language() == "ru"; }));
    // A short pause before checking that the note stays hidden, since waitFor cannot wait for
    // something not to appear.
    QTest::qWait(30);
    EXPECT_FALSE(isShown("languageMachineNote")) << "so is Russian";
}

TEST_F(StatusScreens, UnavailableAutostartCannotBeToggled) {
    int asked = 0;
    // Counts the calls and reports failure, so the switch learns that autostart is unavailable.
    start({.autostart = [&asked](bool) -> QCoro::Task<bool> {
        ++asked;
        co_return false;
    }});
    openSettings();
    // The switch starts enabled; availability is only known once the hook has answered.
    EXPECT_TRUE(item("autostartSwitch")->isEnabled());
    click("autostartSwitch");
    // A false answer marks autostart as unavailable in the settings view.
    ASSERT_TRUE(waitFor([&] { return !settings->view().autostartAvailable; }));
    EXPECT_EQ(asked, 1);
    QQuickItem* toggle = item("autostartSwitch");
    ASSERT_TRUE(waitFor([&] { return !toggle->isEnabled(); }));
    // The stored state stays off because the hook refused.
    EXPECT_FALSE(toggle->property("checked").toBool()) << "shows the stored state, off";
    EXPECT_EQ(text("autostartHint"), lookupL("en").autoStartUnavailable());
    EXPECT_EQ(color("autostartHint"), theme()->warning());
    EXPECT_EQ(color("autostartLabel"), theme()->muted());

    click("autostartSwitch");
    // A fixed pause, since the check is that nothing happens.
    QTest::qWait(50);
    EXPECT_EQ(asked, 1) << "a disabled switch asks nothing";
    EXPECT_FALSE(toggle->property("checked").toBool());
}

TEST_F(StatusScreens, LaunchAtLoginWritesAndRemovesTheAutostartEntry) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Config directory inside the temporary home, so the real user configuration is never touched.
    const QString config = home.filePath("config");
    // Uses the real host but replaces its environment so that only XDG_CONFIG_HOME is set,
    // pointing into the temporary directory.
    SystemAutostartService::Host host = SystemAutostartService::Host::current();
    ASSERT_EQ(host.operatingSystem, "linux") << "this machine writes freedesktop entries";
    host.environment = [config](const char* name) -> std::optional<QString> {
        if (QByteArray(name) == "XDG_CONFIG_HOME") return config;
        return std::nullopt;
    };
    auto service = std::make_shared<SystemAutostartService>("org.example.Veltrane", "Veltrane", "/opt/veltrane/bin/veltrane",
                                                            home.path(), host);
    // The settings hook drives the real service, so the switch writes actual files.
    start({.autostart = [service](bool on) { return service->setEnabled(on); }});
    const QString entry = config + "/autostart/org.example.Veltrane.desktop";
    // The entry lives at XDG_CONFIG_HOME/autostart, named after the service's first argument with
    // a .desktop suffix.
    ASSERT_EQ(service->desktopEntryPath(), entry);
    openSettings();

    click("autostartSwitch");
    ASSERT_TRUE(waitFor([&] { return settings->view().autostart; }));
    ASSERT_TRUE(QFile::exists(entry));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The Exec line holds the quoted binary path given to the service.
    EXPECT_TRUE(file.readAll().contains("Exec=\"/opt/veltrane/bin/veltrane\""));
    EXPECT_TRUE(item("autostartSwitch")->property("checked").toBool());
    EXPECT_TRUE(settings->view().autostartAvailable);

    click("autostartSwitch");
    ASSERT_TRUE(waitFor([&] { return !settings->view().autostart; }));
    // Turning the switch off removes the file rather than leaving a disabled entry.
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(item("autostartSwitch")->property("checked").toBool());
}

TEST_F(StatusScreens, RowsPutTheirControlBelowTheTitleUnder460Wide) {
    start();
    openSettings();
    QQuickItem* row = item("settingsRow");
    ASSERT_TRUE(row);
    const auto placeFor = [&](int rowWidth) {
        // The window is resized by the row's error, up to four times with 30 ms to lay out between
        // tries. For example, a row 20 px too wide shrinks the window by 20 px.
        for (int attempt = 0; attempt < 4 && qRound(row->width()) != rowWidth; ++attempt) {
            window->resize(window->width() + rowWidth - qRound(row->width()), window->height());
            QTest::qWait(30);
        }
        EXPECT_EQ(qRound(row->width()), rowWidth);
        QQuickItem* title = item("languageLabel");
        QQuickItem* control = item("languagePicker");
        return std::pair{control->mapToItem(row, QPointF(0, 0)), title->mapToItem(row, QPointF(0, 0))};
    };
    const auto [wideControl, wideTitle] = placeFor(460);
    EXPECT_GT(wideControl.x(), wideTitle.x() + 100) << "beside the title, at the right";
    // When wide, the picker's right edge sits 16 px inside the row: 460 - 16 = 444.
    EXPECT_NEAR(wideControl.x() + item("languagePicker")->width(), 460 - 16, 1);
    const auto [narrowControl, narrowTitle] = placeFor(459);
    // One pixel narrower, the control drops below the title.
    EXPECT_EQ(narrowControl.x(), narrowTitle.x()) << "below the title, aligned left";
    EXPECT_GT(narrowControl.y(), narrowTitle.y() + 10);
    // When narrow, the picker is at most 260 px wide.
    EXPECT_LE(item("languagePicker")->width(), 260);
}

TEST_F(StatusScreens, TheSaveNoticeShowsWhileChangesCannotBeSavedAndGoesWithTheNextSave) {
    // A real settings file whose folder cannot be made: a regular file stands where it must be.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("data");
    // The store is opened while the path is still free, and then a plain file is written where the
    // folder must go.
    auto fileStore = veltrane::testing::awaitTask(FileSettingsStore::openAt(folder + "/settings.json"));
    veltrane::testing::writeBytes(folder, "not a folder");
    // The file store replaces the memory store, in a smaller 900x700 window.
    start({.size = {900, 700}, .over = fileStore.get()});
    app->accounts()->apply({account("p1"), account("p2")});
    QQuickItem* bar = item("statusBar");
    ASSERT_TRUE(bar);
    // Without a notice the bar is 38 px tall; this serves as the baseline.
    ASSERT_TRUE(waitFor([&] { return qRound(bar->height()) == 38; }));
    EXPECT_FALSE(isShown("saveNotice"));

    // The user changes the theme: the change cannot reach the disk.
    openSettings();
    click("themeLight");
    ASSERT_TRUE(waitFor([&] { return isShown("saveNotice"); }));
    const L& en = lookupL("en");
    // The notice wraps the folder-missing reason in the general failure text.
    EXPECT_EQ(text("saveNoticeText"), en.saveFailedNotice(en.saveFailedFolderMissing()));
    EXPECT_EQ(color("saveNoticeText"), theme()->negative());
    nextFrame();
    QQuickItem* notice = item("saveNotice");
    QQuickItem* noticeText = item("saveNoticeText");
    EXPECT_GT(bar->height(), 38) << "the notice takes a band of its own";
    // The text's bottom edge, mapped into the bar's coordinates, must not go past the height of
    // the notice band.
    EXPECT_LE(noticeText->mapToItem(bar, QPointF(0, noticeText->height())).y(), notice->height())
        << "the whole text fits in its band";
    EXPECT_FALSE(noticeText->property("truncated").toBool());
    EXPECT_TRUE(isShown("statusSummary")) << "the protection summary stays";
    EXPECT_EQ(text("statusSummary"), en.statusProtectionOn() + " · " + en.accountsCount(2));

    // Another language, another failed change: the same outage, in German now.
    chooseLanguage("de");
    ASSERT_TRUE(waitFor([&] { return app->language() == "de"; }));
    const L& de = lookupL("de");
    ASSERT_TRUE(waitFor([&] { return text("saveNoticeText") == de.saveFailedNotice(de.saveFailedFolderMissing()); }));
    EXPECT_TRUE(isShown("saveNotice"));

    // The folder can be made again: the next change is saved, with the earlier ones, and the
    // notice goes.
    ASSERT_TRUE(QFile::remove(folder));
    click("themeDark");
    ASSERT_TRUE(waitFor([&] { return !isShown("saveNotice"); }));
    ASSERT_TRUE(waitFor([&] { return qRound(bar->height()) == 38; }));
    // A fresh store reads what actually reached disk. It must hold the German locale from the
    // earlier failed change as well as the dark theme from the successful one.
    const auto reread = veltrane::testing::awaitTask(FileSettingsStore::openAt(folder + "/settings.json"));
    const auto stored = reread->getString(SettingsNotifier::kSettingsKey);
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find(R"("locale":"de")"), std::string::npos) << *stored;
    EXPECT_NE(stored->find(R"("themeMode":"dark")"), std::string::npos) << *stored;
}

