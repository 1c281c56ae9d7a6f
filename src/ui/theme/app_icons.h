/*
 * Publishes the code points of the screens' icon glyphs to QML as a singleton named Icons. Each
 * property is a CONSTANT string of one character, read from a static accessor, so bindings never
 * re-evaluate. All values lie in Unicode's Private Use Area. Such code points have no standard
 * glyph, so they draw correctly only with the icon font family set on the text. The list returned
 * by `all()` repeats every accessor's code point in the same order, so adding, removing or
 * changing a glyph means changing both the accessor and that list, or the font check covers a
 * different set.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace veltrane::ui {

// The glyphs of every icon the screens use, from one open set (Material Icons, drawn with the
// font family AppTheme::iconFamily()). QML: `Icons.shield`.
class AppIcons : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Icons)
    QML_SINGLETON
    Q_PROPERTY(QString shield READ shield CONSTANT)
    Q_PROPERTY(QString shieldMoon READ shieldMoon CONSTANT)
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString keyOff READ keyOff CONSTANT)
    Q_PROPERTY(QString lockOpen READ lockOpen CONSTANT)
    Q_PROPERTY(QString lockClosed READ lockClosed CONSTANT)
    Q_PROPERTY(QString wallet READ wallet CONSTANT)
    Q_PROPERTY(QString plus READ plus CONSTANT)
    Q_PROPERTY(QString rename READ rename CONSTANT)
    Q_PROPERTY(QString remove READ remove CONSTANT)
    Q_PROPERTY(QString moreVert READ moreVert CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString inbox READ inbox CONSTANT)
    Q_PROPERTY(QString receipt READ receipt CONSTANT)
    Q_PROPERTY(QString history READ history CONSTANT)
    Q_PROPERTY(QString compress READ compress CONSTANT)
    Q_PROPERTY(QString unfoldLess READ unfoldLess CONSTANT)
    Q_PROPERTY(QString noEntry READ noEntry CONSTANT)
    Q_PROPERTY(QString info READ info CONSTANT)
    Q_PROPERTY(QString sync READ sync CONSTANT)
    Q_PROPERTY(QString bolt READ bolt CONSTANT)
    Q_PROPERTY(QString swap READ swap CONSTANT)
    Q_PROPERTY(QString error READ error CONSTANT)
    Q_PROPERTY(QString warning READ warning CONSTANT)
    Q_PROPERTY(QString download READ download CONSTANT)
    Q_PROPERTY(QString gear READ gear CONSTANT)
    Q_PROPERTY(QString power READ power CONSTANT)
    Q_PROPERTY(QString openInNew READ openInNew CONSTANT)
    Q_PROPERTY(QString editNote READ editNote CONSTANT)
    Q_PROPERTY(QString check READ check CONSTANT)
    Q_PROPERTY(QString eye READ eye CONSTANT)
    Q_PROPERTY(QString eyeOff READ eyeOff CONSTANT)
    Q_PROPERTY(QString chevronRight READ chevronRight CONSTANT)
    Q_PROPERTY(QString expandMore READ expandMore CONSTANT)
    Q_PROPERTY(QString syncProblem READ syncProblem CONSTANT)

public:
    // QML_SINGLETON needs a way to build the instance. This constructor, callable with no
    // arguments, lets the QML engine create it.
    explicit AppIcons(QObject* parent = nullptr) : QObject(parent) {}

    // Each accessor builds a fresh one-character QString from a 16-bit code point on every call.
    // The class holds no state.
    static QString shield() { return QString(QChar(0xe9e0)); }
    static QString shieldMoon() { return QString(QChar(0xeaa9)); }
    static QString key() { return QString(QChar(0xe73c)); }
    static QString keyOff() { return QString(QChar(0xeb84)); }
    static QString lockOpen() { return QString(QChar(0xe898)); }
    static QString lockClosed() { return QString(QChar(0xe897)); }
    static QString wallet() { return QString(QChar(0xe850)); }
    static QString plus() { return QString(QChar(0xe145)); }
    static QString rename() { return QString(QChar(0xe9a2)); }
    static QString remove() { return QString(QChar(0xe872)); }
    static QString moreVert() { return QString(QChar(0xe5d4)); }
    static QString close() { return QString(QChar(0xe5cd)); }
    static QString inbox() { return QString(QChar(0xe156)); }
    static QString receipt() { return QString(QChar(0xef6e)); }
    static QString history() { return QString(QChar(0xe889)); }
    static QString compress() { return QString(QChar(0xe94d)); }
    static QString unfoldLess() { return QString(QChar(0xe5d6)); }
    // Any value here is only a code point. Whether the font draws it is decided by the check over
    // `all()`, not by this class.
    static QString noEntry() { return QString(QChar(0xe644)); }
    static QString info() { return QString(QChar(0xe88e)); }
    static QString sync() { return QString(QChar(0xe627)); }
    static QString bolt() { return QString(QChar(0xea0b)); }
    static QString swap() { return QString(QChar(0xe8d4)); }
    // Two accessors sharing one code point would draw the same icon, and the list in `all()` would
    // not reveal it, since it only names values to look up.
    static QString error() { return QString(QChar(0xe000)); }
    static QString warning() { return QString(QChar(0xe002)); }
    static QString download() { return QString(QChar(0xf090)); }
    static QString gear() { return QString(QChar(0xe8b8)); }
    static QString power() { return QString(QChar(0xe8ac)); }
    static QString openInNew() { return QString(QChar(0xe89e)); }
    static QString editNote() { return QString(QChar(0xe745)); }
    static QString check() { return QString(QChar(0xe5ca)); }
    static QString eye() { return QString(QChar(0xe8f4)); }
    static QString eyeOff() { return QString(QChar(0xe8f5)); }
    static QString chevronRight() { return QString(QChar(0xe5cc)); }
    static QString expandMore() { return QString(QChar(0xe5cf)); }
    // This is the last accessor, and its code point is the last entry of `all()`. Keep the two in
    // step when extending the set.
    static QString syncProblem() { return QString(QChar(0xe629)); }

    // Every glyph above, for checking that the icon font draws each of them.
    static QList<char16_t> all() { return {0xe9e0, 0xeaa9, 0xe73c, 0xeb84, 0xe898, 0xe897, 0xe850, 0xe145, 0xe9a2, 0xe872, 0xe5d4, 0xe5cd, 0xe156, 0xef6e, 0xe889, 0xe94d, 0xe5d6, 0xe644, 0xe88e, 0xe627, 0xea0b, 0xe8d4, 0xe000, 0xe002, 0xf090, 0xe8b8, 0xe8ac, 0xe89e, 0xe745, 0xe5ca, 0xe8f4, 0xe8f5, 0xe5cc, 0xe5cf, 0xe629}; }
};

}  // namespace veltrane::ui
