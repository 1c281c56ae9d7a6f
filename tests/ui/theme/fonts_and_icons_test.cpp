#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <gtest/gtest.h>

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
