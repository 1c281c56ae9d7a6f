#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include "app_state/settings_view.h"
#include "ui/theme/tone.h"

namespace veltrane::ui {

// The seven state colours. Screen elements that signal a state take their colour from here.
struct AppSemantics {
    QColor positive;
    QColor negative;
    QColor warning;
    QColor muted;
    QColor live;
    QColor panelFill;
    QColor hairline;

    static const AppSemantics& light();
    static const AppSemantics& dark();
    // Each role moved from `a` towards `b` by t (0..1); without a target `a` stays as it is.
    static AppSemantics lerp(const AppSemantics& a, const AppSemantics* b, double t);

    friend bool operator==(const AppSemantics&, const AppSemantics&) = default;
};

// Every colour one theme uses: the three base colours, the monochrome scheme derived from them,
// and the semantic roles it carries.
struct ThemeColors {
    bool dark = true;
    QColor background;
    QColor container;
    QColor ink;
    AppSemantics semantics;
    // Controls: the fill of text fields, the edge of fields, checkboxes and switch tracks.
    QColor fieldFill;
    QColor controlEdge;
    // Dialogs and popups: their surface, the scrim over the page and their shadow (translucent).
    QColor raised;
    QColor scrim;
    QColor shadow;

    // The monochrome scheme: ink on background, containers from the base colours and panelFill.
    QColor primary() const { return ink; }
    QColor onPrimary() const { return background; }
    QColor surface() const { return background; }
    QColor onSurface() const { return ink; }
    QColor surfaceContainerLowest() const { return background; }
    QColor surfaceContainerLow() const { return container; }
    QColor surfaceContainer() const { return container; }
    QColor surfaceContainerHigh() const { return semantics.panelFill; }
    QColor surfaceContainerHighest() const { return semantics.panelFill; }
    QColor onSurfaceVariant() const { return semantics.muted; }
    QColor outline() const { return semantics.hairline; }
    QColor error() const { return semantics.negative; }

    static ThemeColors build(bool dark);
    static ThemeColors lerp(const ThemeColors& a, const ThemeColors& b, double t);

    friend bool operator==(const ThemeColors&, const ThemeColors&) = default;
};

// The colour of a tone in a theme: the one place a tone becomes a colour.
QColor toneColor(const ThemeColors& colors, Tone tone);

// Linear interpolation of two opaque colours in RGB (alpha included).
QColor lerpColor(const QColor& a, const QColor& b, double t);

// Whether the interface is dark for a theme mode; `systemDark` is the desktop's preference.
bool isDarkFor(AppThemeMode mode, bool systemDark);

// The theme every screen element reads (QML: `Theme`). Colours change over 200 ms, linearly,
// when the effective brightness changes; component metrics are constant.
class AppTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    // 0 system, 1 light, 2 dark (AppThemeMode).
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY systemDarkChanged)
    // The brightness the theme is heading to (true as soon as a switch to dark starts).
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)

    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor container READ container NOTIFY colorsChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY colorsChanged)
    Q_PROPERTY(QColor onInk READ onInk NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor positive READ positive NOTIFY colorsChanged)
    Q_PROPERTY(QColor negative READ negative NOTIFY colorsChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY colorsChanged)
    Q_PROPERTY(QColor muted READ muted NOTIFY colorsChanged)
    Q_PROPERTY(QColor live READ live NOTIFY colorsChanged)
    Q_PROPERTY(QColor panelFill READ panelFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlEdge READ controlEdge NOTIFY colorsChanged)
    Q_PROPERTY(QColor raised READ raised NOTIFY colorsChanged)
    Q_PROPERTY(QColor scrim READ scrim NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY colorsChanged)
    // The colour of every tone, indexed by the tone: `Theme.toneColors[row.sideTone]`. A property
    // (not a function) so that bindings follow a change of theme.
    Q_PROPERTY(QVariantList toneColors READ toneColors NOTIFY colorsChanged)

    Q_PROPERTY(int cardRadius MEMBER _cardRadius CONSTANT)
    Q_PROPERTY(int fieldRadius MEMBER _fieldRadius CONSTANT)
    Q_PROPERTY(int panelRadius MEMBER _fieldRadius CONSTANT)
    Q_PROPERTY(int dialogRadius MEMBER _dialogRadius CONSTANT)
    Q_PROPERTY(int buttonHeight MEMBER _buttonHeight CONSTANT)
    Q_PROPERTY(int hairlineWidth MEMBER _hairlineWidth CONSTANT)
    Q_PROPERTY(int progressHeight MEMBER _progressHeight CONSTANT)
    Q_PROPERTY(int tooltipDelay MEMBER _tooltipDelay CONSTANT)
    Q_PROPERTY(int animationMs MEMBER _animationMs CONSTANT)
    Q_PROPERTY(double focusOutlineWidth MEMBER _focusOutlineWidth CONSTANT)
    Q_PROPERTY(double focusOutlineOpacity MEMBER _focusOutlineOpacity CONSTANT)
    // The type scale: every text size the screens use, by role.
    Q_PROPERTY(int fontCaption MEMBER _fontCaption CONSTANT)
    Q_PROPERTY(int fontSmall MEMBER _fontSmall CONSTANT)
    Q_PROPERTY(int fontBody MEMBER _fontBody CONSTANT)
    Q_PROPERTY(int fontButton MEMBER _fontButton CONSTANT)
    Q_PROPERTY(int fontAmount MEMBER _fontAmount CONSTANT)
    Q_PROPERTY(int fontSectionTitle MEMBER _fontSectionTitle CONSTANT)
    Q_PROPERTY(int fontSubheading MEMBER _fontSubheading CONSTANT)
    Q_PROPERTY(int fontHeadline MEMBER _fontHeadline CONSTANT)
    // The spacing scale: every gap, padding and margin of the screens, smallest to largest;
    // sectionGap parts the sections of the account card.
    Q_PROPERTY(int spaceHairline MEMBER _spaceHairline CONSTANT)
    Q_PROPERTY(int space2xs MEMBER _space2xs CONSTANT)
    Q_PROPERTY(int spaceXs MEMBER _spaceXs CONSTANT)
    Q_PROPERTY(int spaceS MEMBER _spaceS CONSTANT)
    Q_PROPERTY(int spaceM MEMBER _spaceM CONSTANT)
    Q_PROPERTY(int spaceMl MEMBER _spaceMl CONSTANT)
    Q_PROPERTY(int spaceL MEMBER _spaceL CONSTANT)
    Q_PROPERTY(int spaceLx MEMBER _spaceLx CONSTANT)
    Q_PROPERTY(int spaceXl MEMBER _spaceXl CONSTANT)
    Q_PROPERTY(int space2xl MEMBER _space2xl CONSTANT)
    Q_PROPERTY(int sectionGap MEMBER _sectionGap CONSTANT)
    Q_PROPERTY(int space3xl MEMBER _space3xl CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)

public:
    explicit AppTheme(QObject* parent = nullptr);

    static constexpr int kAnimationMs = 200;

    int mode() const { return static_cast<int>(_mode); }
    void setMode(int mode);
    void setThemeMode(AppThemeMode mode) { setMode(static_cast<int>(mode)); }
    bool systemDark() const { return _systemDark; }
    void setSystemDark(bool dark);
    bool dark() const { return _target.dark; }
    bool animating() const { return _animation.state() == QAbstractAnimation::Running; }

    // The colours on screen now (between two themes while animating).
    const ThemeColors& current() const { return _current; }
    // `color` with its alpha set to `opacity` (0..1).
    Q_INVOKABLE QColor alpha(const QColor& color, double opacity) const {
        QColor c = color;
        c.setAlphaF(static_cast<float>(opacity));
        return c;
    }
    // Jumps to the end of a running switch.
    Q_INVOKABLE void finishAnimation();
    // How many whole pixels a line of `text` centred in a box must move down for its baseline to
    // sit where the theme font's would. A script drawn from a fallback font brings that font's
    // ascent and descent into the line (Noto Sans Devanagari: less above, more below than Noto
    // Sans), so centring the line lifts its baseline; Latin text gives 0.
    Q_INVOKABLE int baselineDrop(const QString& text, const QFont& font) const;

    QColor background() const { return _current.background; }
    QColor container() const { return _current.container; }
    QColor ink() const { return _current.ink; }
    QColor onInk() const { return _current.onPrimary(); }
    QColor surfaceContainerHigh() const { return _current.surfaceContainerHigh(); }
    QColor positive() const { return _current.semantics.positive; }
    QColor negative() const { return _current.semantics.negative; }
    QColor warning() const { return _current.semantics.warning; }
    QColor muted() const { return _current.semantics.muted; }
    QColor live() const { return _current.semantics.live; }
    QColor panelFill() const { return _current.semantics.panelFill; }
    QColor hairline() const { return _current.semantics.hairline; }
    QColor fieldFill() const { return _current.fieldFill; }
    QColor controlEdge() const { return _current.controlEdge; }
    QColor raised() const { return _current.raised; }
    QColor scrim() const { return _current.scrim; }
    QColor shadow() const { return _current.shadow; }
    QVariantList toneColors() const;
    static QString fontFamily();
    static QString iconFamily();

Q_SIGNALS:
    void modeChanged();
    void systemDarkChanged();
    void darkChanged();
    void animatingChanged();
    void colorsChanged();

private:
    void _retarget();

    AppThemeMode _mode = AppThemeMode::dark;
    bool _systemDark = true;
    ThemeColors _from;
    ThemeColors _target;
    ThemeColors _current;
    QVariantAnimation _animation;
    bool _started = false;

    int _cardRadius = 16;
    int _fieldRadius = 12;
    int _dialogRadius = 20;
    int _buttonHeight = 40;
    int _hairlineWidth = 1;
    int _progressHeight = 6;
    int _tooltipDelay = 300;
    int _animationMs = kAnimationMs;
    double _focusOutlineWidth = 1.4;
    double _focusOutlineOpacity = 0.55;
    int _fontCaption = 11;
    int _fontSmall = 12;
    int _fontBody = 13;
    int _fontButton = 14;
    int _fontAmount = 15;
    int _fontSectionTitle = 16;
    int _fontSubheading = 18;
    int _fontHeadline = 20;
    int _spaceHairline = 1;
    int _space2xs = 2;
    int _spaceXs = 4;
    int _spaceS = 6;
    int _spaceM = 8;
    int _spaceMl = 10;
    int _spaceL = 12;
    int _spaceLx = 14;
    int _spaceXl = 16;
    int _space2xl = 20;
    int _sectionGap = 22;
    int _space3xl = 24;
};

}  // namespace veltrane::ui
