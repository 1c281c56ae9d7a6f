/*
 * Sets the core-file size limit to zero on Unix and clears the dumpable flag on Linux, unless the
 * keep variable is "1".
 */
#include "platform/core_dumps.h"

#include <QString>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace veltrane {

bool switchOffCoreDumps() {
    if (qEnvironmentVariable(keepCoreDumpsVariable) == QLatin1String("1")) return true;
    bool ok = true;
#ifdef Q_OS_UNIX
    const rlimit none{0, 0};
    ok = ::setrlimit(RLIMIT_CORE, &none) == 0 && ok;
#endif
#ifdef Q_OS_LINUX
    // prctl is called before `&& ok` is checked, so it still runs when setrlimit failed.
    ok = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && ok;
#endif
    return ok;
}

}  // namespace veltrane
