#include "domain/ports/save_health.h"

namespace veltrane {

bool SaveHealth::failed(SaveFailure failure, std::string detail) {
    const bool begins = !_outage;
    const bool newReason = begins || _outage->failure != failure;
    // The detail changes with every attempt (temporary names, sizes): only the reason shown is
    // worth a change signal.
    _outage = SaveOutage{failure, std::move(detail)};
    if (newReason) Q_EMIT outageChanged();
    return begins;
}

void SaveHealth::saved() {
    if (!_outage) return;
    _outage.reset();
    Q_EMIT outageChanged();
}

}  // namespace veltrane
