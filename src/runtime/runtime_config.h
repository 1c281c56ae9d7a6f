#pragma once

#include <chrono>
#include <vector>

namespace veltrane {

// Timing and size constants of the account runtime and the event journal.
struct RuntimeConfig {
    using ms = std::chrono::milliseconds;

    ms updateDebounce{350};      // pushed update -> evaluation it triggers
    ms pollInterval{3000};       // REST poll period of a connected account
    ms repollMinGap{3000};       // between two forced re-polls after an uncertain outcome
    ms reduceCooldown{5000};     // between two attempts on one position-reduction key
    ms orderCooldown{2000};      // between two attempts on one order key
    int alertAfterFailures = 3;  // consecutive failures of one key that raise an alert
    ms dayMeasureInterval{60000};  // the day's result measured again, besides after pushes
    ms dayMeasureDebounce{2000};   // pushed rows (a fill) -> the day's result measured again
    ms disconnectTimeout{6000};  // allowed for a client to disconnect before it is disposed anyway
    std::vector<ms> retryBackoff{ms{2000}, ms{5000}, ms{10000}, ms{30000}, ms{60000}};  // last repeats
    int viewEventLimit = 200;       // newest events kept in an account's view
    int journalMaxLines = 5000;     // lines kept in the event file when trimmed
    int journalPerAccount = 200;    // events restored per account at start
    int journalRestoreLines = 2000; // newest lines of the event file read at start

    // Delay before reconnect attempt number `attempt` (0-based); the last delay repeats.
    ms backoffFor(std::size_t attempt) const {
        if (retryBackoff.empty()) return ms{0};
        return retryBackoff[std::min(attempt, retryBackoff.size() - 1)];
    }
};

}  // namespace veltrane
