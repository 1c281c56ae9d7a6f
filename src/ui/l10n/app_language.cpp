/*
 * Holds the fixed list of interface languages and maps operating-system locale texts onto it.
 * resolveSystemLanguage canonicalises each preferred locale with canonicalLanguageCode, looks the
 * result up by exact comparison with languageByCode, and takes the first hit. English, the list's
 * first entry, is the fallback.
 */
#include "ui/l10n/app_language.h"

#include <utility>

namespace veltrane::ui {

// Built once as a function-local static. Only English and Russian have machineTranslated false,
// and English must stay first because resolveSystemLanguage falls back to the front entry.
const std::vector<AppLanguage>& appLanguages() {
    static const std::vector<AppLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English"), false},
        {QStringLiteral("ru"), QStringLiteral("Русский"), false},
        {QStringLiteral("uk"), QStringLiteral("Українська"), true},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), true},
        {QStringLiteral("es"), QStringLiteral("Español"), true},
        {QStringLiteral("pt"), QStringLiteral("Português"), true},
        {QStringLiteral("fr"), QStringLiteral("Français"), true},
        {QStringLiteral("it"), QStringLiteral("Italiano"), true},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), true},
        {QStringLiteral("pl"), QStringLiteral("Polski"), true},
        {QStringLiteral("zh"), QStringLiteral("简体中文"), true},
        {QStringLiteral("ja"), QStringLiteral("日本語"), true},
        {QStringLiteral("ko"), QStringLiteral("한국어"), true},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), true},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia"), true},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी"), true},
    };
    return languages;
}

std::optional<AppLanguage> languageByCode(const QString& code) {
    for (const AppLanguage& language : appLanguages()) {
        if (language.code == code) return language;
    }
    return std::nullopt;
}

QString canonicalLanguageCode(const QString& locale) {
    // Deprecated language subtags of the language subtag registry that still turn up in system
    // settings (old Java and Android locales report Indonesian as "in").
    static const std::pair<QLatin1String, QLatin1String> deprecated[] = {
        {QLatin1String("in"), QLatin1String("id")}, {QLatin1String("iw"), QLatin1String("he")},
        {QLatin1String("ji"), QLatin1String("yi")}, {QLatin1String("jw"), QLatin1String("jv")},
        {QLatin1String("mo"), QLatin1String("ro")},
    };
    const QString text = locale.trimmed();
    qsizetype end = 0;
    // Stops at the first separator. A text that starts with one, or is blank, gives an empty code
    // that no language matches. For example, "  PT_br.UTF-8" trims to PT_br.UTF-8, stops at the
    // underscore and lower-cases to pt.
    while (end < text.size() && text.at(end) != u'-' && text.at(end) != u'_' &&
           text.at(end) != u'.' && text.at(end) != u'@') {
        ++end;
    }
    const QString language = text.left(end).toLower();
    for (const auto& [old, current] : deprecated) {
        // A replacement may name a language outside the list (iw gives he), which
        // resolveSystemLanguage then skips.
        if (language == old) return current;
    }
    return language;
}

AppLanguage resolveSystemLanguage(const QStringList& preferredLocales) {
    for (const QString& locale : preferredLocales) {
        if (auto language = languageByCode(canonicalLanguageCode(locale))) return *language;
    }
    // Also reached when the preference list is empty.
    return appLanguages().front();
}

}  // namespace veltrane::ui
