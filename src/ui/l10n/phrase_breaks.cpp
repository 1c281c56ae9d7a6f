#include "ui/l10n/phrase_breaks.h"

#include <QList>

namespace veltrane::ui {

namespace {

// Characters that Qt would let a line break beside: ideographs, kana, hangul and the CJK
// symbol and full-width blocks.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)       // Hangul Jamo
           || (c >= 0x2E80 && c <= 0x2FFF)    // CJK radicals
           || (c >= 0x3000 && c <= 0x30FF)    // CJK symbols, hiragana, katakana
           || (c >= 0x3100 && c <= 0x31FF)    // bopomofo, hangul compatibility jamo, katakana ext.
           || (c >= 0x3400 && c <= 0x4DBF)    // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // CJK unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // CJK compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)    // half- and full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

// A phrase ends after these: sentence and clause punctuation and closing brackets.
bool breakAfter(char32_t c) {
    switch (c) {
    case U'、': case U'。': case U'，': case U'．': case U'！': case U'？': case U'：': case U'；':
    case U'）': case U'」': case U'』': case U'】': case U'〕': case U'〉': case U'》': case U'〙':
    case U'…': case U'‥': case U'!': case U'?': case U',': case U'.': case U':': case U';':
    case U')': case U']': case U'”': case U'’':
        return true;
    default:
        return false;
    }
}

// A phrase may start with these: opening brackets and quotes.
bool breakBefore(char32_t c) {
    switch (c) {
    case U'（': case U'「': case U'『': case U'【': case U'〔': case U'〈': case U'《': case U'〘':
    case U'(': case U'[': case U'“': case U'‘':
        return true;
    default:
        return false;
    }
}

bool isHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool isKanjiOrKatakana(char32_t c) {
    return (c >= 0x30A0 && c <= 0x30FF && c != U'ー') || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// In Japanese a phrase ends with its particle or inflection, written in hiragana, and the next
// begins with a kanji or katakana word: "ポジションは|削減されません", "上限を|超過". The
// honorific prefixes お and ご belong to the word after them.
bool japanesePhraseEnds(char32_t before, char32_t after) {
    return isHiragana(before) && before != U'お' && before != U'ご' && isKanjiOrKatakana(after);
}

bool isMark(char32_t c) { return c == kWordJoiner || c == kPhraseBreak; }

}  // namespace

bool breaksInsideWords(const QString& languageCode) {
    return languageCode == u"ja" || languageCode == u"zh" || languageCode == u"ko";
}

QString keepPhrasesWhole(const QString& text) {
    const QList<uint> points = text.toUcs4();
    QString out;
    out.reserve(text.size() * 2);
    char32_t previous = 0;
    for (uint u : points) {
        const auto c = static_cast<char32_t>(u);
        const bool glue = previous != 0 && !isMark(previous) && !isMark(c) &&
                          !QChar::isSpace(previous) && !QChar::isSpace(c) &&
                          (breaksAnywhere(previous) || breaksAnywhere(c)) && !breakAfter(previous) &&
                          !breakBefore(c) && !japanesePhraseEnds(previous, c);
        if (glue) out += QChar(kWordJoiner);
        const char32_t one[1] = {c};
        out += QString::fromUcs4(one, 1);
        previous = c;
    }
    return out;
}

QString withoutBreakMarks(QString text) {
    text.remove(QChar(kWordJoiner));
    text.remove(QChar(kPhraseBreak));
    return text;
}

}  // namespace veltrane::ui
