#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "domain/models/decimal.h"
#include "ui/theme/tone.h"

namespace veltrane::ui {

// The status line under a limit field: its icon (a glyph of the Icons set), its colour, and its
// text, either a catalogue id (`textId`) or, for a limit that does not act, the section's own
// sentence (`text`).
struct LimitLine {
    QString glyph;
    Tone tone = Tone::muted;
    QString textId;
    QString text;
    friend bool operator==(const LimitLine&, const LimitLine&) = default;
};
// First that holds: the field differs from the applied limit (not applied, amber); no amount
// (the limit is off); the account is protected, `stop` empty (limit active, green); else what
// stops it (`stop`, amber). A disabled field is muted throughout.
LimitLine limitLineOf(bool changed, bool amountSet, bool enabled, const QString& stop);

// The state behind one LimitField: the value last exchanged with the section (`reported`), the
// input rules and the rule for a value handed over while the user may be typing.
class LimitFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LimitFieldState(QObject* parent = nullptr);

    // One edit of the field through the input rules: {"text", "cursor"} to show.
    Q_INVOKABLE QVariantMap filter(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const;
    // The text changed: parses it and, when the amount differs from the one last reported,
    // reports it through edited ("" for none).
    Q_INVOKABLE void textChanged(const QString& text);
    // The section handed over `value` (decimal text, "" for none): the text the field must show
    // now, or undefined to leave what is there.
    Q_INVOKABLE QVariant valueArrived(const QString& value, bool hasFocus, bool changed, const QString& currentText);
    // The status line for the field's text: {glyph, tone, textId, text} of limitLineOf.
    Q_INVOKABLE QVariantMap line(const QString& text, bool changed, bool enabled, const QString& stop) const;
    // What the field shows while it is not being edited: a typed amount as every other amount
    // reads ("10 000.00"); anything else as typed.
    Q_INVOKABLE QString restingText(const QString& text) const;
    // The text reads as a positive amount.
    Q_INVOKABLE bool isActive(const QString& text) const;
    // The text a field starts with for `value`.
    Q_INVOKABLE QString initialText(const QString& value);

Q_SIGNALS:
    void edited(const QString& value);

private:
    std::optional<Decimal> _reported;
};

}  // namespace veltrane::ui
