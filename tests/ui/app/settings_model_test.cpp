/*
 * Checks SettingsModel, which sits between a SettingsNotifier and the settings screen. It covers
 * the language options list, the index of the stored locale in that list, and setters that write
 * through to the notifier and emit changed. Each test builds its own store, notifier and model
 * through Fixture.
 */
#include "ui/app/settings_model.h"

#include <gtest/gtest.h>

#include "support/fake_stores.h"
#include "ui/app/interface_language.h"
#include "ui/l10n/texts.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

// Seeds the memory store before the notifier is built, so the notifier reads that JSON on
// construction; a null stored leaves the store empty and defaults apply. The first coroutine
// completes with the value it is given, the second completes at once with no effect.
struct Fixture {
    explicit Fixture(const char* stored, QStringList system) {
        if (stored) store.values[SettingsNotifier::kSettingsKey] = stored;
        state = std::make_unique<SettingsNotifier>(
            store, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
        model = std::make_unique<SettingsModel>(*state, std::move(system));
    }
    veltrane::testing::MemorySettingsStore store;
    std::unique_ptr<SettingsNotifier> state;
    // The model holds a reference to *state; as members are destroyed in reverse order, the model
    // goes before the notifier it points at.
    std::unique_ptr<SettingsModel> model;
};

}  // namespace

TEST(SettingsModel, LanguageOptionsStartWithTheSystemEntryNamingWhatItResolvesTo) {
    InterfaceLanguage language;
    language.apply("en");
    Fixture f(nullptr, {"de-AT", "en"});
    const QVariantList options = f.model->languageOptions();
    // Seventeen entries: the system entry at 0, then one per language, en at 1 and hi at 16.
    ASSERT_EQ(options.size(), 17);
    EXPECT_EQ(options[0].toMap()["code"].toString(), "system");
    // de-AT is the first system language and resolves to de, so the system entry's name is the
    // English system label followed by German written in its own tongue.
    EXPECT_EQ(options[0].toMap()["name"].toString(), lookupL("en").languageSystem() + QString::fromUtf8(" · Deutsch"));
    EXPECT_TRUE(options[0].toMap()["machineTranslated"].toBool());
    EXPECT_EQ(options[1].toMap()["code"].toString(), "en");
    EXPECT_EQ(options[16].toMap()["code"].toString(), "hi");
    EXPECT_EQ(f.model->languageIndex(), 0);
}

TEST(SettingsModel, TheIndexFollowsTheStoredLocaleAndUnknownCodesShowAsSystem) {
    struct Case {
        const char* stored;
        int index;
    };
    for (const Case c : {Case{R"({"locale":"ru"})", 2}, Case{R"({"locale":"hi"})", 16}, Case{R"({"locale":"xx"})", 0},
                         Case{R"({"locale":"system"})", 0}}) {
        SCOPED_TRACE(c.stored);
        Fixture f(c.stored, {"en"});
        EXPECT_EQ(f.model->languageIndex(), c.index);
    }
}

TEST(SettingsModel, SettersForwardToTheSettingsState) {
    Fixture f(nullptr, {"en"});
    int changes = 0;
    QObject::connect(f.model.get(), &SettingsModel::changed, [&] { ++changes; });
    f.model->setThemeMode(1);
    EXPECT_EQ(f.state->view().themeMode, AppThemeMode::light);
    EXPECT_EQ(f.model->themeMode(), 1);
    // 7 is no AppThemeMode; it is dropped and emits no changed, which is why the final count is
    // four: theme, locale, tray and autostart.
    f.model->setThemeMode(7);
    EXPECT_EQ(f.state->view().themeMode, AppThemeMode::light) << "an unknown mode is ignored";
    f.model->setLocale("ja");
    EXPECT_EQ(f.model->locale(), "ja");
    EXPECT_EQ(f.model->languageIndex(), 12);
    f.model->setMinimizeToTray(false);
    EXPECT_FALSE(f.model->minimizeToTray());
    f.model->setAutostart(true);
    EXPECT_TRUE(f.model->autostart());
    EXPECT_EQ(changes, 4);
}
