#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "app_state/data_age.h"
#include "domain/models/decimal.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"
#include "ui/screens/card/protection_state.h"
#include "ui/theme/tone.h"

// The rules behind what the account card, the sidebar and the status line show for an account:
// which table columns fit, how an order's value and price read, when a
// usage turns amber or red, how stale data is aged, and how each kind of event looks. The QML
// only lays these out.
namespace veltrane::ui {

// The kinds the card hands to QML, as typed values (QML reads them as numbers and compares none of
// them by name). The protection state of an account is protection_state.h's.
namespace CardKinds {
Q_NAMESPACE
// The header of the API-keys section.
enum class KeysStatus { configured, failed, notConfigured };
Q_ENUM_NS(KeysStatus)
}  // namespace CardKinds
using CardKinds::KeysStatus;

// The numeric columns of the card's tables. QML: TableColumn.Size.
namespace TableColumn {
Q_NAMESPACE
QML_ELEMENT
enum Key { Size, Price, Value, Pnl };
Q_ENUM_NS(Key)
}  // namespace TableColumn

// One right-aligned numeric column of a compact table. Drop priority 0: never dropped; among the
// droppable ones the highest number goes first (the first of equals).
struct MiniColumn {
    TableColumn::Key key = TableColumn::Value;  // the screen gives it its caption
    int width = 0;
    int dropPriority = 0;
    friend bool operator==(const MiniColumn&, const MiniColumn&) = default;
};

// The geometry of the tables, in pixels; the QML reads every width from here (AccountCardModel).
// Gap between two columns (and between the symbol, the badges and the numbers); the symbol column
// keeps at least kMinSymbolWidth.
inline constexpr int kColumnGap = 12;
inline constexpr int kMinSymbolWidth = 150;
// The row panel's padding and border, both sides together.
inline constexpr int kTilePadding = 30;
// Between the symbol and the numbers: a position's side badge; an order's side badge and its two
// markers (over the limit, reduce-only), kMarkerGap apart.
inline constexpr int kPositionBadgesWidth = 96;
inline constexpr int kOrderSideWidth = 64;
inline constexpr int kMarkerWidth = 18;
inline constexpr int kMarkerGap = 6;
inline constexpr int kOrderBadgesWidth = kOrderSideWidth + 2 * (kMarkerGap + kMarkerWidth);
// The columns that fit `available` pixels, in their given order.
std::vector<MiniColumn> fitColumns(const std::vector<MiniColumn>& columns, double available);

// The columns kept in a section `sectionWidth` wide: what is left after the padding, the badges
// and their gap goes to the columns and the symbol.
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

// How a leg stands against the position limit, for its tile: under it (or no limit); over it while
// nothing is cutting it (protection off or not live, or less over than the engine's tolerance);
// being cut: over it by more than the tolerance while the account is protected and its data live,
// or over it with a cut of its symbol journalled within kJustCut (the exchange's picture of the
// leg lags the cut by a poll or two).
enum class LegLimitMark { under, over, cutting };
inline constexpr Duration kJustCut = std::chrono::seconds(60);
LegLimitMark legLimitMarkOf(const AccountView& view, const Position& position, Timestamp now);
// "Over the limit", "Over the limit — cutting"; "" under it.
QString legLimitMarkText(const L& texts, LegLimitMark mark);

// An order counts as over the entry limit when it is not reduce-only, the limits are on, an
// entry limit above zero is set, and its known value is above that limit.
bool orderOverEntryLimit(const AccountView& view, const OpenOrder& order, const Decimal& value);
// The price cell: the limit price, else "≈" and the trigger price, else the market word.
QString orderPriceLabel(const L& texts, const OpenOrder& order);
// The value cell: formatMoney above zero, else "—".
QString orderValueLabel(const Decimal& value);

// Staleness. The whole seconds since the last sync when they reach the threshold (the one the
// whole program uses); none when the data is fresh or the account never synchronised.
inline constexpr Duration kStaleAfter = kDataStaleAfter;
std::optional<long long> staleSeconds(std::optional<Timestamp> lastSyncAt, Timestamp now);
// The card header's last update: "Updated 12:03:04" on the day of `now`, with the short date on
// another day; "No update yet" before the first.
QString lastUpdateText(const L& texts, std::optional<Timestamp> lastSyncAt, Timestamp now);
// The card header's equity: "15 234.56 USDT", or "—" while the exchange has not said it.
QString equityText(const L& texts, const std::optional<Decimal>& equity);
// "15 s", "3 min", "over an hour" in the interface language.
QString ageText(const L& texts, long long seconds);

// The events panel shows at most this many, newest first; the header counts all.
inline constexpr int kShownEvents = 20;

// How an event looks: its icon (a glyph of the Icons set) and the icon's colour, and the colour of
// its row: negative for an action that failed or an error, warning for an outcome not known, ink
// for the rest (a journal read down the list stops at what did not work).
struct EventLook {
    QString glyph;
    Tone tone = Tone::warning;
    Tone text = Tone::ink;
};
EventLook eventLookOf(const EnforcementEvent& event);
// The date of an event in the interface language's short form, or "" when it happened on the
// local day of `now`.
QString eventDateOf(const L& texts, Timestamp at, Timestamp now);
// The events header: the count, or "20 of 21" when the list shows fewer than there are.
QString eventCountText(const L& texts, int shown, int total);
// The message shown: the event's message data in the interface language; a line without data
// (written by an earlier version) shows its stored text, except for a change of account, which is
// said in the interface language.
QString eventMessageOf(const L& texts, const EnforcementEvent& event);
// The account's last error in the interface language: its data rendered, else the stored text;
// "" without an error.
QString lastErrorText(const L& texts, const AccountView& view);

}  // namespace veltrane::ui
