#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

namespace veltrane::ui {

// One interface language.
struct AppLanguage {
    QString code;        // two-letter language code ("en", "ru", ...)
    QString nativeName;  // the language's name in itself
    bool machineTranslated = false;

    friend bool operator==(const AppLanguage&, const AppLanguage&) = default;
};

// The sixteen interface languages, in the order the settings screen offers them.
const std::vector<AppLanguage>& appLanguages();

// The entry whose code equals `code` exactly (no case folding, no canonicalisation).
std::optional<AppLanguage> languageByCode(const QString& code);

// The canonical language subtag of a locale text: the part before the first "-", "_", "." or
// "@" ("pt-BR", "pt_BR.UTF-8" and "pt" all give "pt"), lower-cased, with deprecated subtags
// replaced by their current registry values ("in" -> "id", "iw" -> "he", "ji" -> "yi",
// "jw" -> "jv", "mo" -> "ro").
QString canonicalLanguageCode(const QString& locale);

// The first of the operating system's preferred locales (most preferred first) whose canonical
// language is one of the sixteen; English when none is.
AppLanguage resolveSystemLanguage(const QStringList& preferredLocales);

}  // namespace veltrane::ui
