/*
 * Tests the language table: its order in settings and which entries are hand-written, exact lookup
 * by code, reduction of system locale strings to a bare language code, and choice of the first
 * supported preferred language with English as fallback.
 */
#include <gtest/gtest.h>

#include "qstring_printer.h"

#include "ui/l10n/app_language.h"

namespace veltrane::ui {
namespace {

// The expected string pins both the settings order and that only en and ru are not machine
// translated.
TEST(AppLanguageTest, SettingsOrderAndHandWrittenLanguages) {
    QStringList codes;
    QStringList handWritten;
    for (const AppLanguage& language : appLanguages()) {
        codes << language.code;
        if (!language.machineTranslated) handWritten << language.code;
    }
    EXPECT_EQ(codes.join(' '), "en ru uk de es pt fr it tr pl zh ja ko vi id hi");
    EXPECT_EQ(handWritten.join(' '), "en ru");
}

TEST(AppLanguageTest, LanguageByCodeComparesExactly) {
    ASSERT_TRUE(languageByCode("ru"));
    EXPECT_EQ(languageByCode("ru")->nativeName, QString::fromUtf8("Русский"));
    EXPECT_EQ(languageByCode("zh")->nativeName, QString::fromUtf8("简体中文"));
    // Lookup takes only the exact lowercase code: no case folding, no region suffix, and no
    // mapping of "in", which only canonicalLanguageCode turns into "id".
    EXPECT_FALSE(languageByCode("RU"));
    EXPECT_FALSE(languageByCode("ru-RU"));
    EXPECT_FALSE(languageByCode(""));
    EXPECT_FALSE(languageByCode("in"));
}

// Region, encoding and script parts drop, case folds, blanks trim and old codes map to current
// ones, even for languages the table lacks, such as "he".
TEST(AppLanguageTest, CanonicalLanguageCode) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"pt-BR", "pt"},     {"pt_BR.UTF-8", "pt"}, {"EN-us", "en"},    {"in", "id"},
        {"in_ID", "id"},     {"iw-IL", "he"},       {"mo", "ro"},       {"ji", "yi"},
        {"jw", "jv"},        {"sr@latin", "sr"},    {"zh-Hans-CN", "zh"}, {" de ", "de"},
        {"", ""},
    };
    for (const auto& [locale, expected] : cases) {
        SCOPED_TRACE(locale.toStdString());
        EXPECT_EQ(canonicalLanguageCode(locale), expected);
    }
}

// For {"sw-KE", "nl-NL", "uk-UA", "ru"} both unsupported codes are skipped and "uk" wins before
// "ru"; "C" and an empty list give "en".
TEST(AppLanguageTest, ResolveSystemLanguageTakesTheFirstSupported) {
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"pt-BR", "de"}, "pt"},
        {{"sw"}, "en"},
        {{}, "en"},
        {{"fr-CA", "en"}, "fr"},
        {{"in"}, "id"},
        {{"sw-KE", "nl-NL", "uk-UA", "ru"}, "uk"},
        {{"ko_KR.UTF-8"}, "ko"},
        {{"C"}, "en"},
    };
    for (const auto& [preferred, expected] : cases) {
        SCOPED_TRACE(preferred.join(',').toStdString());
        EXPECT_EQ(resolveSystemLanguage(preferred).code, expected);
    }
}

}  // namespace
}  // namespace veltrane::ui
