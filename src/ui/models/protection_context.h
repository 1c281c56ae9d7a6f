#pragma once

#include <chrono>
#include <optional>

#include "app_state/account_view.h"
#include "app_state/data_age.h"
#include "domain/models/timestamp.h"

namespace veltrane::ui {

// What the program as a whole adds to an account's view when its protection state is decided
// (ui/screens/card/protection_state.h): the time now, and whether the running version is one the
// update information calls unsafe.
struct ProtectionContext {
    Timestamp now{};
    bool versionUnsupported = false;
};

// When what is shown of an account can next change with no new view: the moment its fresh data
// turns stale, and while it is restricted, the minute its countdown ticks over ("5 h 12 min") or
// the restriction's end. None when only a new view can change it.
inline std::optional<Timestamp> nextStateChange(const AccountView& view, Timestamp now) {
    std::optional<Timestamp> next;
    auto consider = [&](Timestamp at) {
        if (at > now && (!next || at < *next)) next = at;
    };
    if (view.lastSyncAt) consider(*view.lastSyncAt + kDataStaleAfter);
    if (view.day.restriction && view.day.restriction->activeAt(now)) {
        const Timestamp end = view.day.restriction->end;
        // The countdown shows whole minutes left: it changes once the time left drops below the
        // whole minutes it shows now.
        const auto wholeMinutes = std::chrono::floor<std::chrono::minutes>(end - now);
        consider(wholeMinutes.count() > 0 ? end - wholeMinutes + std::chrono::milliseconds(1) : end);
        consider(end);
    }
    return next;
}

}  // namespace veltrane::ui
