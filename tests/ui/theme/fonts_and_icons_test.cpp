#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "ui/l10n/phrase_breaks.h"
#include "ui/theme/app_icons.h"
#include "ui/theme/app_theme.h"

using namespace veltrane::ui;

// The install script brings the fonts; without them the screens show boxes.
TEST(Fonts, TextAndIconFamiliesAreInstalled) {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {AppTheme::fontFamily(), AppTheme::iconFamily(), QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("Noto Sans Devanagari")}) {
        EXPECT_TRUE(families.contains(family)) << family.toStdString();
    }
}

TEST(Fonts, EveryIconGlyphIsInTheIconFont) {
    QFont font(AppTheme::iconFamily());
    ASSERT_EQ(QFontInfo(font).family(), AppTheme::iconFamily());
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    for (char16_t glyph : AppIcons::all()) {
        EXPECT_TRUE(raw.supportsCharacter(QChar(glyph))) << std::hex << int(glyph);
    }
}

TEST(Fonts, FiguresAreTabular) {
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char d = '1'; d <= '9'; ++d) EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(d)), width) << d;
}

// The marks that hold CJK phrases together must be honoured by Qt's line breaking and drawn as
// nothing by the fonts here, or a joined label would break anyway or show boxes.
TEST(Fonts, PhraseMarksAreInvisibleAndLinesBreakOnlyAtThem) {
    QFont font(AppTheme::fontFamily());
    font.setPixelSize(14);
    const QString phrases = QString::fromUtf8("ポジションは\u200B削減されません");
    const QString joined = keepPhrasesWhole(phrases);
    const QFontMetricsF metrics(font);
    EXPECT_NEAR(metrics.horizontalAdvance(joined), metrics.horizontalAdvance(withoutBreakMarks(phrases)), 1.0)
        << "the marks take no room (a box for a missing glyph would)";
    // Laid out narrower than the text: the plain text breaks inside 削減されません, the joined
    // one only at the phrase boundary.
    const auto lines = [&](const QString& text) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList out;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(120);
            out << withoutBreakMarks(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        return out;
    };
    EXPECT_EQ(lines(joined), QStringList({QString::fromUtf8("ポジションは"), QString::fromUtf8("削減されません")}));
    EXPECT_NE(lines(withoutBreakMarks(joined)), lines(joined)) << "the width is one that breaks the plain text inside a word";
}
