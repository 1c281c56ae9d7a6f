/*
 * Backs one limit field in QML. limitLineOf picks the status line, and LimitFieldState hands its
 * decisions to QML as QVariant maps. _reported holds the amount last exchanged with the section:
 * initialText and textChanged set it, edited fires only when the parsed amount moves, and
 * valueArrived weighs a handed-over value against it.
 */
#include "ui/screens/card/limit_field_state.h"

#include "ui/format/formatters.h"
#include "ui/screens/card/protection_rules.h"
#include "ui/theme/app_icons.h"

namespace veltrane::ui {

namespace {

// Empty text means no limit; any other text gives whatever Decimal::parse yields.
std::optional<Decimal> fromValueText(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return Decimal::parse(value.toStdString());
}

}  // namespace

// The checks run in order, so an unapplied change wins: changed with a non-empty stop still gives
// limitsNotApplied. The disabled override runs last, muting only the tone of the case picked.
LimitLine limitLineOf(bool changed, bool amountSet, bool enabled, const QString& stop) {
    LimitLine line;
    if (changed) {
        line = {AppIcons::editNote(), Tone::warning, QString::fromLatin1(QT_TRID_NOOP("limitsNotApplied")), {}};
    } else if (!amountSet) {
        line = {AppIcons::shieldMoon(), Tone::muted, QString::fromLatin1(QT_TRID_NOOP("limitDisabled")), {}};
    } else if (stop.isEmpty()) {
        line = {AppIcons::shield(), Tone::positive, QString::fromLatin1(QT_TRID_NOOP("limitActive")), {}};
    } else {
        line = {AppIcons::warning(), Tone::warning, {}, stop};
    }
    if (!enabled) line.tone = Tone::muted;
    return line;
}

LimitFieldState::LimitFieldState(QObject* parent) : QObject(parent) {}

QVariantMap LimitFieldState::line(const QString& text, bool changed, bool enabled, const QString& stop) const {
    const LimitLine l = limitLineOf(changed, isActive(text), enabled, stop);
    return {{QStringLiteral("glyph"), l.glyph},
            {QStringLiteral("tone"), QVariant::fromValue(l.tone)},
            {QStringLiteral("textId"), l.textId},
            {QStringLiteral("text"), l.text}};
}

QVariantMap LimitFieldState::filter(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const {
    const TextFieldValue out = limitInputFilter({oldText, oldCursor}, {newText, newCursor});
    return {{QStringLiteral("text"), out.text}, {QStringLiteral("cursor"), out.cursor}};
}

void LimitFieldState::textChanged(const QString& text) {
    const std::optional<Decimal> parsed = parseLimitInput(text);
    // Edits that leave the amount the same, as sameLimit judges, send nothing.
    if (sameLimit(parsed, _reported)) return;
    _reported = parsed;
    Q_EMIT edited(parsed ? QString::fromStdString(parsed->toString()) : QString());
}

QVariant LimitFieldState::valueArrived(const QString& value, bool hasFocus, bool changed, const QString& currentText) {
    // limitFieldTextFor decides; its empty answer reaches QML as an undefined QVariant, which
    // leaves the field's text alone.
    const std::optional<QString> text = limitFieldTextFor(fromValueText(value), _reported, hasFocus, changed, currentText);
    return text ? QVariant(*text) : QVariant();
}

QString LimitFieldState::restingText(const QString& text) const {
    const std::optional<Decimal> amount = parseLimitInput(text);
    // Text that does not parse is shown as typed.
    return amount ? formatMoney(*amount) : text;
}

bool LimitFieldState::isActive(const QString& text) const { return parseLimitInput(text).has_value(); }

QString LimitFieldState::initialText(const QString& value) {
    // Seeding _reported means a first textChanged for the same amount emits nothing.
    _reported = fromValueText(value);
    return limitToInput(_reported);
}

}  // namespace veltrane::ui
