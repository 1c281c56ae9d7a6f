#include "ui/theme/app_theme.h"

#include <algorithm>
#include <cmath>

#include <QTextLayout>

namespace veltrane::ui {

const AppSemantics& AppSemantics::light() {
    // Deep enough that each state colour reads at 4.5:1 as text on every surface, also on its own
    // 16 % tint (badges) over the panel.
    static const AppSemantics s{QColor(0x1F6140), QColor(0x973430), QColor(0x70520E), QColor(0x5C584E),
                                QColor(0x8A3347), QColor(0xEFEDE8), QColor(0xDEDBD2)};
    return s;
}

const AppSemantics& AppSemantics::dark() {
    static const AppSemantics s{QColor(0x7FC99A), QColor(0xE28B8B), QColor(0xD9B071), QColor(0xA9A7A3),
                                QColor(0xCE8E93), QColor(0x1C1A13), QColor(0x2A2822)};
    return s;
}

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t <= 0.0) return a;
    if (t >= 1.0) return b;
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), mix(a.alpha(), b.alpha()));
}

AppSemantics AppSemantics::lerp(const AppSemantics& a, const AppSemantics* b, double t) {
    if (!b) return a;
    return AppSemantics{lerpColor(a.positive, b->positive, t),   lerpColor(a.negative, b->negative, t),
                        lerpColor(a.warning, b->warning, t),     lerpColor(a.muted, b->muted, t),
                        lerpColor(a.live, b->live, t),           lerpColor(a.panelFill, b->panelFill, t),
                        lerpColor(a.hairline, b->hairline, t)};
}

ThemeColors ThemeColors::build(bool dark) {
    ThemeColors c;
    c.dark = dark;
    c.background = dark ? QColor(0x14120B) : QColor(0xF7F6F3);
    c.container = dark ? QColor(0x1F1D16) : QColor(0xFFFFFF);
    c.ink = dark ? QColor(0xEDECEC) : QColor(0x17150E);
    c.semantics = dark ? AppSemantics::dark() : AppSemantics::light();
    // Fields are lighter than the panel in light and darker in dark, so they read as wells; their
    // edges and control outlines stand 3:1 apart from every surface (hairlines only divide).
    c.fieldFill = dark ? QColor(0x12100A) : QColor(0xFFFFFF);
    c.controlEdge = dark ? QColor(0x7A766A) : QColor(0x8C877B);
    c.raised = dark ? QColor(0x29271F) : QColor(0xFFFFFF);
    c.scrim = dark ? QColor(0, 0, 0, 150) : QColor(0x17, 0x15, 0x0E, 110);
    c.shadow = dark ? QColor(0, 0, 0, 110) : QColor(0x17, 0x15, 0x0E, 46);
    return c;
}

ThemeColors ThemeColors::lerp(const ThemeColors& a, const ThemeColors& b, double t) {
    ThemeColors c;
    c.dark = t >= 1.0 ? b.dark : a.dark;
    c.background = lerpColor(a.background, b.background, t);
    c.container = lerpColor(a.container, b.container, t);
    c.ink = lerpColor(a.ink, b.ink, t);
    c.semantics = AppSemantics::lerp(a.semantics, &b.semantics, t);
    c.fieldFill = lerpColor(a.fieldFill, b.fieldFill, t);
    c.controlEdge = lerpColor(a.controlEdge, b.controlEdge, t);
    c.raised = lerpColor(a.raised, b.raised, t);
    c.scrim = lerpColor(a.scrim, b.scrim, t);
    c.shadow = lerpColor(a.shadow, b.shadow, t);
    return c;
}

QColor toneColor(const ThemeColors& colors, Tone tone) {
    switch (tone) {
        case Tone::ink: return colors.ink;
        case Tone::positive: return colors.semantics.positive;
        case Tone::negative: return colors.semantics.negative;
        case Tone::warning: return colors.semantics.warning;
        case Tone::muted: return colors.semantics.muted;
    }
    return colors.ink;
}

bool isDarkFor(AppThemeMode mode, bool systemDark) {
    switch (mode) {
        case AppThemeMode::light: return false;
        case AppThemeMode::dark: return true;
        case AppThemeMode::system: return systemDark;
    }
    return true;
}

AppTheme::AppTheme(QObject* parent) : QObject(parent) {
    _target = ThemeColors::build(isDarkFor(_mode, _systemDark));
    _from = _current = _target;
    _animation.setDuration(kAnimationMs);
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    _animation.setEasingCurve(QEasingCurve::Linear);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _current = ThemeColors::lerp(_from, _target, v.toDouble());
        Q_EMIT colorsChanged();
    });
    connect(&_animation, &QVariantAnimation::stateChanged, this, [this] { Q_EMIT animatingChanged(); });
    connect(&_animation, &QVariantAnimation::finished, this, [this] {
        _current = _target;  // exact end values, whatever the last frame was
        Q_EMIT colorsChanged();
    });
}

void AppTheme::setMode(int mode) {
    const auto m = static_cast<AppThemeMode>(std::clamp(mode, 0, 2));
    if (m == _mode) return;
    _mode = m;
    Q_EMIT modeChanged();
    _retarget();
}

void AppTheme::setSystemDark(bool dark) {
    if (dark == _systemDark) return;
    _systemDark = dark;
    Q_EMIT systemDarkChanged();
    _retarget();
}

void AppTheme::_retarget() {
    const bool dark = isDarkFor(_mode, _systemDark);
    if (dark == _target.dark) return;
    // A switch during a switch starts from the colours on screen.
    _animation.stop();
    _from = _current;
    _target = ThemeColors::build(dark);
    Q_EMIT darkChanged();
    _animation.start();
}

namespace {

// Where the baseline of one line of `text` lies below the centre of its line box, as Qt Quick's
// text lays it out.
qreal baselineBelowCentre(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.ascent() - line.height() / 2;
}

}  // namespace

int AppTheme::baselineDrop(const QString& text, const QFont& font) const {
    if (text.isEmpty()) return 0;
    QFont own = font;
    own.setFamily(fontFamily());
    return qRound(baselineBelowCentre(QStringLiteral("Hg"), own) - baselineBelowCentre(text, font));
}

void AppTheme::finishAnimation() {
    if (!animating()) return;
    _animation.stop();
    _current = _target;
    Q_EMIT colorsChanged();
}

QVariantList AppTheme::toneColors() const {
    QVariantList out;
    for (Tone tone : {Tone::ink, Tone::positive, Tone::negative, Tone::warning, Tone::muted}) {
        out.append(toneColor(_current, tone));
    }
    return out;
}

QString AppTheme::fontFamily() { return QStringLiteral("Noto Sans"); }
QString AppTheme::iconFamily() { return QStringLiteral("Material Icons"); }

}  // namespace veltrane::ui
