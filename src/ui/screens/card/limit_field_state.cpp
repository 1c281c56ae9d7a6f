#include "ui/screens/card/limit_field_state.h"

#include "ui/format/formatters.h"
#include "ui/screens/card/protection_rules.h"

namespace veltrane::ui {

namespace {

std::optional<Decimal> fromValueText(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return Decimal::parse(value.toStdString());
}

}  // namespace

LimitFieldState::LimitFieldState(QObject* parent) : QObject(parent) {}

QVariantMap LimitFieldState::filter(const QString& oldText, int oldCursor, const QString& newText, int newCursor) const {
    const TextFieldValue out = limitInputFilter({oldText, oldCursor}, {newText, newCursor});
    return {{QStringLiteral("text"), out.text}, {QStringLiteral("cursor"), out.cursor}};
}

void LimitFieldState::textChanged(const QString& text) {
    const std::optional<Decimal> parsed = parseLimitInput(text);
    if (sameLimit(parsed, _reported)) return;
    _reported = parsed;
    Q_EMIT edited(parsed ? QString::fromStdString(parsed->toString()) : QString());
}

QVariant LimitFieldState::valueArrived(const QString& value, bool hasFocus, bool changed, const QString& currentText) {
    const std::optional<QString> text = limitFieldTextFor(fromValueText(value), _reported, hasFocus, changed, currentText);
    return text ? QVariant(*text) : QVariant();
}

bool LimitFieldState::isActive(const QString& text) const { return parseLimitInput(text).has_value(); }

QString LimitFieldState::initialText(const QString& value) {
    _reported = fromValueText(value);
    return limitToInput(_reported);
}

}  // namespace veltrane::ui
