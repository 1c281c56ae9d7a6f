// The usage caption and the over-limit tooltip are whole sentences in every language, with the
// numbers where that language puts them; English and Russian read as they always did.
#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ui/format/formatters.h"
#include "ui/format/limit_sentences.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/phrase_breaks.h"

namespace veltrane::ui {
namespace {

// Written with "_" where the amount carries U+202F.
QString thin(const char* text) { return QString::fromUtf8(text).replace(u'_', QChar(u'\u202F')); }

struct Sentences {
    const char* code;
    const char* caption;  // 85.3% of a 5 000.00 USDT position limit
    const char* tooltip;  // an order over a 5 000.00 USDT entry limit
};

// One row per language: what a trader reads, word for word.
const Sentences kSentences[] = {
    {"en", "85.3% of limit 5_000.00 USDT", "Over the entry limit · of 5_000.00 USDT"},
    {"ru", "85.3% от лимита 5_000.00 USDT", "Выше лимита входа · из 5_000.00 USDT"},
    {"uk", "85.3% від ліміту 5_000.00 USDT", "Понад ліміт входу в 5_000.00 USDT"},
    {"de", "85.3% des Limits von 5_000.00 USDT", "Über dem Einstiegslimit von 5_000.00 USDT"},
    {"es", "85.3% del límite de 5_000.00 USDT", "Por encima del límite de entrada de 5_000.00 USDT"},
    {"pt", "85.3% do limite de 5_000.00 USDT", "Acima do limite de entrada de 5_000.00 USDT"},
    {"fr", "85.3% de la limite de 5_000.00 USDT", "Au-dessus de la limite d’entrée de 5_000.00 USDT"},
    {"it", "85.3% del limite di 5_000.00 USDT", "Oltre il limite d’ingresso di 5_000.00 USDT"},
    {"tr", "5_000.00 USDT limitin 85.3% kadarı", "5_000.00 USDT giriş limitinin üzerinde"},
    {"pl", "85.3% limitu 5_000.00 USDT", "Powyżej limitu wejścia wynoszącego 5_000.00 USDT"},
    {"zh", "占 5_000.00 USDT 限额的 85.3%", "超出入场限额 5_000.00 USDT"},
    {"ja", "上限 5_000.00 USDT の 85.3%", "エントリー上限 5_000.00 USDT を超過"},
    {"ko", "한도 5_000.00 USDT의 85.3%", "진입 한도 5_000.00 USDT 초과"},
    {"vi", "85.3% của giới hạn 5_000.00 USDT", "Vượt giới hạn vào lệnh 5_000.00 USDT"},
    {"id", "85.3% dari batas 5_000.00 USDT", "Melebihi batas entri 5_000.00 USDT"},
    {"hi", "5_000.00 USDT की सीमा का 85.3%", "5_000.00 USDT की एंट्री सीमा से ऊपर"},
};

TEST(LimitSentencesTest, EveryLanguageReadsAsOneSentence) {
    std::size_t covered = 0;
    for (const AppLanguage& language : appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        const auto row = std::find_if(std::begin(kSentences), std::end(kSentences),
                                      [&](const Sentences& s) { return language.code == QLatin1String(s.code); });
        ASSERT_NE(row, std::end(kSentences)) << "no sentences for this language";
        ++covered;
        const L& texts = lookupL(language.code);
        // Read as shown: the invisible marks that keep CJK phrases whole are not words.
        EXPECT_EQ(withoutBreakMarks(usageCaption(texts, 0.853, Decimal(5000))), thin(row->caption));
        EXPECT_EQ(withoutBreakMarks(orderOverLimitTooltip(texts, Decimal(5000))), thin(row->tooltip));
    }
    EXPECT_EQ(covered, std::size(kSentences));
}

TEST(LimitSentencesTest, EnglishAndRussianReadAsTheFragmentsDid) {
    // The screens used to join the fragments in English order; in the two reviewed languages the
    // sentence must not change by a character.
    const std::vector<std::pair<double, const char*>> cases = {
        {0.0, "0"}, {0.853, "5000"}, {0.9999, "12.5"}, {1.0, "1234567.891"}, {2.47, "0.004"},
    };
    for (const char* code : {"en", "ru"}) {
        const L& texts = lookupL(code);
        for (const auto& [usage, limit] : cases) {
            SCOPED_TRACE(std::string(code) + " " + limit);
            const Decimal amount = Decimal::fromString(limit);
            const QString money = formatMoney(amount);
            EXPECT_EQ(usageCaption(texts, usage, amount),
                      formatPercent(usage) + u' ' + texts.ofLimit() + u' ' + money + u' ' + texts.usdt());
            EXPECT_EQ(orderOverLimitTooltip(texts, amount),
                      texts.orderOverLimit() + QStringLiteral(" · ") + texts.limitOf(money) + u' ' + texts.usdt());
        }
    }
}

TEST(LimitSentencesTest, NumbersGoInOnceAndNothingIsLeftToFill) {
    // A large limit and a usage over 100 % in every language: each number appears exactly once,
    // unchanged, and no placeholder survives.
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?n|\\d)"));
    const QString percent = formatPercent(1.5);
    const QString money = formatMoney(Decimal::fromString("1234567.891"));
    for (const AppLanguage& language : appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        const L& texts = lookupL(language.code);
        const QString caption = usageCaption(texts, 1.5, Decimal::fromString("1234567.891"));
        EXPECT_EQ(caption.count(percent), 1) << caption.toStdString();
        EXPECT_EQ(caption.count(money), 1) << caption.toStdString();
        EXPECT_EQ(caption.count(QLatin1String("USDT")), 1) << caption.toStdString();
        EXPECT_FALSE(placeholder.match(caption).hasMatch()) << caption.toStdString();

        const QString tooltip = orderOverLimitTooltip(texts, Decimal::fromString("1234567.891"));
        EXPECT_EQ(tooltip.count(money), 1) << tooltip.toStdString();
        EXPECT_EQ(tooltip.count(QLatin1String("USDT")), 1) << tooltip.toStdString();
        EXPECT_FALSE(placeholder.match(tooltip).hasMatch()) << tooltip.toStdString();
    }
}

}  // namespace
}  // namespace veltrane::ui
