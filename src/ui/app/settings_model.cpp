/*
 * Exposes the settings state to QML: reads pass through to the notifier's current view, and each
 * setter starts the matching settings command without waiting for it. Every settingsChanged
 * re-emits both changed and languageOptionsChanged, so the picker's entries and index follow a
 * stored change too. The system's preferred languages, fixed at construction, decide what the
 * system entry resolves to.
 */
#include "ui/app/settings_model.h"

#include <QCoreApplication>

#include "async/async_util.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/settings/language_choice.h"

namespace veltrane::ui {

SettingsModel::SettingsModel(SettingsNotifier& settings, QStringList systemLanguages, QObject* parent)
    : QObject(parent), _settings(settings), _systemLanguages(std::move(systemLanguages)) {
    connect(&_settings, &SettingsNotifier::settingsChanged, this, [this] {
        Q_EMIT changed();
        Q_EMIT languageOptionsChanged();
    });
}

QVariantList SettingsModel::languageOptions() const {
    QVariantList options;
    const AppLanguage system = resolveSystemLanguage(_systemLanguages);
    // The system entry's machineTranslated flag is that of the language the system list resolves
    // to.
    options.append(QVariantMap{
        {QStringLiteral("code"), QString::fromLatin1(SettingsView::kSystemLocale)},
        {QStringLiteral("name"), systemLanguageEntry(qtTrId("languageSystem"), _systemLanguages)},
        {QStringLiteral("machineTranslated"), system.machineTranslated}});
    for (const AppLanguage& language : appLanguages()) {
        options.append(QVariantMap{{QStringLiteral("code"), language.code},
                                   {QStringLiteral("name"), language.nativeName},
                                   {QStringLiteral("machineTranslated"), language.machineTranslated}});
    }
    return options;
}

bool SettingsModel::machineTranslated() const { return isMachineTranslatedChoice(locale(), _systemLanguages); }

int SettingsModel::languageIndex() const {
    const QString stored = locale();
    const auto& languages = appLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // The offset of one skips the system entry at option 0: a stored code matching
        // appLanguages()[2] gives index 3.
        if (languages[i].code == stored) return static_cast<int>(i) + 1;
    }
    return 0;
}

void SettingsModel::setLocale(const QString& code) {
    // The view changes only once the settings state publishes through settingsChanged.
    async::startDetached(_settings.setLocale(code.toStdString()), "set the interface language");
}

void SettingsModel::setThemeMode(int mode) {
    // Out-of-range values return before any command starts or any cast to AppThemeMode.
    if (mode < 0 || mode > 2) return;
    async::startDetached(_settings.setThemeMode(static_cast<AppThemeMode>(mode)), "set the theme");
}

void SettingsModel::setMinimizeToTray(bool on) {
    async::startDetached(_settings.setMinimizeToTray(on), "set minimize to tray");
}

void SettingsModel::setNotifyProtection(bool on) {
    async::startDetached(_settings.setNotifyProtection(on), "set protection notices");
}

void SettingsModel::setAutostart(bool on) { async::startDetached(_settings.setAutostart(on), "set start with the system"); }

}  // namespace veltrane::ui
