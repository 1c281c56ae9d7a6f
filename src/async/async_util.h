#pragma once

// The project's async helpers in one include: Deferred (a one-shot awaitable result),
// startDetached (a task left to finish on its own, failures logged) and withTimeout (a task
// raced against a timer of the injected clock).

#include <string>

#include <QCoro/QCoroTask>
#include <QLoggingCategory>

#include "async/deferred.h"
#include "domain/ports/clock.h"

namespace veltrane::async {

// Starts `task` and leaves it to finish on its own. Anything it throws is written to the
// diagnostic log under `what` instead of being lost.
void startDetached(QCoro::Task<void> task, std::string what);
// The same, logging under the caller's category.
void startDetached(const QLoggingCategory& category, QCoro::Task<void> task, std::string what);

// Waits for `task` at most `limit` on `clock`. True when it finished in time (rethrowing what it
// threw), false on timeout; a task that loses the race runs on until it ends by itself.
QCoro::Task<bool> withTimeout(QCoro::Task<void> task, Clock& clock, Duration limit);

}  // namespace veltrane::async
