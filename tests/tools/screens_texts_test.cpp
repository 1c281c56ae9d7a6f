// The screen rig's text dump, read the way a reviewer reads a screen for its language: every state
// of veltrane-screens rendered in each of the sixteen languages with --texts, and what it shows
// checked for Russian left in another language and for amounts a wrapped line could split.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "ui/l10n/app_language.h"

namespace {

struct StateTexts {
    QString screen;
    QStringList texts;
};

// Runs the rig for one language and reads back every state's dump.
std::vector<StateTexts> renderTexts(const QString& language, const QString& folder) {
    QProcess rig;
    rig.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rig.start(QStringLiteral(VELTRANE_SCREENS_EXE),
              {"--out", folder, "--lang", language, "--theme", "light", "--texts"});
    // A guard against a hung rig, not a measure of its speed.
    if (!rig.waitForFinished(180000)) {
        rig.kill();
        rig.waitForFinished();
        ADD_FAILURE() << "veltrane-screens did not finish for " << language.toStdString();
        return {};
    }
    EXPECT_EQ(rig.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(rig.exitCode(), 0) << language.toStdString();

    std::vector<StateTexts> states;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*-%1.json").arg(language)}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject dump = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_EQ(dump.value("language").toString(), language);
        StateTexts state{dump.value("screen").toString(), {}};
        for (const QJsonValue& item : dump.value("texts").toArray()) state.texts << item.toObject().value("text").toString();
        states.push_back(state);
    }
    // Each PNG has its dump beside it.
    EXPECT_EQ(dir.entryList({QStringLiteral("*.png")}, QDir::Files).size(), static_cast<qsizetype>(states.size()));
    return states;
}

// Russian where the language is not Russian. Ukrainian is written in Cyrillic too: there the
// letters Ukrainian does not have give Russian away.
bool looksRussian(const QString& text, const QString& language) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    static const QRegularExpression russianOnly(QStringLiteral("[ыЫэЭъЪёЁ]"));
    if (language == u"uk") return text.contains(russianOnly);
    return text.contains(cyrillic);
}

// A space a line may break at inside an amount ("1 234.56", a thin space included).
bool amountBreaks(const QString& text) {
    static const QRegularExpression grouped(
        QStringLiteral("(?<![\\d.])\\d{1,3}(?:[\\s\\x{2009}\\x{202F}]\\d{3})+(?:\\.\\d+)?"));
    static const QRegularExpression breakable(QStringLiteral("[\\x{0020}\\x{2009}\\t\\n]"));
    for (auto it = grouped.globalMatch(text); it.hasNext();) {
        if (it.next().captured().contains(breakable)) return true;
    }
    return false;
}

// The names of the languages in the settings' list are each written in its own script.
bool isLanguageName(const QString& text) {
    for (const veltrane::ui::AppLanguage& language : veltrane::ui::appLanguages()) {
        if (text.trimmed() == language.nativeName) return true;
    }
    return false;
}

class ScreensTextsTest : public ::testing::TestWithParam<QString> {};

TEST_P(ScreensTextsTest, NoStateShowsRussianInAnotherLanguageAndNoAmountCanBreak) {
    const QString language = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto states = renderTexts(language, folder.path());
    ASSERT_FALSE(states.empty());
    std::set<QString> all;
    for (const StateTexts& state : states) {
        SCOPED_TRACE(state.screen.toStdString());
        all.insert(state.screen);
        EXPECT_FALSE(state.texts.isEmpty()) << "the dump of a state holds no text";
        for (const QString& text : state.texts) {
            EXPECT_FALSE(amountBreaks(text)) << "amount with a breakable space: " << text.toStdString();
            if (language == u"ru" || isLanguageName(text) || !looksRussian(text, language)) continue;
            ADD_FAILURE() << "Russian in " << language.toStdString() << ": " << text.toStdString();
        }
    }
    // The states that show journal lines and error notes, whose stored sentences are Russian, are
    // among those checked.
    for (const char* state : {"protecting-events", "connection-error", "keys-failed"}) {
        EXPECT_TRUE(all.count(QString::fromLatin1(state))) << state << " is no state of the rig";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ScreensTextsTest,
                         ::testing::Values("en", "ru", "uk", "de", "es", "pt", "fr", "it", "tr", "pl", "zh", "ja",
                                           "ko", "vi", "id", "hi"),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(ScreensTextsChecksTest, SeeWhatTheyLookFor) {
    EXPECT_TRUE(looksRussian(QString::fromUtf8("Ордер снят"), "de"));
    EXPECT_FALSE(looksRussian(QString::fromUtf8("Ордер знято"), "uk"));
    EXPECT_TRUE(looksRussian(QString::fromUtf8("Ордер уменьшен, объём"), "uk"));
    EXPECT_FALSE(looksRussian(QStringLiteral("Order cancelled"), "de"));

    EXPECT_TRUE(amountBreaks(QString::fromUtf8("1\u2009234.56 USDT")));   // thin space: a break
    EXPECT_TRUE(amountBreaks(QString::fromUtf8("1 234.56")));
    EXPECT_TRUE(isLanguageName(QString::fromUtf8("Русский")));
    EXPECT_FALSE(amountBreaks(QString::fromUtf8("1\u202F234.56\u00A0USDT")));
    EXPECT_FALSE(amountBreaks(QString::fromUtf8("12:05:09 17.12.2026")));
    EXPECT_FALSE(amountBreaks(QString::fromUtf8("3 of 5 accounts")));
}

}  // namespace
