/*
 * Tests SettingsNotifier, which reads one JSON settings text from a SettingsStore when
 * constructed, publishes each change through settingsChanged and then writes the whole object back
 * under kSettingsKey. Autostart and minimize-to-tray choices also go to host hooks. An in-memory
 * store and a Hooks recorder log every write and hook call, so the tests can check order, the
 * exact stored text, lenient loading and what happens when the store or a hook throws.
 */
#include "runtime/settings_notifier.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "domain/models/risk_limits.h"
#include "support/await_task.h"
#include "support/fake_stores.h"

using namespace veltrane;
using veltrane::testing::awaitTask;
using veltrane::testing::MemorySettingsStore;

namespace {

// A store whose writes fail: the settings state must carry on as if nothing happened.
class FailingSettingsStore final : public SettingsStore {
public:
    // Reads always find nothing, so the notifier starts from defaults.
    std::optional<std::string> getString(const std::string&) const override { return std::nullopt; }
    QCoro::Task<void> setString(std::string, std::string) override {
        // co_return makes this a coroutine, so the throw happens inside its body when the write
        // task runs.
        throw std::runtime_error("disk full");
        co_return;
    }
    QCoro::Task<void> remove(std::string) override { co_return; }
};

struct Hooks {
    std::vector<bool> autostartCalls;
    std::vector<bool> trayCalls;
    // What the system ends up with for a wanted state; none makes the hook throw.
    std::function<std::optional<bool>(bool)> system = [](bool wanted) { return wanted; };
    bool trayThrows = false;

    SettingsNotifier::AutostartHook autostart() {
        // The hook captures this, so the Hooks object must outlive the notifier holding it; every
        // test declares hooks before the notifier.
        return [this](bool wanted) -> QCoro::Task<bool> {
            autostartCalls.push_back(wanted);
            const auto answer = system(wanted);
            // An empty answer becomes a thrown error, the case of a host that cannot set
            // autostart.
            if (!answer) throw std::runtime_error("no autostart here");
            co_return *answer;
        };
    }
    SettingsNotifier::MinimizeToTrayHook tray() {
        return [this](bool on) -> QCoro::Task<void> {
            trayCalls.push_back(on);
            if (trayThrows) throw std::runtime_error("no window");
            co_return;
        };
    }
};

std::string stored(const MemorySettingsStore& store) {
    // Returns the raw stored JSON, or "<absent>" so a missing write shows clearly in a failed
    // comparison.
    return store.getString(SettingsNotifier::kSettingsKey).value_or("<absent>");
}

}  // namespace

TEST(SettingsNotifier, LoadsStoredSettingsLenientlyAndNeverFails) {
    const SettingsView defaults{};
    struct Case {
        const char* name;
        std::optional<std::string> text;
        SettingsView expected;
    };
    // Text that is not a JSON object, or that has a known key of the wrong type, gives all
    // defaults. Only themeMode is lenient: an unknown name, other letter case or a non-string
    // reads as dark while the other keys keep their values. A stored autostartAvailable is
    // ignored.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, defaults},
        {"empty text", "", defaults},
        {"not JSON", "{locale:", defaults},
        {"a JSON array", "[1,2]", defaults},
        {"all four keys", R"({"locale":"ru","themeMode":"light","minimizeToTray":false,"autostart":true})",
         SettingsView{"ru", AppThemeMode::light, false, true, true}},
        {"system theme", R"({"themeMode":"system"})", defaults.copyWith({.themeMode = AppThemeMode::system})},
        {"theme name in other letter case reads as dark; the rest is kept",
         R"({"locale":"de","themeMode":"Light","minimizeToTray":false})",
         SettingsView{"de", AppThemeMode::dark, false, false, true}},
        {"theme name of the wrong type reads as dark", R"({"locale":"ja","themeMode":1})",
         defaults.copyWith({.locale = "ja"})},
        {"minimizeToTray as a string makes everything default",
         R"({"locale":"ru","themeMode":"light","minimizeToTray":"false"})", defaults},
        {"locale of the wrong type", R"({"locale":5,"themeMode":"light"})", defaults},
        {"autostart of the wrong type", R"({"themeMode":"light","autostart":1})", defaults},
        {"stored autostartAvailable is not read", R"({"autostartAvailable":false})", defaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        if (c.text) store.values[SettingsNotifier::kSettingsKey] = *c.text;
        Hooks hooks;
        SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
        EXPECT_EQ(settings.view(), c.expected);
        // Loading alone neither writes to the store nor calls a hook, not even to push the loaded
        // state to the host.
        EXPECT_TRUE(store.writes.empty()) << "loading writes nothing back";
        EXPECT_TRUE(hooks.autostartCalls.empty() && hooks.trayCalls.empty()) << "nothing is pushed to the host at start";
    }
}

TEST(SettingsNotifier, DefaultsFollowTheSystemLanguageInDarkWithTrayOnAndAutostartOffButAvailable) {
    MemorySettingsStore store;
    Hooks hooks;
    SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
    const SettingsView& v = settings.view();
    EXPECT_TRUE(v.followsSystemLocale());
    EXPECT_EQ(v.locale, "system");
    EXPECT_EQ(v.themeMode, AppThemeMode::dark);
    EXPECT_TRUE(v.minimizeToTray);
    EXPECT_FALSE(v.autostart);
    EXPECT_TRUE(v.autostartAvailable);
}

TEST(SettingsNotifier, EachChangeIsPublishedBeforeItIsStoredInTheFixedForm) {
    MemorySettingsStore store;
    Hooks hooks;
    SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
    std::vector<std::size_t> writesAtPublish;
    // The slot records the store's write count when the signal fires; {0, 1, 2, 3} means each
    // change was published before its own write.
    QObject::connect(&settings, &SettingsNotifier::settingsChanged, [&] { writesAtPublish.push_back(store.writes.size()); });

    awaitTask(settings.setThemeMode(AppThemeMode::light));
    // The stored form always holds all five keys in this order, notifyProtection included, even
    // when the loaded text lacked some.
    EXPECT_EQ(stored(store), R"({"locale":"system","themeMode":"light","minimizeToTray":true,"autostart":false,"notifyProtection":true})");
    awaitTask(settings.setLocale("de"));
    EXPECT_EQ(settings.view().locale, "de");
    EXPECT_FALSE(settings.view().followsSystemLocale());
    awaitTask(settings.setMinimizeToTray(false));
    EXPECT_EQ(stored(store), R"({"locale":"de","themeMode":"light","minimizeToTray":false,"autostart":false,"notifyProtection":true})");
    awaitTask(settings.setLocale("system"));
    EXPECT_TRUE(settings.view().followsSystemLocale()) << "back to following the operating system";

    EXPECT_EQ(writesAtPublish, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(store.writesOf(SettingsNotifier::kSettingsKey), 4);
    // Only setMinimizeToTray reaches the tray hook; theme and locale changes call no hook.
    EXPECT_EQ(hooks.trayCalls, std::vector<bool>{false});

    // What was stored reads back the same in a new run.
    Hooks again;
    SettingsNotifier reloaded(store, again.autostart(), again.tray());
    // Reloading from the same store gives an equal view, so the stored form reads back unchanged.
    EXPECT_EQ(reloaded.view(), settings.view());
}

TEST(SettingsNotifier, ProtectionNoticesAreOnUnlessSwitchedOffAndOlderFilesReadAsOn) {
    MemorySettingsStore store;
    store.values["settings"] = R"({"locale":"de","themeMode":"light","minimizeToTray":true,"autostart":false})";
    Hooks hooks;
    SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
    EXPECT_TRUE(settings.view().notifyProtection) << "a file written before the setting existed";
    awaitTask(settings.setNotifyProtection(false));
    EXPECT_FALSE(settings.view().notifyProtection);
    EXPECT_EQ(stored(store), R"({"locale":"de","themeMode":"light","minimizeToTray":true,"autostart":false,"notifyProtection":false})");
    Hooks again;
    SettingsNotifier reloaded(store, again.autostart(), again.tray());
    EXPECT_FALSE(reloaded.view().notifyProtection);
    EXPECT_TRUE(SettingsView{}.notifyProtection);
    // fromJson itself is strict and throws FormatError on a wrong-typed value; the notifier's load
    // turns such text into defaults, as the first test shows.
    EXPECT_THROW(SettingsView::fromJson(nlohmann::ordered_json::parse(R"({"notifyProtection":"yes"})")), FormatError);
}

TEST(SettingsNotifier, AutostartShowsWhatTheSystemHas) {
    struct Case {
        const char* name;
        bool storedAutostart;
        bool wanted;
        std::optional<bool> systemAnswer;  // none: the hook throws
        bool autostart;
        bool available;
    };
    // The view shows what the system returned, not what was wanted; availability turns false
    // whenever the answer differs from the wish or the hook throws. For example, "system keeps it
    // off" asks for true, gets false, and shows autostart false and unavailable.
    const std::vector<Case> cases = {
        {"switched on", false, true, true, true, true},
        {"switched off", true, false, false, false, true},
        {"system keeps it off", false, true, false, false, false},
        {"system keeps it on", true, false, true, true, false},
        {"hook fails: previous state stays", true, false, std::nullopt, true, false},
        {"hook fails from off", false, true, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        store.values[SettingsNotifier::kSettingsKey] =
            std::string(R"({"locale":"system","themeMode":"dark","minimizeToTray":true,"autostart":)") +
            (c.storedAutostart ? "true" : "false") + "}";
        Hooks hooks;
        hooks.system = [&](bool) { return c.systemAnswer; };
        SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
        awaitTask(settings.setAutostart(c.wanted));
        EXPECT_EQ(hooks.autostartCalls, std::vector<bool>{c.wanted});
        EXPECT_EQ(settings.view().autostart, c.autostart);
        EXPECT_EQ(settings.view().autostartAvailable, c.available);
        const std::string expected = std::string(R"({"locale":"system","themeMode":"dark","minimizeToTray":true,"autostart":)") +
                                     (c.autostart ? "true" : "false") + R"(,"notifyProtection":true})";
        // The stored text holds the resulting autostart state, and never the availability flag.
        EXPECT_EQ(stored(store), expected) << "availability is never stored";
    }
}

TEST(SettingsNotifier, StoreAndHookFailuresAreSwallowed) {
    FailingSettingsStore store;
    Hooks hooks;
    hooks.trayThrows = true;
    // Both the store write and the tray hook throw here; each must be swallowed and the in-memory
    // state must still change.
    SettingsNotifier settings(store, hooks.autostart(), hooks.tray());
    EXPECT_NO_THROW(awaitTask(settings.setMinimizeToTray(false)));
    EXPECT_FALSE(settings.view().minimizeToTray) << "the choice holds in memory though it was not stored";
    EXPECT_EQ(hooks.trayCalls, std::vector<bool>{false}) << "the window still hears about it";
    EXPECT_NO_THROW(awaitTask(settings.setThemeMode(AppThemeMode::system)));
    EXPECT_EQ(settings.view().themeMode, AppThemeMode::system);
}
