#pragma once

#include "domain/ports/clock.h"

namespace veltrane {

// The real clock: the system's wall time, and timers that fire on the event loop of the thread
// that made them (one queue per thread behind one of the event loop's precise timers).
class SystemClock final : public Clock {
public:
    Timestamp now() const override;
    std::unique_ptr<Timer> createTimer() override;

    // One shared instance for the whole process: the default of the host services that are built
    // before any composition exists (single instance, start with the system, system commands).
    static SystemClock& instance();
};

}  // namespace veltrane
