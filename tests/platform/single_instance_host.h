#pragma once

// The host a lock test gives the guard: a scripted process list, a virtual clock, and the paths
// and numbers of a copy installed where a package puts it.
#include <QString>

#include "platform/fake_command_runner.h"
#include "platform/single_instance.h"
#include "support/virtual_clock.h"

namespace veltrane::testing {

inline SingleInstanceGuard::Host guardHost(FakeCommandRunner& runner, VirtualClock& clock, qint64 pid,
                                           const QString& os = QStringLiteral("linux"),
                                           const QString& exePath = QStringLiteral("/opt/veltrane/veltrane")) {
    SingleInstanceGuard::Host host;
    host.runner = runner.runner();
    host.operatingSystem = os;
    host.ownPid = pid;
    host.executablePath = exePath;
    host.clock = &clock;
    return host;
}

}  // namespace veltrane::testing
