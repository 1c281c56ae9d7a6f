/*
 * These tests check the light and dark palettes colour by colour, linear blending between semantic
 * roles, the tone-to-colour list that QML indexes by tone, and how a theme mode and the desktop
 * preference decide brightness. AppTheme is driven directly, without QML. setThemeMode sets a
 * target at once, its colours then animate, finishAnimation jumps to the end, and setSystemDark
 * feeds the desktop preference that system mode follows. System scheme detection is checked on raw
 * portal values and on palettes.
 */
#include "ui/theme/app_theme.h"

#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/theme/system_color_scheme.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

// Opaque white comes out as "#FFFFFFFF"; upper case with alpha makes failures compare and print
// uniformly.
QString hex(const QColor& c) { return c.name(QColor::HexArgb).toUpper(); }

}  // namespace

TEST(AppTheme, BuildsBothThemesFromTheExactBaseAndSemanticColours) {
    const ThemeColors light = ThemeColors::build(false);
    const ThemeColors dark = ThemeColors::build(true);
    struct Row {
        const char* name;
        QColor lightValue, darkValue;
        const char* lightHex;
        const char* darkHex;
    };
    const std::vector<Row> rows = {
        {"background", light.background, dark.background, "#FFF7F6F3", "#FF14120B"},
        {"container", light.container, dark.container, "#FFFFFFFF", "#FF1F1D16"},
        {"ink", light.ink, dark.ink, "#FF17150E", "#FFEDECEC"},
        {"positive", light.semantics.positive, dark.semantics.positive, "#FF1F6140", "#FF7FC99A"},
        {"negative", light.semantics.negative, dark.semantics.negative, "#FF973430", "#FFE28B8B"},
        {"warning", light.semantics.warning, dark.semantics.warning, "#FF70520E", "#FFD9B071"},
        {"muted", light.semantics.muted, dark.semantics.muted, "#FF5C584E", "#FFA9A7A3"},
        {"live", light.semantics.live, dark.semantics.live, "#FF8A3347", "#FFCE8E93"},
        {"panelFill", light.semantics.panelFill, dark.semantics.panelFill, "#FFEFEDE8", "#FF1C1A13"},
        {"hairline", light.semantics.hairline, dark.semantics.hairline, "#FFDEDBD2", "#FF2A2822"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(hex(r.lightValue), r.lightHex);
        EXPECT_EQ(hex(r.darkValue), r.darkHex);
    }
    // The monochrome scheme over the base colours.
    EXPECT_EQ(light.primary(), light.ink);
    EXPECT_EQ(light.onPrimary(), light.background);
    EXPECT_EQ(dark.surfaceContainerHigh(), dark.semantics.panelFill);
    EXPECT_EQ(dark.surfaceContainerLow(), dark.container);
    EXPECT_EQ(dark.outline(), dark.semantics.hairline);
    EXPECT_EQ(dark.error(), dark.semantics.negative);
    EXPECT_EQ(light.onSurfaceVariant(), light.semantics.muted);
}

TEST(AppTheme, InterpolatesEveryRoleLinearlyAndKeepsTheSourceWithoutATarget) {
    const AppSemantics& a = AppSemantics::light();
    const AppSemantics& b = AppSemantics::dark();
    // At t 0 and 1 the blend gives exactly the endpoints, and with a null target it returns the
    // source whatever t is.
    EXPECT_EQ(AppSemantics::lerp(a, &b, 0.0), a);
    EXPECT_EQ(AppSemantics::lerp(a, &b, 1.0), b);
    EXPECT_EQ(AppSemantics::lerp(a, nullptr, 0.5), a);
    const AppSemantics half = AppSemantics::lerp(a, &b, 0.5);
    // #1F6140 -> #7FC99A: (31+127)/2, (97+201)/2, (64+154)/2.
    EXPECT_EQ(hex(half.positive), "#FF4F956D");
    // 255 × 0.25 = 63.75 becomes 0x40 = 64, so channels are rounded to nearest.
    EXPECT_EQ(hex(lerpColor(QColor(0, 0, 0), QColor(255, 255, 255), 0.25)), "#FF404040");
}

// The one mapping from a tone to its colour, and the list QML indexes by tone, in both themes.
TEST(AppTheme, EveryToneHasItsRoleColourAtItsIndex) {
    AppTheme theme;
    for (const bool dark : {true, false}) {
        theme.setThemeMode(dark ? AppThemeMode::dark : AppThemeMode::light);
        // Jumps to the end so current() holds the target colours and not a transition value.
        theme.finishAnimation();
        const ThemeColors& c = theme.current();
        const std::pair<Tone, QColor> expected[] = {
            {Tone::ink, c.ink},
            {Tone::positive, c.semantics.positive},
            {Tone::negative, c.semantics.negative},
            {Tone::warning, c.semantics.warning},
            {Tone::muted, c.semantics.muted},
        };
        const QVariantList byIndex = theme.toneColors();
        // The list has one entry per tone, so a tone's enum value is its index.
        ASSERT_EQ(byIndex.size(), static_cast<qsizetype>(std::size(expected)));
        for (const auto& [tone, colour] : expected) {
            SCOPED_TRACE(toneColor(c, tone).name().toStdString() + (dark ? " dark" : " light"));
            EXPECT_EQ(toneColor(c, tone), colour);
            EXPECT_EQ(byIndex[static_cast<int>(tone)].value<QColor>(), colour);
        }
    }
}

TEST(AppTheme, ModeDecidesTheBrightness) {
    // Forced modes ignore the system flag; only system mode uses it.
    EXPECT_FALSE(isDarkFor(AppThemeMode::light, true));
    EXPECT_TRUE(isDarkFor(AppThemeMode::dark, false));
    EXPECT_TRUE(isDarkFor(AppThemeMode::system, true));
    EXPECT_FALSE(isDarkFor(AppThemeMode::system, false));
}

TEST(AppTheme, ASwitchAnimatesOver200MsAndEndsOnTheExactColours) {
    AppTheme theme;
    // A fresh theme starts dark.
    ASSERT_TRUE(theme.dark());
    QSignalSpy colours(&theme, &AppTheme::colorsChanged);
    QElapsedTimer elapsed;
    elapsed.start();
    theme.setThemeMode(AppThemeMode::light);
    // dark() reports the target at once, while the colours are still animating.
    EXPECT_FALSE(theme.dark()) << "heading to light at once";
    EXPECT_TRUE(theme.animating());

    // Somewhere in the middle the colours are neither the old nor the new ones.
    bool sawBetween = false;
    // Samples every 10 ms under a 5 s bound, comparing against the dark and light backgrounds from
    // the palette table.
    const QDeadlineTimer deadline(5000);
    while (theme.animating() && !deadline.hasExpired()) {
        QTest::qWait(10);
        const QColor bg = theme.background();
        if (bg != QColor(0x14120B) && bg != QColor(0xF7F6F3)) sawBetween = true;
    }
    ASSERT_FALSE(theme.animating());
    // 190 rather than 200 leaves room for timer slack.
    EXPECT_GE(elapsed.elapsed(), 190);
    EXPECT_TRUE(sawBetween);
    // More than two signals shows intermediate colours were published, not just the start and the
    // end.
    EXPECT_GT(colours.count(), 2);
    EXPECT_EQ(theme.current(), ThemeColors::build(false));
    EXPECT_EQ(hex(theme.hairline()), "#FFDEDBD2");
}

TEST(AppTheme, SystemModeFollowsTheDesktopLive) {
    AppTheme theme;
    // The desktop is set light before system mode is chosen, so the theme starts light.
    theme.setSystemDark(false);
    theme.setThemeMode(AppThemeMode::system);
    theme.finishAnimation();
    EXPECT_FALSE(theme.dark());
    theme.setSystemDark(true);
    // In system mode a desktop change flips dark() without another setThemeMode call.
    EXPECT_TRUE(theme.dark());
    theme.finishAnimation();
    EXPECT_EQ(theme.current(), ThemeColors::build(true));
    theme.setThemeMode(AppThemeMode::light);
    theme.setSystemDark(false);
    theme.setSystemDark(true);
    EXPECT_FALSE(theme.dark()) << "a forced theme ignores the desktop";
}

TEST(SystemColorScheme, ReadsThePortalValueInItsWrappings) {
    struct Case {
        const char* name;
        QVariant value;
        std::optional<bool> dark;
    };
    // 1 means dark, 2 means light, and 0 or any other number gives no answer. A value wrapped in
    // one or two QDBusVariant layers is unwrapped, while text and an empty variant give no answer.
    const std::vector<Case> cases = {
        {"prefers dark", QVariant::fromValue(uint(1)), true},
        {"prefers light", QVariant::fromValue(uint(2)), false},
        {"no preference", QVariant::fromValue(uint(0)), std::nullopt},
        {"unknown number", QVariant::fromValue(uint(7)), std::nullopt},
        {"one variant", QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(1)))), true},
        {"two variants", QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(2)))))),
         false},
        {"text", QVariant(QStringLiteral("dark")), std::nullopt},
        {"nothing", QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(portalPrefersDark(c.value), c.dark);
    }
}

TEST(SystemColorScheme, PaletteFallbackComparesWindowAndText) {
    QPalette darkPalette;
    darkPalette.setColor(QPalette::Window, QColor(0x202020));
    darkPalette.setColor(QPalette::WindowText, QColor(0xF0F0F0));
    // A dark window with light text is dark, and the reverse is light.
    EXPECT_TRUE(paletteIsDark(darkPalette));
    QPalette lightPalette;
    lightPalette.setColor(QPalette::Window, QColor(0xF0F0F0));
    lightPalette.setColor(QPalette::WindowText, QColor(0x101010));
    EXPECT_FALSE(paletteIsDark(lightPalette));
}
