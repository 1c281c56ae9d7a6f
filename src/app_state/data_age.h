#pragma once

#include <chrono>
#include <optional>

#include "domain/models/timestamp.h"

namespace veltrane {

// How long an account's data may go without a successful sync before it is called stale: the one
// threshold, for every reader to take from here rather than keep its own. The runtime stamps
// AccountView::lastSyncAt only when the exchange really answered, so the age runs on while it
// does not.
inline constexpr Duration kDataStaleAfter = std::chrono::seconds(15);

// Stale once the last successful sync is kDataStaleAfter old; an account that never synchronised
// has no age to show.
inline bool isDataStale(std::optional<Timestamp> lastSyncAt, Timestamp now) {
    return lastSyncAt && now - *lastSyncAt >= kDataStaleAfter;
}

}  // namespace veltrane
