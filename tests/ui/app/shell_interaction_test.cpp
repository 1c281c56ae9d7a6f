// Drives the real QML of the shell offscreen: finds items by objectName, clicks them with the
// mouse and checks what the screen shows afterwards.
#include <memory>

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "support/quick_items.h"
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

// Builds the whole app on a QQmlEngine and shows its window; a test calls start first, then looks
// items up by objectName and clicks them.
class Shell : public ::testing::Test {
protected:
    // The store is seeded first so SettingsNotifier reads the stored JSON when constructed, and
    // prepareEngine runs before createWindow loads the QML. The final wait polls until the
    // workspace item exists, so tests begin on a built scene.
    void start(const char* stored = nullptr) {
        if (stored) store.values[SettingsNotifier::kSettingsKey] = stored;
        settings = std::make_unique<SettingsNotifier>(
            store, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
        VeltraneApp::prepareEngine(engine);
        app = std::make_unique<VeltraneApp>(engine, *settings, nullptr,
                                            VeltraneApp::Options{{QStringLiteral("en-US")}, false});
        // reset hands the created window to the unique_ptr, which deletes it; the assertion stops
        // start if no window came back.
        window.reset(VeltraneApp::createWindow(engine, app.get()));
        ASSERT_TRUE(window);
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(waitFor([&] { return item("workspace") != nullptr; }));
    }

    // Searches the scene below contentItem by objectName; null when no item has that name.
    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), QString::fromLatin1(name)); }

    // A missing item yields a <missing name> marker instead of a null dereference, so a failed
    // comparison prints which item was not found.
    QString text(const char* name) const {
        QQuickItem* i = item(name);
        return i ? i->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    // Clicks the centre of the item, mapped into scene coordinates, as a real mouse would. A fatal
    // assertion in this helper only leaves the helper, so the calling test keeps running after a
    // failed click.
    void click(const char* name) {
        QQuickItem* i = item(name);
        ASSERT_TRUE(i) << name;
        ASSERT_TRUE(i->isVisible()) << name;
        const QPoint at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    }

    // True only when the section exists and is visible; a hidden section and one not yet created
    // both read false.
    bool settingsShown() const {
        QQuickItem* s = item("settingsSection");
        return s && s->isVisible();
    }

    // Members are destroyed in reverse order: the window goes before the app and engine it uses,
    // and the notifier before the store it reads.
    veltrane::testing::MemorySettingsStore store;
    std::unique_ptr<SettingsNotifier> settings;
    QQmlEngine engine;
    std::unique_ptr<VeltraneApp> app;
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace

TEST_F(Shell, TheSettingsEntryOpensAndClosesTheSettingsSection) {
    start();
    EXPECT_FALSE(settingsShown());
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return settingsShown(); }));
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return !settingsShown(); })) << "pressed twice: back to the accounts";
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return settingsShown(); }));
    // The close button is a second way out of the section, besides pressing the settings button
    // again.
    click("closeSettingsButton");
    ASSERT_TRUE(waitFor([&] { return !settingsShown(); }));
}

TEST_F(Shell, ALanguageChangeRerendersEveryVisibleTextAtOnce) {
    // The stored JSON fixes English and the dark theme, so the first pass compares against the
    // English catalogue.
    start(R"({"locale":"en","themeMode":"dark","minimizeToTray":true,"autostart":false,"notifyProtection":true})");
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return settingsShown(); }));

    // Pairs an objectName with how its text is built from a catalogue, so one table checks
    // English, Russian and Hindi in turn.
    struct Shown {
        const char* item;
        std::function<QString(const L&)> expected;
    };
    const std::vector<Shown> shown = {
        {"settingsHeader", [](const L& l) { return l.settingsTitle(); }},
        {"appearanceTitle", [](const L& l) { return l.appearanceSection().toUpper(); }},
        {"languageLabel", [](const L& l) { return l.language(); }},
        {"themeLabel", [](const L& l) { return l.theme(); }},
        {"themeSystem", [](const L& l) { return l.themeSystem(); }},
        {"themeDark", [](const L& l) { return l.themeDark(); }},
        {"themeLight", [](const L& l) { return l.themeLight(); }},
        {"statusSummary", [](const L& l) { return l.statusNoAccounts(); }},
    };
    for (const auto& s : shown) EXPECT_EQ(text(s.item), s.expected(lookupL("en"))) << s.item;

    // Choose Russian in the language picker, as a user does.
    QQuickItem* picker = item("languagePicker");
    ASSERT_TRUE(picker);
    int index = -1;
    // indexOfValue finds ru among the picker's values; index 0 is the system entry, so a real
    // language must sit above it.
    QMetaObject::invokeMethod(picker, "indexOfValue", Q_RETURN_ARG(int, index), Q_ARG(QVariant, QVariant("ru")));
    ASSERT_GT(index, 0);
    // Setting currentIndex alone does not emit activated, which the control raises on a user's
    // choice; the test invokes it so the picker's handler runs as after a click.
    picker->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, index));

    // The change reaches the app asynchronously, so the test waits for it before reading the
    // stored locale and the texts.
    ASSERT_TRUE(waitFor([&] { return app->language() == "ru"; }));
    EXPECT_EQ(settings->view().locale, "ru");
    EXPECT_TRUE(settingsShown()) << "the section stays open";
    for (const auto& s : shown) EXPECT_EQ(text(s.item), s.expected(lookupL("ru"))) << s.item;
    // Without this check the loop above could pass trivially, if Russian and English had the same
    // title.
    EXPECT_NE(lookupL("ru").settingsTitle(), lookupL("en").settingsTitle());

    // And on to Hindi through the settings state: the whole screen follows again.
    app->settingsModel()->setLocale("hi");
    ASSERT_TRUE(waitFor([&] { return app->language() == "hi"; }));
    for (const auto& s : shown) EXPECT_EQ(text(s.item), s.expected(lookupL("hi"))) << s.item;
    const QVariantList options = app->settingsModel()->languageOptions();
    ASSERT_FALSE(options.isEmpty());
    // The system entry's name is rebuilt in the new language: it starts with the Hindi
    // languageSystem text.
    EXPECT_TRUE(options.first().toMap().value("name").toString().startsWith(lookupL("hi").languageSystem()));
}

TEST_F(Shell, ChoosingLightAnimatesAndEndsOnTheExactColours) {
    start();
    AppTheme* theme = VeltraneApp::themeOf(engine);
    ASSERT_TRUE(theme);
    EXPECT_EQ(window->color(), QColor(0x14120B)) << "dark by default";
    click("settingsButton");
    ASSERT_TRUE(waitFor([&] { return settingsShown(); }));
    click("themeLight");
    // The animation must visibly start within one second and end within two; only then are the
    // final colours compared.
    ASSERT_TRUE(waitFor([&] { return theme->animating(); }, 1000));
    ASSERT_TRUE(waitFor([&] { return !theme->animating(); }, 2000));
    EXPECT_EQ(window->color(), QColor(0xF7F6F3));
    // After the animation the theme holds exactly the light palette from
    // ThemeColors::build(false), not a blend close to it.
    EXPECT_EQ(theme->current(), ThemeColors::build(false));
    EXPECT_EQ(settings->view().themeMode, AppThemeMode::light);
    // The notifier writes the whole settings JSON back to its key; locale stays system because
    // nothing was stored before.
    EXPECT_EQ(*store.getString("settings"), R"({"locale":"system","themeMode":"light","minimizeToTray":true,"autostart":false,"notifyProtection":true})");
    // The light choice is checked and dark is not: the theme buttons act as one exclusive group.
    EXPECT_TRUE(item("themeLight")->property("checked").toBool());
    EXPECT_FALSE(item("themeDark")->property("checked").toBool());
}

TEST_F(Shell, TheStoredThemeAndLanguageAreThereFromTheFirstFrame) {
    start(R"({"locale":"ja","themeMode":"light","minimizeToTray":true,"autostart":false,"notifyProtection":true})");
    AppTheme* theme = VeltraneApp::themeOf(engine);
    // Stored values take effect before the first frame, so no animation runs and the window
    // already has the light colour and Japanese texts.
    EXPECT_FALSE(theme->animating());
    EXPECT_EQ(window->color(), QColor(0xF7F6F3));
    EXPECT_EQ(text("emptyTitle"), lookupL("ja").noAccounts());
}

TEST_F(Shell, AccountUpdatesReachTheScreenWithoutRebuildingIt) {
    start();
    // Three views with ids a0, a1, a2 and labels ending 1, 2, 3; no keys are set on any of them.
    std::vector<AccountView> views(3);
    for (int i = 0; i < 3; ++i) {
        views[i].id = "a" + std::to_string(i);
        views[i].label = "Bybit " + std::to_string(i + 1);
    }
    app->accounts()->apply(views);
    // Three accounts without keys: none of the three protects.
    ASSERT_TRUE(waitFor([&] { return text("statusSummary") == lookupL("en").statusProtectionNone(3); }));
    EXPECT_FALSE(item("emptyTitle")->isVisible());
    QQuickItem* list = item("accountList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 3);
    // ListView's itemAtIndex returns the delegate instance of a row, or null while that row has
    // none.
    auto rowItem = [list](int row) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    };
    ASSERT_TRUE(waitFor([&] { return rowItem(0) != nullptr; }));
    QQuickItem* firstRow = rowItem(0);
    views[0].label = "Renamed";
    app->accounts()->apply(views);
    // A short wait lets the model update reach QML before the row is fetched again.
    QTest::qWait(50);
    QQuickItem* sameRow = rowItem(0);
    EXPECT_EQ(sameRow, firstRow) << "the row's item is kept and only its text changes";
    EXPECT_EQ(sameRow->property("text").toString(), "Renamed");
}
