#pragma once

#include <functional>
#include <optional>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include "platform/process_runner.h"

namespace veltrane {

// Runs a system command and gives its standard output, or none when it could not run, exited
// non-zero or ran longer than five seconds. The services that ask the operating system take one
// of these, so their commands can be checked without running them.
using CommandRunner = std::function<QCoro::Task<std::optional<QString>>(QString executable, QStringList arguments)>;

// The real runner: `runCommand` with its five-second limit on `clock`, never through a shell.
inline CommandRunner systemCommandRunner(Clock& clock) {
    return [&clock](QString executable, QStringList arguments) {
        return runCommand(clock, std::move(executable), std::move(arguments));
    };
}

// "windows", "macos", "linux", or "other": the name the host services branch on.
inline QString hostOperatingSystem() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QStringLiteral("other");
#endif
}

}  // namespace veltrane
