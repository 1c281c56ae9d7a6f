/*
 * Checks that CompositionScope builds its SettingsNotifier on the first settings() call, from the
 * JSON under the "settings" key of the supplied store, and hands out the same object as
 * settingsCommands. The autostart and tray hooks are looked up when a command runs, not when the
 * notifier is built. So a hook supplied after the notifier exists is the one that gets called.
 */
#include <gtest/gtest.h>

#include "composition/composition_scope.h"
#include "support/await_task.h"
#include "support/fake_stores.h"

using namespace veltrane;
using veltrane::testing::awaitTask;

TEST(CompositionScopeSettings, BuiltOnFirstReadFromTheStoreAndHooksReadWhenCalled) {
    CompositionScope scope;
    veltrane::testing::MemorySettingsStore store;
    store.values["settings"] = R"({"locale":"ru","themeMode":"light","minimizeToTray":true,"autostart":false})";
    scope.settingsStore.supply(store);
    EXPECT_FALSE(scope.hasSettings());

    SettingsNotifier& settings = scope.settings();
    EXPECT_TRUE(scope.hasSettings());
    EXPECT_EQ(&settings, &scope.settings());
    EXPECT_EQ(static_cast<SettingsCommands*>(&settings), &scope.settingsCommands()) << "the same notifier";
    EXPECT_EQ(settings.view().locale, "ru");

    // Without a supplied hook the system is taken to do what was asked.
    awaitTask(scope.settingsCommands().setAutostart(true));
    // The default hook echoes the wanted value, so autostart turns on and stays available.
    EXPECT_TRUE(settings.view().autostart);
    EXPECT_TRUE(settings.view().autostartAvailable);

    // A hook supplied later is the one that is called.
    std::vector<bool> asked;
    scope.autostartHook.supply([&](bool wanted) -> QCoro::Task<bool> {
        asked.push_back(wanted);
        co_return true;
    });
    std::vector<bool> tray;
    scope.minimizeToTrayHook.supply([&](bool on) -> QCoro::Task<void> {
        tray.push_back(on);
        co_return;
    });
    awaitTask(scope.settingsCommands().setAutostart(false));
    EXPECT_EQ(asked, std::vector<bool>{false});
    // The hook answered true to a request for false. The view keeps autostart on and marks it
    // unavailable.
    EXPECT_TRUE(settings.view().autostart);
    EXPECT_FALSE(settings.view().autostartAvailable);
    awaitTask(scope.settingsCommands().setMinimizeToTray(false));
    EXPECT_EQ(tray, std::vector<bool>{false});
}

TEST(CompositionScopeSettings, SettingsWithoutAStoreFailWithTheSlotName) {
    CompositionScope scope;
    // Without a settings store there is nothing to build from, and the failed call leaves no
    // notifier behind.
    EXPECT_THROW(scope.settings(), SlotNotSupplied);
    EXPECT_FALSE(scope.hasSettings());
}
