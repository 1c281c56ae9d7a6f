#pragma once

#include <optional>

#include <QString>

#include "app_state/account_view.h"
#include "domain/models/decimal.h"
#include "domain/models/enforcement_action.h"
#include "domain/models/risk_limits.h"
#include "ui/format/formatters.h"
#include "ui/screens/card/card_rules.h"

// The rules of the protection editor and the API-keys section that have a branch, kept out of
// QML so that they are tested without a window.
namespace veltrane::ui {

// One line of the cut warning: a leg the engine would cut, or an order it would shrink or cancel.
struct CutLine {
    enum class Kind { legCut, orderCancelled, orderShrunk };
    Kind kind = Kind::legCut;
    std::string symbol;
    // The leg's side (legCut) or the order's (buy for a long leg, as the exchange says).
    bool buy = true;
    Decimal value;    // legCut: the USDT value cut, as the engine measured it
    Decimal qty;      // legCut: the quantity cut; orders: the order's quantity now
    Decimal newQty;   // orderShrunk: what it is shrunk to
    std::string coin;  // the quantity's unit, "" when not known
    std::string orderId;  // orders only
    friend bool operator==(const CutLine&, const CutLine&) = default;
};

// What applying a set of limits would do at once: the engine's own actions, in its order, told
// as lines. The warning shows exactly these, so it cannot promise less than Apply does.
struct CutPlan {
    std::vector<CutLine> lines;
    int legsCut = 0;
    int ordersChanged = 0;
    Decimal valueCut;  // the sum of the legs' cut values
    bool empty() const { return lines.empty(); }
    friend bool operator==(const CutPlan&, const CutPlan&) = default;
};
// `view` names the side and size of each order the actions touch.
CutPlan cutPlanOf(const std::vector<EnforcementAction>& actions, const AccountView& view);
// The text id of a line: "cutLineLong", "cutLineShort", "cutLineBuyCancelled", "cutLineSellCancelled",
// "cutLineBuyShrunk", "cutLineSellShrunk".
const char* cutLineTextId(const CutLine& line);

// Two optional limits are the same when both are none or both hold the same value (10 == 10.0).
bool sameLimit(const std::optional<Decimal>& a, const std::optional<Decimal>& b);

// A limit a person would hardly mean. Below the smallest limit accepted it cannot be applied;
// below 1 USDT no instrument's smallest order fits under it, so every entry would be cancelled:
// it is questioned in the field and confirmed once more before it is applied.
enum class LimitDoubt { none, belowSmallest, belowAnyOrder };
LimitDoubt limitDoubtOf(const std::optional<Decimal>& limit);
// The field's note for a doubt: "" for none, else a text id ("limitBelowSmallest",
// "limitBelowAnyOrder").
const char* limitDoubtTextId(LimitDoubt doubt);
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
