#include "ui/screens/settings/language_choice.h"

#include "app_state/settings_view.h"
#include "ui/l10n/app_language.h"

namespace veltrane::ui {

QString systemLanguageEntry(const QString& sameAsSystem, const QStringList& systemLanguages) {
    return sameAsSystem + QStringLiteral(" · ") + resolveSystemLanguage(systemLanguages).nativeName;
}

bool isMachineTranslatedChoice(const QString& storedLocale, const QStringList& systemLanguages) {
    if (storedLocale == QLatin1String(SettingsView::kSystemLocale)) {
        return resolveSystemLanguage(systemLanguages).machineTranslated;
    }
    const auto language = languageByCode(storedLocale);
    return language && language->machineTranslated;
}

}  // namespace veltrane::ui
