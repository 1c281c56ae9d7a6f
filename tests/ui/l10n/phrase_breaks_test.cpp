// Lines of Japanese, Chinese and Korean may break only between phrases: the joiner goes between
// the characters of a word and nowhere a break belongs.
#include "ui/l10n/phrase_breaks.h"

#include <gtest/gtest.h>

#include "ui/l10n/texts.h"
#include "qstring_printer.h"

using namespace veltrane::ui;

namespace {

// The text with the marks spelled out: "+" a word joiner, "|" a phrase break.
QString spelled(const QString& text) {
    QString out = text;
    out.replace(QChar(kWordJoiner), u'+');
    out.replace(QChar(kPhraseBreak), u'|');
    return out;
}

QString marked(const char* withBars) {
    QString out = QString::fromUtf8(withBars);
    out.replace(u'|', QChar(kPhraseBreak));
    return out;
}

}  // namespace

TEST(PhraseBreaks, JoinsTheCharactersOfAPhraseAndKeepsItsBoundaries) {
    struct Case {
        const char* text;  // "|" stands for a marked phrase break
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"Limit 10 000.00 USDT", "Limit 10 000.00 USDT"},           // Latin and numbers as they were
        {"%1 of %2", "%1 of %2"},
        {"削減されません", "削+減+さ+れ+ま+せ+ん"},                 // no break inside a word
        {"ポジションは|削減されません", "ポ+ジ+シ+ョ+ン+は|削+減+さ+れ+ま+せ+ん"},  // the marked boundary stays
        {"ポジションは削減されません", "ポ+ジ+シ+ョ+ン+は削+減+さ+れ+ま+せ+ん"},   // a particle ends a phrase
        {"上限を超過しました", "上+限+を超+過+し+ま+し+た"},
        {"お待ちください", "お+待+ち+く+だ+さ+い"},                    // お belongs to its word
        {"ご確認ください", "ご+確+認+く+だ+さ+い"},
        {"接続中、お待ちください。", "接+続+中+、お+待+ち+く+だ+さ+い+。"},  // a clause ends after the comma
        {"「保護」を有効", "「+保+護+」を有+効"},                   // brackets open and close phrases
        {"表示（3件）", "表+示（+3+件+）"},
        {"APIキーが必要", "API+キ+ー+が必+要"},                     // a Latin word glued to its kana...
        {"%1を削減", "%1+を削+減"},                                  // ...and so is a placeholder
        {"보호가 작동하지 않습니다.", "보+호+가 작+동+하+지 않+습+니+다+."},  // Korean breaks at its spaces
        {"保护已开启|共 %1 个", "保+护+已+开+启|共 %1 个"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString expected = QString::fromUtf8(c.expected);
        expected.replace(u'+', QChar(kWordJoiner));
        expected.replace(u'|', QChar(kPhraseBreak));
        const QString glued = keepPhrasesWhole(marked(c.text));
        EXPECT_EQ(spelled(glued), spelled(expected));
        EXPECT_EQ(keepPhrasesWhole(glued), glued) << "a second pass changes nothing";
        EXPECT_EQ(withoutBreakMarks(glued), withoutBreakMarks(marked(c.text))) << "only marks are added";
    }
}

TEST(PhraseBreaks, CharactersOutsideTheBasicPlaneAreJoinedWhole) {
    // 𠮷 is a surrogate pair; a joiner between its halves would break the character.
    const QString glued = keepPhrasesWhole(QString::fromUtf8("𠮷野家"));
    EXPECT_EQ(glued, QString::fromUtf8("𠮷\u2060野\u2060家"));
}

TEST(PhraseBreaks, OnlyTheLanguagesThatBreakInsideWordsAreJoined) {
    for (const char* code : {"ja", "zh", "ko"}) EXPECT_TRUE(breaksInsideWords(QString::fromLatin1(code))) << code;
    for (const char* code : {"en", "ru", "de", "hi", "vi"}) EXPECT_FALSE(breaksInsideWords(QString::fromLatin1(code))) << code;
    // The catalogues serve the joined texts; the others stay as written.
    EXPECT_TRUE(lookupL(QStringLiteral("ja")).protNoKeys().contains(QChar(kWordJoiner)));
    EXPECT_TRUE(lookupL(QStringLiteral("ko")).protNoKeys().contains(QChar(kWordJoiner)));
    EXPECT_FALSE(lookupL(QStringLiteral("hi")).protNoKeys().contains(QChar(kWordJoiner)));
}
