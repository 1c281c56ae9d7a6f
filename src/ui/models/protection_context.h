#pragma once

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

// When an account's protection state can next change with no new view: the moment its fresh data
// turns stale. None when only a new view can change it.
inline std::optional<Timestamp> nextStateChange(const AccountView& view, Timestamp now) {
    if (!view.lastSyncAt) return std::nullopt;
    const Timestamp staleAt = *view.lastSyncAt + kDataStaleAfter;
    if (staleAt <= now) return std::nullopt;
    return staleAt;
}

}  // namespace veltrane::ui
