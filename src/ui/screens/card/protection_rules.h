#pragma once

#include <optional>

#include <QString>

#include "app_state/account_view.h"
#include "domain/models/decimal.h"
#include "domain/models/risk_limits.h"
#include "ui/format/formatters.h"
#include "ui/screens/card/card_rules.h"

// The rules of the protection editor and the API-keys section that have a branch, kept out of
// QML so that they are tested without a window.
namespace veltrane::ui {

// What a set of limits would do to what the account holds now.
struct LimitImpact {
    int positionsCut = 0;     // positions whose notional is above the position limit
    Decimal excessValue;      // sum over those positions of notional minus the limit
    int ordersOverLimit = 0;  // open orders, not reduce-only, whose value is above the entry limit

    friend bool operator==(const LimitImpact&, const LimitImpact&) = default;
};
LimitImpact impactOf(const AccountView& view, const RiskLimits& limits);

// Two optional limits are the same when both are none or both hold the same value (10 == 10.0).
bool sameLimit(const std::optional<Decimal>& a, const std::optional<Decimal>& b);
// The draft differs from the applied limits in a limit, the switch or the entry policy.
bool limitsDiffer(const RiskLimits& draft, const RiskLimits& applied);

// The example under the fields: the draft's position limit, else its entry limit, else 100 (also
// for a chosen amount that is not above zero); `own` is the example at 20x leverage.
struct LimitMeaning {
    Decimal example;
    Decimal own;
};
LimitMeaning limitMeaningOf(const RiskLimits& draft);

// The input rules of a limit field, in their order: characters other than digits, "." and ","
// are dropped; an edit that leaves two separators is refused; an edit that makes the text longer
// than 15 characters is refused. A refused edit keeps the previous text and cursor.
inline constexpr int kLimitInputMaxLength = 15;
TextFieldValue limitInputFilter(const TextFieldValue& oldValue, const TextFieldValue& newValue);

// A new value handed to a limit field by the section. Returns the text the field must now show,
// or none to leave the text alone; `reported` is updated when the field takes the value.
// Without focus the field follows any value other than the one last exchanged; with focus only a
// value equal to the applied one (after Discard or Apply, `changed` off), so a poll every few
// seconds never overwrites what the user is typing.
std::optional<QString> limitFieldTextFor(const std::optional<Decimal>& value, std::optional<Decimal>& reported,
                                         bool hasFocus, bool changed, const QString& currentText);

// The header of the API-keys section: its state, and that state's colour and text id.
KeysStatus keysStatusOf(bool hasCredentials, ConnectionState connection);
Tone keysStatusTone(KeysStatus status);
const char* keysStatusTextId(KeysStatus status);

}  // namespace veltrane::ui
