#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"
#include "ui/l10n/texts.h"
#include "ui/models/protection_context.h"
#include "ui/theme/tone.h"

// The one answer to "is this account protected right now, and if not, why": decided here from the
// account's view, the clock and the program-wide facts, and read by every surface (the card's
// header and limit fields, its positions and orders, the sidebar, the status bar, the tray). A new
// state is added here and nowhere else.
namespace veltrane::ui {

namespace ProtectionKinds {
Q_NAMESPACE
// protecting: connected, limits on, and the exchange answered within the stale threshold.
// unreliable: all that, but the running version is known not to be safe.
// limitsOff: the switch is off or no limit is set. noKeys: no key pair.
// connecting: not connected and nothing current to show. blind: connected but nothing answered
// yet, or the exchange refused the key. stale: nothing answered for the stale threshold.
// failing: the last request failed (an error recorded, or the connection in error).
// restricted: protecting, and the account is held to exits until its restriction ends.
enum class ProtectionState { protecting, unreliable, limitsOff, noKeys, connecting, blind, stale, failing, restricted };
Q_ENUM_NS(ProtectionState)
}  // namespace ProtectionKinds
using ProtectionKinds::ProtectionState;

// Whether the account's data on screen is current, and if not, why (the same reasons the
// protection state gives, without the limits).
enum class DataLink { live, noKeys, keyRefused, failing, connecting, blind, stale };
DataLink dataLinkOf(const AccountView& view, Timestamp now);

// The exchange said no to the key itself (unknown key, wrong secret, missing permission, address
// not allowed, expired, stream login refused), as opposed to a failure on the way.
bool keyRefused(const AccountView& view);

// Which text says the state in the header, the sidebar's tooltip and a one-account status bar.
enum class ProtectionText {
    protecting, unreliable, switchOff, noLimits, noKeys, errorMessage, error, connecting, disconnected, blind, stale,
    restricted
};

// The limits act on the account now: protecting, restricted to exits, or both under a version
// known not to be safe.
constexpr bool limitsAct(ProtectionState state) {
    return state == ProtectionState::protecting || state == ProtectionState::restricted ||
           state == ProtectionState::unreliable;
}

struct ProtectionStateOf {
    ProtectionState state = ProtectionState::connecting;
    ProtectionText text = ProtectionText::connecting;
    Tone tone = Tone::muted;
    friend bool operator==(const ProtectionStateOf&, const ProtectionStateOf&) = default;
};
// Tested in this order: an error (a refused key, then any recorded error or the connection in
// error), no keys, limits off, then what the link says (connecting, blind, stale), and only then
// protecting (or unreliable under an unsafe version, or restricted while the account's day is).
ProtectionStateOf protectionStateOf(const AccountView& view, const ProtectionContext& context);

// The same with its text in a language (the error's words, the stale age filled in).
struct ProtectionStateInfo {
    ProtectionState state = ProtectionState::connecting;
    Tone tone = Tone::muted;
    QString text;
};
ProtectionStateInfo protectionStateInfo(const L& texts, const AccountView& view, const ProtectionContext& context);

// The text id of a state text (the one mapping; errorMessage takes the last error as %1, stale the
// age as %1).
const char* protectionTextId(ProtectionText text);

// The line under a limit that is set but does not act ("Not enforced — no update from the
// exchange", "May not act — this version is not supported"); none while protecting.
std::optional<QString> limitStopText(const L& texts, const AccountView& view, const ProtectionContext& context);
// Why the tables cannot be read as current, a short phrase for "Positions are not visible — %1";
// none while the data is live.
std::optional<QString> dataBlindReason(const L& texts, const AccountView& view, Timestamp now);

}  // namespace veltrane::ui
