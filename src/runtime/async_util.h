#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>

#include <QCoro/QCoroTask>

#include "domain/ports/clock.h"

namespace veltrane {

// Runs a task that nobody awaits. Whatever it throws is written to the diagnostic log under
// `what`, so no failure is lost silently.
void startDetached(QCoro::Task<void> task, std::string what);

// Awaits `task` for at most `limit` on `clock`. True when it finished (successfully or with an
// error, which is swallowed), false when the limit ran out first; the task then goes on alone.
QCoro::Task<bool> awaitWithin(Clock& clock, QCoro::Task<void> task, Duration limit);

}  // namespace veltrane
