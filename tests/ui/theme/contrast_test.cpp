// Every colour pair the screens put text, an edge or a state mark on, measured in both themes with
// the WCAG relative-luminance contrast: 4.5:1 for text, 3:1 for field edges, control outlines and
// state marks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/theme/app_theme.h"

using namespace veltrane::ui;

namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` at its own alpha times `opacity` laid over the opaque `under`.
QColor over(const QColor& top, double opacity, const QColor& under) {
    const double a = top.alphaF() * opacity;
    auto mix = [a](int t, int u) { return static_cast<int>(std::lround(t * a + u * (1 - a))); };
    return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()), mix(top.blue(), under.blue()));
}

using Role = std::function<QColor(const ThemeColors&)>;

struct Named {
    std::string name;
    Role color;
};

Named role(const char* name, QColor ThemeColors::*member) {
    return {name, [member](const ThemeColors& c) { return c.*member; }};
}
Named role(const char* name, QColor AppSemantics::*member) {
    return {name, [member](const ThemeColors& c) { return c.semantics.*member; }};
}
// A translucent tint of a role over a surface, as badges, notes and selections draw it.
Named tint(const Named& t, double opacity, const Named& under) {
    return {t.name + "@" + std::to_string(static_cast<int>(opacity * 100)) + "%/" + under.name,
            [t, opacity, under](const ThemeColors& c) { return over(t.color(c), opacity, under.color(c)); }};
}

struct Pair {
    Named fg;
    Named bg;
    double minimum;
};

constexpr double kText = 4.5;
constexpr double kGraphic = 3.0;

std::vector<Pair> pairsTheScreensUse() {
    const Named background = role("background", &ThemeColors::background);
    const Named container = role("container", &ThemeColors::container);
    const Named panel = role("panelFill", &AppSemantics::panelFill);
    const Named raised = role("raised", &ThemeColors::raised);
    const Named field = role("fieldFill", &ThemeColors::fieldFill);
    const Named ink = role("ink", &ThemeColors::ink);
    const Named onInk = role("onInk", &ThemeColors::background);
    const Named muted = role("muted", &AppSemantics::muted);
    const Named positive = role("positive", &AppSemantics::positive);
    const Named negative = role("negative", &AppSemantics::negative);
    const Named warning = role("warning", &AppSemantics::warning);
    const Named live = role("live", &AppSemantics::live);
    const Named edge = role("controlEdge", &ThemeColors::controlEdge);

    const std::vector<Named> surfaces = {background, container, panel, raised};
    std::vector<Pair> pairs;
    // Texts and state marks in every tone on every surface (dialogs included).
    for (const Named& text : {ink, muted, positive, negative, warning, live}) {
        for (const Named& s : surfaces) pairs.push_back({text, s, kText});
    }
    // What a field holds: its text and placeholder.
    pairs.push_back({ink, field, kText});
    pairs.push_back({muted, field, kText});
    // Badges and pills: the tone's text on its own 16 % tint.
    for (const Named& tone : {ink, muted, positive, negative, warning, live}) {
        for (const Named& s : {background, container, panel}) pairs.push_back({tone, tint(tone, 0.16, s), kText});
    }
    // Filled buttons and the checked checkbox: the page colour on the fill.
    for (const Named& fill : {ink, positive, negative}) pairs.push_back({onInk, fill, kText});
    // The selected sidebar row.
    for (const Named& text : {ink, muted, live, warning}) pairs.push_back({text, tint(ink, 0.16, background), kText});
    // Error notes and the status bar's error strip.
    for (const Named& s : {container, panel}) {
        for (const Named& text : {ink, negative}) {
            pairs.push_back({text, tint(negative, 0.10, s), kText});
            pairs.push_back({text, tint(negative, 0.14, s), kText});
        }
    }
    // Field edges, checkbox outlines and the off switch's track against where they sit and
    // against the field's own fill.
    for (const Named& s : {background, container, panel, raised, field}) pairs.push_back({edge, s, kGraphic});
    // The switch: its on-track on the panel, the knob on the track; off, the muted knob in the well.
    pairs.push_back({positive, panel, kGraphic});
    pairs.push_back({onInk, positive, kGraphic});
    pairs.push_back({muted, field, kGraphic});
    return pairs;
}

}  // namespace

TEST(ThemeContrast, EveryPairTheScreensUseMeetsItsMinimumInBothThemes) {
    for (const bool dark : {false, true}) {
        const ThemeColors colors = ThemeColors::build(dark);
        for (const Pair& p : pairsTheScreensUse()) {
            const double ratio = contrast(p.fg.color(colors), p.bg.color(colors));
            EXPECT_GE(ratio, p.minimum) << (dark ? "dark: " : "light: ") << p.fg.name << " on " << p.bg.name;
        }
    }
}

TEST(ThemeContrast, MeasuresTheWcagRatio) {
    // Known values: black on white is 21:1, a colour on itself 1:1, #777777 on white 4.48:1.
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(0x336699), QColor(0x336699)), 1.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(0x777777), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrast(Qt::white, QColor(0x777777)), 4.48, 0.01) << "order does not matter";
    // A 50 % black over white is mid grey.
    EXPECT_EQ(over(QColor(0, 0, 0), 0.5, Qt::white), QColor(128, 128, 128));
}
