// Drives the real workspace QML offscreen over a recording registry: adding, selecting,
// renaming, removing and reordering accounts with the mouse and keyboard, the compact sidebar,
// the settings section and back, and a poll that must leave the screen alone.
#include <functional>
#include <memory>

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/quick_items.h"
#include "runtime/settings_notifier.h"
#include "support/fake_account_commands.h"
#include "support/fake_stores.h"
#include "ui/app/veltrane_app.h"
#include "ui/screens/card/account_card_model.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;

using veltrane::testing::waitFor;

namespace {

// Every visible item of that name under `root`, in tree order (popups live under the overlay).
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out) {
    // The descent does not stop at an item that fails the name or visibility test, so matches
    // deeper down are still found. Children are walked depth-first in childItems order, which
    // keeps `out` in tree order.
    if (!root) return;
    if (root->objectName() == name && root->isVisible()) out << root;
    for (QQuickItem* child : root->childItems()) collect(child, name, out);
}

// Builds a connected, credentialed, non-demo account with a position limit of 10000 and equity of
// 1000. The limit test relies on the field showing "10000".
AccountView account(const char* id, const char* label) {
    AccountView v;
    v.id = id;
    v.label = label;
    v.hasCredentials = true;
    v.isDemo = false;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = Decimal::fromString("10000");
    v.equity = Decimal::fromString("1000");
    return v;
}

class WorkspaceView : public ::testing::Test {
protected:
    // Order matters here. The notifier and engine setup come before the app. The fake gets its
    // accounts and its publish hook before the first apply. The window is built only once the
    // registry holds the accounts. publish sends every change the fake makes back through
    // app->accounts(), which is how an add, remove or reorder reaches the screen.
    void start(std::vector<AccountView> accounts, QSize size = {1200, 800}) {
        // Both coroutine callbacks finish at once: the first hands back the flag it was given, the
        // second does nothing.
        settings = std::make_unique<SettingsNotifier>(
            store, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
        VeltraneApp::prepareEngine(engine);
        app = std::make_unique<VeltraneApp>(engine, *settings, &commands,
                                            VeltraneApp::Options{{QStringLiteral("en-US")}, false});
        commands.accounts = std::move(accounts);
        commands.publish = [this](const std::vector<AccountView>& views) { app->accounts()->apply(views); };
        app->accounts()->apply(commands.accounts);
        window.reset(VeltraneApp::createWindow(engine, app.get()));
        ASSERT_TRUE(window);
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // An exposed window does not yet mean QML has built the workspace, so the wait goes on
        // until that item can be found.
        ASSERT_TRUE(waitFor([&] { return item("workspace") != nullptr; }));
    }

    QList<QQuickItem*> items(const char* name) const {
        QList<QQuickItem*> out;
        collect(window->contentItem(), QString::fromLatin1(name), out);
        return out;
    }
    // Returns the first visible match in tree order, or null when there is none. Tests that need
    // one of several use items() or row() instead.
    QQuickItem* item(const char* name) const {
        const auto all = items(name);
        return all.isEmpty() ? nullptr : all.front();
    }
    // Rows are told apart by their accountId property, not by their position, so the lookup still
    // works after a reorder or removal.
    QQuickItem* row(const char* accountId) const {
        for (QQuickItem* r : items("accountRow")) {
            if (r->property("accountId").toString() == QLatin1String(accountId)) return r;
        }
        return nullptr;
    }
    // Dialogs and menus are popups: objects beside the items, found by name under the workspace.
    bool popupOpen(const char* name) const {
        QQuickItem* workspace = item("workspace");
        // findChild searches all QObject descendants, so the popup need not be a direct child. No
        // workspace and no popup both read as closed.
        QObject* popup = workspace ? workspace->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
        return popup && popup->property("opened").toBool();
    }
    // Gives the centre in scene coordinates, which QTest takes as window coordinates. For example,
    // a 300×40 row at scene (10, 100) gives (160, 120).
    QPoint centre(QQuickItem* i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    void click(QQuickItem* i, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_TRUE(i);
        QTest::mouseClick(window.get(), button, {}, centre(i));
    }
    void typeText(const QString& text) {
        // Each character goes out as one key click of its Latin-1 code, so text outside Latin-1
        // cannot be typed this way.
        for (QChar c : text) QTest::keyClick(window.get(), c.toLatin1());
    }
    // The account of the card on screen ("" without one).
    QString shownAccount() const {
        QQuickItem* scroll = item("cardScroll");
        // The card comes from the scroll's card property, so an empty string means there is either
        // no scroll or no card in it.
        QObject* card = scroll ? scroll->property("card").value<QObject*>() : nullptr;
        return card ? card->property("accountId").toString() : QString();
    }
    AccountCardModel* cardOf(const char* accountId) const {
        // The card model is the listener the registry keeps for that id. qobject_cast yields null
        // if there is none or it is of another type.
        return qobject_cast<AccountCardModel*>(app->accounts()->listenerOf(QString::fromLatin1(accountId)));
    }
    // A fixed 50 ms wait, used where a test checks that something did not change and so has no
    // condition to wait on.
    void settle() { QTest::qWait(50); }

    // Members are destroyed in reverse order: window, app, engine, settings, commands, store. The
    // window goes before the app and engine it was built from, and commands.publish, which
    // captures this, is dropped last.
    veltrane::testing::MemorySettingsStore store;
    veltrane::testing::FakeAccountCommands commands;
    std::unique_ptr<SettingsNotifier> settings;
    QQmlEngine engine;
    std::unique_ptr<VeltraneApp> app;
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace

TEST_F(WorkspaceView, EmptyWorkspaceAddsAndShowsTheNewAccount) {
    start({});
    ASSERT_TRUE(item("emptyState"));
    EXPECT_TRUE(items("accountRow").isEmpty());
    EXPECT_EQ(item("cardScroll"), nullptr);
    // The first add comes from the empty state's own button. Once a row exists, the second add
    // comes from the sidebar button. Each new account becomes the shown one.
    click(item("emptyAddAccountButton"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("new-1"); }));
    // Exactly one command is recorded. The label "Bybit" is taken, so the next add expects "Bybit
    // 2".
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"add Bybit|Bybit"}));
    EXPECT_EQ(item("emptyState"), nullptr);
    click(item("addAccountButton"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("new-2"); }));
    EXPECT_EQ(commands.calls.back(), "add Bybit|Bybit 2");
}

TEST_F(WorkspaceView, ClickingARowSelectsItAndGivesItAFreshCard) {
    start({account("a", "Alpha"), account("b", "Beta")});
    EXPECT_EQ(shownAccount(), QStringLiteral("a"));
    // Kept for a pointer comparison: a different scroll item after the switch shows that b got a
    // card of its own.
    QQuickItem* firstCard = item("cardScroll");
    click(row("b"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("b"); }));
    EXPECT_NE(item("cardScroll"), firstCard) << "another account gets its own card";
    EXPECT_TRUE(row("b")->property("selected").toBool());
    EXPECT_FALSE(row("a")->property("selected").toBool());
    EXPECT_TRUE(commands.calls.empty()) << "a click selects and never reorders";
}

TEST_F(WorkspaceView, RenameThroughTheMenuSavesWithEnter) {
    start({account("a", "Alpha")});
    QQuickItem* menuButton = nullptr;
    // The loop leaves the last visible match in tree order; with one account there is only one.
    for (QQuickItem* b : items("accountMenuButton")) menuButton = b;
    click(menuButton);
    ASSERT_TRUE(waitFor([&] { return item("renameMenuItem") != nullptr; }));
    click(item("renameMenuItem"));
    ASSERT_TRUE(waitFor([&] { return item("renameField") && item("renameField")->hasActiveFocus(); }));
    QQuickItem* field = item("renameField");
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Alpha"));

    // The text is set directly instead of typed. Three spaces count as blank, so Save is disabled
    // and Enter leaves the dialog open.
    field->setProperty("text", QStringLiteral("   "));
    EXPECT_FALSE(item("renameSave")->isEnabled()) << "blank: Save disabled";
    QTest::keyClick(window.get(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(popupOpen("renameDialog")) << "Enter does nothing while the text is blank";

    // The field is cleared so the typed keys start from empty. " Desk", with its leading space,
    // already enables Save.
    field->setProperty("text", QString());
    typeText(QStringLiteral(" Desk"));
    EXPECT_TRUE(item("renameSave")->isEnabled());
    // " Desk" is five characters, so of the 60 x's only 35 are taken, stopping the field at 40.
    typeText(QString(60, QLatin1Char('x')));
    EXPECT_EQ(field->property("text").toString().size(), 40) << "typing beyond 40 is refused";
    // The surrounding spaces are trimmed before the command, so " Desk " is saved as "Desk".
    field->setProperty("text", QStringLiteral(" Desk "));
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !popupOpen("renameDialog"); }));
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"rename a|Desk"}));
}

TEST_F(WorkspaceView, RemoveOnlyOnConfirmationFromARightClickMenu) {
    start({account("a", "Alpha"), account("b", "Beta"), account("c", "Gamma")});
    // b is selected first so that removing c checks a removal of an account that is not shown.
    click(row("b"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("b"); }));

    // A right-click opens the row's context menu. Removal needs the menu item and then the
    // dialog's confirm.
    click(row("c"), Qt::RightButton);
    ASSERT_TRUE(waitFor([&] { return item("removeMenuItem") != nullptr; }));
    click(item("removeMenuItem"));
    ASSERT_TRUE(waitFor([&] { return item("removeConfirm") != nullptr; }));
    click(item("removeCancel"));
    ASSERT_TRUE(waitFor([&] { return !popupOpen("removeDialog"); }));
    EXPECT_TRUE(commands.calls.empty()) << "cancel removes nothing";

    click(row("c"), Qt::RightButton);
    ASSERT_TRUE(waitFor([&] { return item("removeMenuItem") != nullptr; }));
    click(item("removeMenuItem"));
    ASSERT_TRUE(waitFor([&] { return item("removeConfirm") != nullptr; }));
    click(item("removeConfirm"));
    // The row goes away only because the fake publishes the shorter list back through apply.
    ASSERT_TRUE(waitFor([&] { return row("c") == nullptr; }));
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"remove c"}));
    EXPECT_EQ(shownAccount(), QStringLiteral("b")) << "removing another account keeps the selection";

    click(row("b"), Qt::RightButton);
    ASSERT_TRUE(waitFor([&] { return item("removeMenuItem") != nullptr; }));
    click(item("removeMenuItem"));
    ASSERT_TRUE(waitFor([&] { return item("removeConfirm") != nullptr; }));
    click(item("removeConfirm"));
    // After c and b are removed only a is left, so "first remaining" means a here.
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("a"); }))
        << "removing the selected account shows the first remaining";
}

TEST_F(WorkspaceView, DraggingTheFirstRowBelowTheLastReorders) {
    start({account("a", "Alpha"), account("b", "Beta"), account("c", "Gamma")});
    QQuickItem* first = row("a");
    QQuickItem* last = row("c");
    const QPoint from = centre(first);
    // The target is 20 px below the last row's bottom edge, so the drop lands past c.
    const QPoint to = last->mapToScene(QPointF(last->width() / 2, last->height() + 20)).toPoint();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window.get(), from + QPoint(0, 8));  // within the threshold: not lifted yet
    EXPECT_FALSE(first->property("lifted").toBool());
    // Ten equal steps from the press point to the target; step 5, for example, is halfway. The row
    // must be lifted by the end of them.
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(window.get(), from + (to - from) * step / 10);
    EXPECT_TRUE(first->property("lifted").toBool());
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return !commands.calls.empty(); }));
    // a moved after c, and the command lists the whole new order.
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"reorder b,c,a"}));
    // The rows move only once the registry's new order comes back through publish.
    ASSERT_TRUE(waitFor([&] { return row("a")->y() > row("c")->y() && row("c")->y() > row("b")->y(); }))
        << "the registry's new order shows";
}

TEST_F(WorkspaceView, CompactBelow900) {
    // 899 is one below the 900 breakpoint. The label holds a double space, yet the initials are
    // "TD" and the wide row shows "trading desk one".
    start({account("a", "trading  desk one")}, {899, 700});
    // 64 px is the compact sidebar and 320 the full one.
    ASSERT_TRUE(waitFor([&] { return item("sidebar") && item("sidebar")->width() == 64; }))
        << "sidebar " << item("sidebar")->width() << " wide in a workspace " << item("workspace")->width();
    EXPECT_EQ(item("rowInitials")->property("text").toString(), QStringLiteral("TD"));
    // Exactly 900 already gives the full sidebar.
    window->resize(900, 700);
    ASSERT_TRUE(waitFor([&] { return item("sidebar")->width() == 320; }));
    EXPECT_EQ(item("rowInitials"), nullptr);
    EXPECT_EQ(item("rowLabel")->property("text").toString(), QStringLiteral("trading desk one"));
}

TEST_F(WorkspaceView, SettingsAndBackKeepTheCardItsScrollAndTheDraft) {
    AccountView a = account("a", "Alpha");
    // 21 events, a minute apart, going back from a fixed instant. That is one more than the card
    // lists ("20 of 21") and makes the card tall enough to scroll.
    for (int i = 0; i < 21; ++i) {
        a.events.push_back(EnforcementEvent{Timestamp(std::chrono::seconds(1'800'000'000 - i * 60)), "a", "BTCUSDT",
                                            EnforcementKind::orderShrunk, "event " + std::to_string(i), true});
    }
    // A 600 px high window, so the content can exceed the viewport by more than 200 px.
    start({a}, {1200, 600});
    ASSERT_EQ(item("eventsCount")->property("text").toString(), QStringLiteral("20 of 21"));
    EXPECT_EQ(items("eventRow").size(), 20);
    QQuickItem* card = item("cardScroll");
    // The wait lets layout finish first, so a contentY of 200 is a reachable offset.
    ASSERT_TRUE(waitFor([&] { return card->property("contentHeight").toDouble() > card->height() + 200; }));
    card->setProperty("contentY", 200);
    // The draft is expected to equal this value: an entry limit of 1234, with the cleared position
    // limit and every other field left at their defaults.
    RiskLimits draft;
    draft.maxEntryValue = Decimal::fromString("1234");
    ASSERT_TRUE(cardOf("a"));
    cardOf("a")->protection()->setPositionLimit(QString());
    cardOf("a")->protection()->setEntryLimit(QStringLiteral("1234"));

    click(item("settingsButton"));
    ASSERT_TRUE(waitFor([&] { return item("settingsSection") != nullptr; }));
    click(item("closeSettingsButton"));
    ASSERT_TRUE(waitFor([&] { return item("settingsSection") == nullptr && item("cardScroll") != nullptr; }));
    // The same item pointer shows the card was kept, not rebuilt, while settings was open.
    EXPECT_EQ(item("cardScroll"), card) << "the same card, not a new one";
    EXPECT_EQ(card->property("contentY").toDouble(), 200);
    ASSERT_TRUE(cardOf("a")->draft().has_value());
    EXPECT_EQ(*cardOf("a")->draft(), draft);
}

TEST_F(WorkspaceView, APollLeavesScrollMenusDialogsAndTypedTextAlone) {
    AccountView a = account("a", "Alpha");
    for (int i = 0; i < 21; ++i) {
        a.events.push_back(EnforcementEvent{Timestamp(std::chrono::seconds(1'800'000'000 - i * 60)), "a", "BTCUSDT",
                                            EnforcementKind::orderShrunk, "event " + std::to_string(i), true});
    }
    AccountView b = account("b", "Beta");
    start({a, b}, {1200, 600});
    QQuickItem* card = item("cardScroll");
    ASSERT_TRUE(waitFor([&] { return card->property("contentHeight").toDouble() > card->height() + 200; }));
    card->setProperty("contentY", 150);
    // The first event row is kept to check later that the card's rows were not recreated.
    QQuickItem* firstEvent = item("eventRow");

    // b's context menu is opened here and must survive the polls below.
    click(row("b"), Qt::RightButton);
    ASSERT_TRUE(waitFor([&] { return item("renameMenuItem") != nullptr; }));
    // A poll: the shown account unchanged, the other one with new equity.
    b.equity = Decimal::fromString("2000");
    // Applied twice, first with b's new equity and then as an identical snapshot, so both a
    // changed and an unchanged poll happen while the menu is open.
    app->accounts()->apply(std::vector<AccountView>{a, b});
    app->accounts()->apply(std::vector<AccountView>{a, b});
    settle();
    EXPECT_TRUE(popupOpen("accountMenu")) << "the menu stays open";
    click(item("renameMenuItem"));
    ASSERT_TRUE(waitFor([&] { return item("renameField") && item("renameField")->hasActiveFocus(); }));
    // The field is cleared before typing, so it holds only "Half typed", which the next poll must
    // not reset to b's label.
    item("renameField")->setProperty("text", QString());
    typeText(QStringLiteral("Half typed"));
    // A third poll with yet another equity, this time while the rename dialog is open.
    b.equity = Decimal::fromString("3000");
    app->accounts()->apply(std::vector<AccountView>{a, b});
    settle();
    EXPECT_TRUE(popupOpen("renameDialog"));
    ASSERT_TRUE(item("renameField"));
    EXPECT_EQ(item("renameField")->property("text").toString(), QStringLiteral("Half typed"));
    EXPECT_EQ(card->property("contentY").toDouble(), 150);
    EXPECT_EQ(item("cardScroll"), card);
    EXPECT_EQ(item("eventRow"), firstEvent) << "the rows of the card were not rebuilt";
}

// ---------------------------------------------------------------------------------------------
// The card of each account, handed down from the workspace.

namespace {

// Every object of the window that holds a property named `app`, by objectName: items (popups'
// contents live under the overlay) and the objects beside them.
QStringList holdersOfApp(QQuickWindow& window) {
    QSet<QObject*> all;
    // std::function lets the lambda call itself. Each item adds itself and all its QObject
    // descendants, since findChildren is recursive. It then recurses into its visual children,
    // which need not be its QObject children.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
        all.insert(i);
        for (QObject* o : i->findChildren<QObject*>()) all.insert(o);
        for (QQuickItem* child : i->childItems()) walk(child);
    };
    // The walk starts from the content item's parent when there is one, so items beside the
    // content item are included too.
    walk(window.contentItem()->parentItem() ? window.contentItem()->parentItem() : window.contentItem());
    // Objects held directly by the window are added as well, and the set drops duplicates.
    for (QObject* o : window.findChildren<QObject*>()) all.insert(o);
    QStringList out;
    for (QObject* o : all) {
        // indexOfProperty sees only properties declared on the type, so a dynamic property named
        // app is not counted.
        if (o->metaObject()->indexOfProperty("app") >= 0) out << o->objectName();
    }
    // Sorted so the result compares as a list whatever order the set yields. Objects sharing an
    // objectName each appear.
    out.sort();
    return out;
}

}  // namespace

TEST_F(WorkspaceView, BelowTheWorkspaceNothingHoldsTheApplicationAndTheCardIsTheAccountsOwn) {
    AccountView b = account("b", "Beta");
    // b is in error with a message, so its card shows the error note with Retry.
    b.connection = ConnectionState::error;
    b.lastError = "API key is invalid";
    start({account("a", "Alpha"), b});
    ASSERT_TRUE(item("cardScroll"));
    // Only these two top objects may declare app. Every section below them gets its model passed
    // down.
    EXPECT_EQ(holdersOfApp(*window), (QStringList{"appShell", "workspace"}));

    auto shownCard = [&] { return item("cardScroll")->property("card").value<QObject*>(); };
    EXPECT_EQ(shownCard(), cardOf("a"));
    click(row("b"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("b"); }));
    EXPECT_EQ(shownCard(), cardOf("b"));
    // The sections are given b's own editors, taken from b's card model.
    EXPECT_EQ(item("protectionSection")->property("editor").value<QObject*>(), cardOf("b")->protection());
    EXPECT_EQ(item("apiKeysSection")->property("editor").value<QObject*>(), cardOf("b")->keys());
    EXPECT_EQ(holdersOfApp(*window), (QStringList{"appShell", "workspace"}));

    // The error note's Retry reconnects the account shown.
    ASSERT_TRUE(waitFor([&] { return item("retryButton") != nullptr; }));
    click(item("retryButton"));
    ASSERT_TRUE(waitFor([&] { return !commands.calls.empty(); }));
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"reconnect b"}));
}

TEST_F(WorkspaceView, ALimitTypedButNotAppliedStaysWithItsAccountAcrossASwitch) {
    start({account("a", "Alpha"), account("b", "Beta")});
    auto fieldText = [&] { return item("positionLimitField")->property("text").toString(); };
    ASSERT_EQ(fieldText(), QStringLiteral("10000"));
    QQuickItem* field = item("positionLimitField");
    field->forceActiveFocus();
    ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
    // Five backspaces remove the five characters of "10000".
    for (int i = 0; i < 5; ++i) QTest::keyClick(window.get(), Qt::Key_Backspace);
    typeText(QStringLiteral("12000"));
    // The dirty line shows that an edit is typed but not applied.
    ASSERT_TRUE(waitFor([&] { return item("dirtyLine") != nullptr; }));
    ASSERT_TRUE(cardOf("a")->draft().has_value());
    EXPECT_EQ(cardOf("a")->draft()->maxPositionValue, Decimal::fromString("12000"));

    click(row("b"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("b"); }));
    // b's field shows its own applied limit, untouched by a's draft.
    EXPECT_EQ(fieldText(), QStringLiteral("10000"));
    EXPECT_EQ(item("dirtyLine"), nullptr) << "the other account has nothing unapplied";
    EXPECT_FALSE(cardOf("b")->draft().has_value());

    click(row("a"));
    ASSERT_TRUE(waitFor([&] { return shownAccount() == QLatin1String("a"); }));
    // Back on a, its draft reappears in the field.
    EXPECT_EQ(fieldText(), QStringLiteral("12000"));
    EXPECT_NE(item("dirtyLine"), nullptr);
    EXPECT_TRUE(commands.calls.empty()) << "nothing applied";
}

// The account menu's export: the dialog offers a file, Save writes the journal there; a file that
// cannot be written is said in the dialog, which stays open for another path.
TEST_F(WorkspaceView, ExportJournalWritesTheTypedFileAndSaysWhenItCannot) {
    AccountView a = account("a", "Alpha desk");
    for (int i = 0; i < 3; ++i) {
        a.events.push_back(EnforcementEvent{Timestamp(std::chrono::seconds(1'800'000'000 - i * 60)), "a", "BTCUSDT",
                                            EnforcementKind::orderShrunk, "event " + std::to_string(i), true});
    }
    start({a});
    click(item("accountMenuButton"));
    ASSERT_TRUE(waitFor([&] { return item("exportMenuItem") != nullptr; }));
    click(item("exportMenuItem"));
    ASSERT_TRUE(waitFor([&] { return popupOpen("exportDialog") && item("exportPathField"); }));
    QQuickItem* field = item("exportPathField");
    // The proposed name is built from the label with its space turned into '-'.
    EXPECT_TRUE(field->property("text").toString().contains(QStringLiteral("journal-Alpha-desk-")))
        << field->property("text").toString().toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fresh temporary directory has no "gone" subdirectory, so writing this path fails.
    const QString missing = dir.filePath(QStringLiteral("gone/journal.csv"));
    field->setProperty("text", missing);
    click(item("exportSave"));
    ASSERT_TRUE(waitFor([&] { return item("exportFailedText") != nullptr; })) << "a failed write is shown";
    const QString said = item("exportFailedText")->property("text").toString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The journal could not be written to "))) << said.toStdString();
    EXPECT_TRUE(said.contains(missing)) << said.toStdString();
    EXPECT_TRUE(popupOpen("exportDialog")) << "the dialog stays for another path";

    const QString good = dir.filePath(QStringLiteral("journal.csv"));
    field->setProperty("text", good);
    click(item("exportSave"));
    ASSERT_TRUE(waitFor([&] { return !popupOpen("exportDialog"); }));
    QFile written(good);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Lines end in CRLF: one header line plus three events gives four.
    EXPECT_EQ(written.readAll().count("\r\n"), 4) << "the header and the three events";
}

TEST_F(WorkspaceView, TheCardHeaderShowsTheWholeLabelWhenThereIsRoomAndElidesOnlyALongOne) {
    const char* const fitting[] = {"Bybit main", "Broken keys", "Main desk", "W"};
    for (const char* label : fitting) {
        SCOPED_TRACE(label);
        // Torn down in reverse order of construction so start can build a fresh settings, app and
        // window. The engine is reused.
        window.reset();
        app.reset();
        settings.reset();
        // 900 px is the narrowest width that keeps the full sidebar, as the compact test shows.
        start({account("a", label)}, {900, 700});
        QQuickItem* shown = item("cardLabel");
        ASSERT_TRUE(shown);
        // The test waits for the label text, then settles so the width is final before truncated
        // is read.
        ASSERT_TRUE(waitFor([&] { return shown->property("text").toString() == QLatin1String(label); }));
        settle();
        EXPECT_FALSE(shown->property("truncated").toBool()) << "width " << shown->width();
    }
    window.reset();
    app.reset();
    settings.reset();
    start({account("a", "An account label far too long to share one line with the equity beside it")}, {900, 700});
    ASSERT_TRUE(item("cardLabel"));
    settle();
    EXPECT_TRUE(item("cardLabel")->property("truncated").toBool()) << "a label wider than the card ends in …";
}
