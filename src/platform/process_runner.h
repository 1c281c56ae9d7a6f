#pragma once

#include <chrono>
#include <optional>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include "domain/ports/clock.h"

namespace veltrane {

inline constexpr std::chrono::milliseconds defaultCommandTimeout{5000};

// Runs the executable directly (never through a shell) with the given arguments and waits for
// it without blocking the event loop. Gives its standard output, one character per byte, when it
// exits with code 0 within the timeout (measured on `clock`); none when it cannot be started
// (at once, without waiting), exits otherwise or runs too long (it is then killed). Never throws.
QCoro::Task<std::optional<QString>> runCommand(Clock& clock, QString executable, QStringList arguments,
                                               Duration timeout = defaultCommandTimeout);

// True exactly when the command ran and exited with code 0 within 5 seconds.
QCoro::Task<bool> runCommandOk(Clock& clock, QString executable, QStringList arguments);

}  // namespace veltrane
