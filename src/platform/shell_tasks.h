#pragma once

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <QString>

namespace veltrane::shell {

// Starts a task that nobody awaits (window and tray events cannot wait for their handlers).
// Whatever it throws is written to the diagnostic log with `what` in front.
void runDetached(const QLoggingCategory& category, QCoro::Task<void> task, QString what);

}  // namespace veltrane::shell
