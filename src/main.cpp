#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "async/async_util.h"
#include "platform/core_dumps.h"
#include "program/program.h"
#include "veltrane_build.h"

int main(int argc, char* argv[]) {
    // Answered before the application object exists: that one needs a display, and a package
    // check or a user in a terminal asking for the version may have none.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Veltrane %s\n", veltrane::build::version);
        return 0;
    }
    // Before anything reads a key: a crash dump would hold it in clear.
    const bool coreDumpsOff = veltrane::switchOffCoreDumps();
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    veltrane::Program::prepareApplication();
    if (!coreDumpsOff) qWarning("Core dumps could not be switched off; a crash may leave keys on disk");
    veltrane::Program program({}, sinceStart);
    veltrane::Program::exitOnTerminationSignals(program);
    QObject::connect(&program, &veltrane::Program::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    // Start once the loop runs, so every step can wait without blocking it; anything the start-up
    // throws reaches the log instead of vanishing.
    QTimer::singleShot(0, &program, [&program] {
        veltrane::async::startDetached(lcVeltraneStartup(), program.start(), "Startup");
    });
    return QApplication::exec();
}
