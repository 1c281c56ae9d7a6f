#pragma once

#include <optional>

#include <QString>

#include "domain/models/decimal.h"
#include "domain/models/timestamp.h"

// Display formatting shared by every screen element, so one number looks the same everywhere.
// Number display does not depend on the interface language: "." is the decimal point, thousands
// are grouped with U+202F NARROW NO-BREAK SPACE (so a wrapped line never splits an amount) and
// negatives start with an ASCII "-". Dates and times are
// written in the computer's local time zone.
namespace veltrane::ui {

// The thousands separator of every displayed amount.
inline constexpr char16_t kGroupSeparator = u'\u202F';

// Two decimals, grouped by kGroupSeparator: 1234567.891 -> "1 234 567.89". The amount goes through a
// double (display only) and is rounded half away from zero: 0.125 -> "0.13".
QString formatMoney(const Decimal& amount);
// formatMoney of the absolute value, "+" above zero, "-" below, no sign for zero.
QString formatSigned(const Decimal& amount);
// The exact digits without trailing fractional zeros: 0.0100 -> "0.01", 5.000 -> "5".
QString formatQty(const Decimal& amount);
// "x" then formatQty: 12.50 -> "x12.5".
QString formatLeverage(const Decimal& amount);
// A ratio (1.0 = 100 %) as a percentage: one decimal below 100, none from 100 up.
QString formatPercent(double ratio);
// Local "dd.MM.yyyy", "HH:mm:ss", and both separated by one blank.
QString formatDate(Timestamp instant);
QString formatTime(Timestamp instant);
QString formatDateTime(Timestamp instant);
// Every run of white space replaced by one blank, trimmed at both ends.
QString displayLabel(const QString& label);
// The text a limit field starts with: "" for no limit, else formatQty.
QString limitToInput(const std::optional<Decimal>& limit);
// The typed text of a limit field as a positive amount, exactly as typed; none for an empty
// field, anything that is not a number, zero and negatives. Blanks anywhere are ignored and ","
// reads as ".": " 12 500,5 " -> 12500.5, "1e3" -> 1000.
std::optional<Decimal> parseLimitInput(const QString& text);

// Content and cursor of a text field, before or after an edit.
struct TextFieldValue {
    QString text;
    int cursor = 0;

    friend bool operator==(const TextFieldValue&, const TextFieldValue&) = default;
};

// The input rule of the limit fields: an edit that would leave two or more decimal separators
// ("." and "," counted together) is refused and the field keeps its previous content and cursor;
// any other edit passes unchanged.
TextFieldValue singleSeparatorFormatter(const TextFieldValue& oldValue, const TextFieldValue& newValue);

}  // namespace veltrane::ui
