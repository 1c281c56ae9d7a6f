#pragma once

#include <QString>

namespace veltrane::ui {

// Qt lays out Japanese, Chinese and Korean with a line break allowed between any two
// characters, so a wrapped label can end in the middle of a word ("削減されませ" / "ん").
// Qt 6.4 has no keep-all mode; these texts therefore carry their own break rules.

// The marks involved: U+2060 WORD JOINER forbids a break, U+200B ZERO WIDTH SPACE allows one.
// Both are invisible; the catalogues of ja and zh put U+200B between phrases.
inline constexpr char16_t kWordJoiner = u'\u2060';
inline constexpr char16_t kPhraseBreak = u'\u200B';

// Whether lines of the language break inside words unless told otherwise.
bool breaksInsideWords(const QString& languageCode);

// The text with every break inside a word taken away: a word joiner goes between two
// neighbouring characters when either is a CJK ideograph, kana, hangul or full-width form,
// except where a break belongs: at a space or a marked phrase break, after closing or
// sentence punctuation (、。，！？…」）), before an opening bracket and where a Japanese phrase
// ends (hiragana followed by kanji or katakana, "ポジションは|削減"). Latin words and numbers
// keep their own rules; a placeholder such as %1 is glued to its CJK neighbours like a word.
// Applying it twice gives the same text.
QString keepPhrasesWhole(const QString& text);

// The text without the layout marks, for what leaves the screen (files, the clipboard).
QString withoutBreakMarks(QString text);

}  // namespace veltrane::ui
