#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app_state/account_view.h"
#include "domain/models/decimal.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"

// The rules behind what the account card, the sidebar and the status line show for an account:
// its protection status, which table columns fit, how an order's value and price read, when a
// usage turns amber or red, how stale data is aged, and how each kind of event looks. The QML
// only lays these out.
namespace veltrane::ui {

// The colour roles of the theme that a rule may pick (QML reads Theme[name]).
enum class Tone { ink, positive, negative, warning, muted };
QString toneName(Tone tone);

enum class ProtectionStatus { protecting, idle, error };

struct ProtectionStatusInfo {
    Tone tone = Tone::muted;
    ProtectionStatus status = ProtectionStatus::idle;
    QString text;
};

// Tested in this order: an error (connection in error or a last error recorded), protecting,
// no keys, switch off, no limits, connecting, not connected.
ProtectionStatusInfo protectionStatusOf(const L& texts, const AccountView& view);

// One right-aligned numeric column of a compact table. Drop priority 0: never dropped; among the
// droppable ones the highest number goes first (the first of equals).
struct MiniColumn {
    QString key;  // "size", "price", "value" or "pnl"; the screen gives it its caption
    int width = 0;
    int dropPriority = 0;
    friend bool operator==(const MiniColumn&, const MiniColumn&) = default;
};

// Gap between two columns; the symbol column keeps at least this much.
inline constexpr int kColumnGap = 12;
inline constexpr int kMinSymbolWidth = 150;
// The columns that fit `available` pixels, in their given order.
std::vector<MiniColumn> fitColumns(const std::vector<MiniColumn>& columns, double available);

// The width a table's columns get from a section `sectionWidth` wide: less the row panel's
// padding and border (30) and the slots of badges and markers with their gaps.
inline constexpr int kTilePadding = 30;
inline constexpr int kPositionSlots = 108;
inline constexpr int kOrderSlots = 124;
std::vector<MiniColumn> positionColumns(double sectionWidth);
std::vector<MiniColumn> orderColumns(double sectionWidth);

// A position's value over the position limit (display ratio); none without a limit above zero.
std::optional<double> positionUsage(const AccountView& view, const Position& position);
// Colour of a usage bar's fill and its caption: red from 0.9, amber from 0.7. `below` is the
// colour under 0.7 (the ink for the bar, muted for the caption). A ratio that is not a number
// counts as 0.
Tone usageTone(double usage, Tone below);
// The fill of a usage bar: the ratio clamped to 0..1, 0 for a ratio that is not a number.
double usageFill(double usage);

// An order counts as over the entry limit when it is not reduce-only, the limits are on, an
// entry limit above zero is set, and its known value is above that limit.
bool orderOverEntryLimit(const AccountView& view, const OpenOrder& order, const Decimal& value);
// The price cell: the limit price, else "≈" and the trigger price, else the market word.
QString orderPriceLabel(const L& texts, const OpenOrder& order);
// The value cell: formatMoney above zero, else "—".
QString orderValueLabel(const Decimal& value);

// Staleness. The whole seconds since the last sync when they reach the threshold; none when the
// data is fresh or the account never synchronised.
inline constexpr Duration kStaleAfter = std::chrono::seconds(15);
std::optional<long long> staleSeconds(std::optional<Timestamp> lastSyncAt, Timestamp now);
// "15 s", "3 min", "over an hour" in the interface language.
QString ageText(const L& texts, long long seconds);

// How an event looks: its icon (a name of the Icons set) and its colour.
struct EventLook {
    QString icon;
    Tone tone = Tone::warning;
};
EventLook eventLookOf(const EnforcementEvent& event);
// The message shown: the stored text, except for a change of account, which is said in the
// interface language.
QString eventMessageOf(const L& texts, const EnforcementEvent& event);

}  // namespace veltrane::ui
