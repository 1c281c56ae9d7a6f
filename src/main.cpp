#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "async/async_util.h"
#include "program/program.h"

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    veltrane::Program::prepareApplication();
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
