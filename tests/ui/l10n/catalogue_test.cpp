// Checks the sixteen Linguist catalogues against the key table and against what the program
// actually loads: every key present and finished, placeholders as in English, the plural forms
// each language's rules need and in the order Qt picks them.
#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "l10n/ts_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "ui/l10n/app_language.h"
#include "ui/l10n/phrase_breaks.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {
namespace {

// The plural forms Qt's rules give each language, and which form a count takes.
int formCount(const QString& code) {
    static const std::map<QString, int> counts = {
        {"en", 2}, {"ru", 3}, {"uk", 3}, {"de", 2}, {"es", 2}, {"pt", 2}, {"fr", 2}, {"it", 2},
        {"tr", 1}, {"pl", 3}, {"zh", 1}, {"ja", 1}, {"ko", 1}, {"vi", 1}, {"id", 1}, {"hi", 2},
    };
    return counts.at(code);
}

int expectedForm(const QString& code, int n) {
    if (code == u"ru" || code == u"uk") {
        if (n % 10 == 1 && n % 100 != 11) return 0;
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
        return 2;
    }
    if (code == u"pl") {
        if (n == 1) return 0;
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
        return 2;
    }
    if (code == u"fr" || code == u"pt") return n <= 1 ? 0 : 1;
    if (formCount(code) == 1) return 0;
    return n == 1 ? 0 : 1;
}

// Placeholders of a text, sorted: "%1", "%2", "%n"...
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(?:L?n|\\d+)"));
    QStringList out;
    for (auto it = marker.globalMatch(text); it.hasNext();) out << it.next().captured();
    out.sort();
    return out;
}

const std::vector<int> kSampleCounts = {0, 1, 2, 3, 4, 5, 11, 12, 14, 21, 22, 25, 100, 101, 111, 1000};

const TsCatalogue& english() {
    static const TsCatalogue catalogue = readTs("en");
    return catalogue;
}

// The English catalogue is the source of what is translated. Its note marks a text that keeps
// one value in every language ("Not translated: ...") and the terms of a text that a market may
// keep as written ("May stay as written: Long"); everything else is to be translated.
bool isUntranslated(const QString& id) {
    return english().messages.at(id).comment.contains(QLatin1String("Not translated:"));
}

QStringList termsThatMayStay(const QString& id) {
    static const QRegularExpression mark(QStringLiteral("May stay as written: ([^\\n]*)"));
    const auto match = mark.match(english().messages.at(id).comment);
    if (!match.hasMatch()) return {};
    QStringList terms = match.captured(1).split(u',', Qt::SkipEmptyParts);
    for (QString& term : terms) term = term.trimmed();
    return terms;
}

class CatalogueTest : public ::testing::TestWithParam<QString> {};

TEST_P(CatalogueTest, EveryKeyIsPresentFinishedAndShapedLikeEnglish) {
    const QString code = GetParam();
    const TsCatalogue ts = readTs(code);
    EXPECT_EQ(ts.language, code);
    EXPECT_TRUE(ts.duplicates.isEmpty()) << ts.duplicates.join(", ").toStdString();
    EXPECT_TRUE(ts.withoutId.isEmpty()) << "messages without an id: " << ts.withoutId.join(" | ").toStdString();

    std::set<QString> known;
    for (const TextKey& key : kTextKeys) {
        const QString id = QString::fromLatin1(key.id);
        known.insert(id);
        SCOPED_TRACE(id.toStdString());
        const auto it = ts.messages.find(id);
        ASSERT_NE(it, ts.messages.end()) << "missing in " << code.toStdString();
        const TsMessage& message = it->second;
        const TsMessage& source = english().messages.at(id);

        EXPECT_TRUE(message.type.isEmpty()) << "translation is " << message.type.toStdString();
        EXPECT_EQ(message.numerus, key.plural);
        EXPECT_EQ(message.forms.size(), key.plural ? formCount(code) : 1);

        // English itself must carry exactly %1..%k and %n for plural keys.
        QStringList wanted;
        for (int i = 1; i <= key.argCount; ++i) wanted << QStringLiteral("%%1").arg(i);
        if (key.plural) wanted << QStringLiteral("%n");
        wanted.sort();
        for (const QString& form : source.forms) EXPECT_EQ(placeholders(form), wanted) << form.toStdString();

        for (const QString& form : message.forms) {
            EXPECT_FALSE(form.trimmed().isEmpty());
            EXPECT_EQ(placeholders(form), wanted) << form.toStdString();
            // Each language quotes with its own marks (“…”, „…“, «…», 「…」); a straight quote is a typewriter's.
            EXPECT_FALSE(form.contains(u'"')) << "straight quote in " << form.toStdString();
        }
        if (isUntranslated(id)) {
            EXPECT_EQ(message.forms, source.forms);
        }
    }
    for (const auto& [id, message] : ts.messages) {
        EXPECT_TRUE(known.count(id)) << "key not in the table: " << id.toStdString();
    }
}

TEST_P(CatalogueTest, CompiledCatalogueServesEveryTextWithTheRightPluralForm) {
    const QString code = GetParam();
    const TsCatalogue ts = readTs(code);
    const L& texts = lookupL(code);
    EXPECT_EQ(texts.code(), code);
    for (const TextKey& key : kTextKeys) {
        SCOPED_TRACE(key.id);
        const TsMessage& message = ts.messages.at(QString::fromLatin1(key.id));
        // Languages whose lines break inside words get their phrases held together on the way out.
        const auto served = [&](const QString& form) { return breaksInsideWords(code) ? keepPhrasesWhole(form) : form; };
        if (!key.plural) {
            EXPECT_EQ(texts.text(key.id), served(message.forms.value(0)));
            continue;
        }
        for (int n : kSampleCounts) {
            SCOPED_TRACE(n);
            EXPECT_EQ(texts.rawPlural(key.id, n), served(message.forms.value(expectedForm(code, n))));
            const QString shown = texts.plural(key.id, n);
            EXPECT_TRUE(shown.contains(QString::number(n))) << shown.toStdString();
            EXPECT_FALSE(shown.contains(u"%n")) << shown.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CatalogueTest,
                         ::testing::Values("en", "ru", "uk", "de", "es", "pt", "fr", "it", "tr", "pl", "zh", "ja",
                                           "ko", "vi", "id", "hi"),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(CatalogueTest, MachineTranslationsAreNotEnglishLeftInPlace) {
    for (const AppLanguage& language : appLanguages()) {
        if (!language.machineTranslated) continue;
        SCOPED_TRACE(language.code.toStdString());
        const TsCatalogue ts = readTs(language.code);
        QStringList same;
        for (const auto& [id, message] : ts.messages) {
            if (!isUntranslated(id) && message.forms == english().messages.at(id).forms) same << id;
        }
        // Short trading terms ("PnL", "Long", "%1 s") may stay as they are; a catalogue left
        // half in English may not.
        EXPECT_LE(same.size(), 8) << same.join(", ").toStdString();
    }
}

// A word of an interface text: a run of Latin letters, accented ones included, so that English
// left inside a Cyrillic, CJK or Devanagari text stands out as a word of its own.
struct Word {
    QString lower;
    qsizetype begin = 0;
    qsizetype end = 0;
};

struct WordsOf {
    QString plain;            // the text with its placeholders blanked
    std::vector<Word> words;  // its Latin words of two letters or more
};

WordsOf latinWords(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?n|\\d+)"));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z\\x{00C0}-\\x{024F}\\x{1E00}-\\x{1EFF}]+"));
    WordsOf out;
    out.plain = text;
    out.plain.replace(placeholder, QStringLiteral(" "));
    for (auto it = letters.globalMatch(out.plain); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedLength() < 2) continue;
        out.words.push_back({match.captured().toLower(), match.capturedStart(), match.capturedEnd()});
    }
    return out;
}

// Two words that stand side by side in a text, apart only by blanks or a hyphen.
std::vector<QString> adjacentPairs(const WordsOf& text, const std::set<QString>& skip) {
    static const QRegularExpression joint(QStringLiteral("^[\\s\\x{2010}\\x{2011}-]+$"));
    std::vector<QString> out;
    for (std::size_t i = 1; i < text.words.size(); ++i) {
        const Word& a = text.words[i - 1];
        const Word& b = text.words[i];
        if (skip.count(a.lower) || skip.count(b.lower)) continue;
        if (joint.match(text.plain.mid(a.end, b.begin - a.end)).hasMatch()) out.push_back(a.lower + u' ' + b.lower);
    }
    return out;
}

QStringList lowerWords(const WordsOf& text) {
    QStringList out;
    for (const Word& word : text.words) out << word.lower;
    return out;
}

TEST(CatalogueTest, TranslatedTextsLeaveNoEnglishSourceWordInPlace) {
    // Names are the same in every market.
    const std::set<QString> names = {"veltrane", "usdt", "api", "demo", "real"};
    // Catalogues written in another script: any Latin word taken from the English text is English
    // left in place.
    const QStringList otherScripts = {"ru", "uk", "zh", "ja", "ko", "hi"};
    // In a Latin-script catalogue a single word may be the language's own ("Symbol" in German), so
    // there English shows as a text left as it was, or as two English words side by side.
    const std::map<QString, std::set<QString>> spelledAlike = {
        {"de", {"symbol", "system"}}, {"pl", {"symbol", "system"}}, {"fr", {"protection"}}, {"es", {"error"}},
    };

    for (const AppLanguage& language : appLanguages()) {
        if (language.code == u"en") continue;
        SCOPED_TRACE(language.code.toStdString());
        const TsCatalogue ts = readTs(language.code);
        const bool otherScript = otherScripts.contains(language.code);
        const auto alike = spelledAlike.find(language.code);
        QStringList left;
        for (const TextKey& key : kTextKeys) {
            const QString id = QString::fromLatin1(key.id);
            if (isUntranslated(id)) continue;
            std::set<QString> kept = names;
            for (const QString& term : termsThatMayStay(id)) {
                for (const Word& word : latinWords(term).words) kept.insert(word.lower);
            }
            std::set<QString> sourceWords;
            std::set<QString> sourcePairs;
            std::vector<QStringList> sourceTexts;
            for (const QString& form : english().messages.at(id).forms) {
                const WordsOf source = latinWords(form);
                for (const Word& word : source.words) {
                    if (!kept.count(word.lower)) sourceWords.insert(word.lower);
                }
                for (const QString& pair : adjacentPairs(source, kept)) sourcePairs.insert(pair);
                sourceTexts.push_back(lowerWords(source));
            }
            const auto message = ts.messages.find(id);
            if (message == ts.messages.end()) continue;  // reported by the shape check
            for (const QString& form : message->second.forms) {
                const WordsOf translation = latinWords(form);
                if (otherScript) {
                    for (const Word& word : translation.words) {
                        if (sourceWords.count(word.lower)) left << id + QStringLiteral(": ") + word.lower;
                    }
                    continue;
                }
                for (const QString& pair : adjacentPairs(translation, kept)) {
                    if (sourcePairs.count(pair)) left << id + QStringLiteral(": ") + pair;
                }
                const QStringList words = lowerWords(translation);
                if (std::find(sourceTexts.begin(), sourceTexts.end(), words) == sourceTexts.end()) continue;
                const bool ownWordsOnly = std::all_of(words.begin(), words.end(), [&](const QString& word) {
                    return kept.count(word) || (alike != spelledAlike.end() && alike->second.count(word));
                });
                if (!ownWordsOnly) left << id + QStringLiteral(": ") + form;
            }
        }
        left.removeDuplicates();
        EXPECT_TRUE(left.isEmpty()) << "English left in place: " << left.join(" | ").toStdString();
    }
}

TEST(CatalogueTest, EnglishMarksTheTextsThatAreTheSameEverywhere) {
    // The marks decide which texts the checks above hold to English; losing one would let that
    // text drift in every language unnoticed.
    QStringList untranslated;
    for (const TextKey& key : kTextKeys) {
        if (isUntranslated(QString::fromLatin1(key.id))) untranslated << QString::fromLatin1(key.id);
    }
    EXPECT_EQ(untranslated, QStringList({"badgeDemo", "badgeReal", "usdt", "apiDemoHint", "restrictedEnd"}));
    EXPECT_TRUE(termsThatMayStay("apiSecurityNote").isEmpty()) << "the store's name is a placeholder now";
    EXPECT_EQ(termsThatMayStay("minutesShort"), QStringList({"min"}));
    EXPECT_TRUE(termsThatMayStay("reduceOnly").isEmpty());
}

TEST(CatalogueTest, EveryLanguageOfTheSettingsListHasACatalogue) {
    for (const AppLanguage& language : appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        EXPECT_NO_THROW(readTs(language.code));
        EXPECT_EQ(lookupL(language.code).code(), language.code);
    }
}

TEST(TextsTest, EnglishPluralsAndParameters) {
    const L& en = lookupL("en");
    EXPECT_EQ(en.accountsCount(1), "1 account");
    EXPECT_EQ(en.accountsCount(0), "0 accounts");
    EXPECT_EQ(en.accountsCount(2), "2 accounts");
    EXPECT_EQ(en.secondsShort(1), "1 s");
    EXPECT_EQ(en.minutesShort(2), "2 min");
    EXPECT_EQ(en.accountRemoveTitle("Main"), QString::fromUtf8("Remove “Main”?"));
    EXPECT_EQ(en.statusProtectionPartial(2, 5), QString::fromUtf8("Protection is partial · 2 of 5"));
    EXPECT_EQ(en.cutBody(1, "12.50"), "It will cut 1 position at market by about 12.50 USDT.");
    EXPECT_EQ(en.cutBody(3, "1 000.00"), "It will cut 3 positions at market by about 1 000.00 USDT.");
    EXPECT_EQ(en.basisHintNotional("1 000.00", "50.00"),
              QString::fromUtf8("The limit caps the whole position value, leverage included — the same number as "
                                "the “Value” column on the exchange. A 1 000.00 limit at 20x is 50.00 of your own "
                                "money."));
    EXPECT_EQ(en.staleFor(en.secondsShort(15)), QString::fromUtf8("Data is stale — no update for 15 s"));
    EXPECT_EQ(en.streakBest(1), QString::fromUtf8("Best streak — 1 day"));
    EXPECT_EQ(en.updateDialogPositions(4), "You have 4 open positions right now.");
    EXPECT_EQ(en.apiDemoHint(), "api-demo.bybit.com");
}

TEST(TextsTest, RussianTakesTheFormOfTheCount) {
    const L& ru = lookupL("ru");
    EXPECT_EQ(ru.streakHeadline(21), QString::fromUtf8("21 день без нарушений"));
    EXPECT_EQ(ru.streakHeadline(22), QString::fromUtf8("22 дня без нарушений"));
    EXPECT_EQ(ru.streakHeadline(25), QString::fromUtf8("25 дней без нарушений"));
    EXPECT_EQ(ru.streakHeadline(11), QString::fromUtf8("11 дней без нарушений"));
    EXPECT_EQ(ru.accountsCount(3), QString::fromUtf8("3 аккаунта"));
    EXPECT_EQ(ru.cutBody(21, "5.00"), QString::fromUtf8("Будет урезана 21 позиция по рынку примерно на 5.00 USDT."));
}

TEST(TextsTest, ParametersAreInsertedLiterally) {
    // A label that looks like a placeholder stays as typed.
    EXPECT_EQ(lookupL("en").accountRemoveTitle("%2 %1 %n"), QString::fromUtf8("Remove “%2 %1 %n”?"));
    EXPECT_EQ(lookupL("de").errorPrefix("%1"), lookupL("de").text("errorPrefix").arg("%1"));
}

TEST(TextsTest, InstalledCatalogueServesQsTrIdTheSameTexts) {
    // QML asks through qsTrId(); once the table's catalogue is installed both paths agree.
    const L& ru = lookupL("ru");
    ASSERT_TRUE(QCoreApplication::installTranslator(ru.translator()));
    EXPECT_EQ(qtTrId("accountsCount", 22), ru.accountsCount(22));
    EXPECT_EQ(qtTrId("protProtecting"), ru.protProtecting());
    QCoreApplication::removeTranslator(ru.translator());
    EXPECT_EQ(qtTrId("protProtecting"), "protProtecting");
}

TEST(TextsTest, LookupCanonicalisesAndRefusesUnknownLanguages) {
    EXPECT_EQ(lookupL("in").code(), "id");
    EXPECT_EQ(lookupL("pt-BR").code(), "pt");
    EXPECT_EQ(&lookupL("ru_RU.UTF-8"), &lookupL("ru"));  // loaded once, then reused
    EXPECT_EQ(L().code(), "en");
    try {
        (void)lookupL("sw-KE");
        FAIL() << "Swahili has no table";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("sw-KE"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace veltrane::ui
