#include <QApplication>
#include <QQuickWindow>
#include <cstdio>
#include <gtest/gtest.h>

#include "program/program.h"

// One application for the whole binary, on the X server that scripts/x-session.sh started, set up
// as the program sets itself up. Refuses to run anywhere else: a run on the offscreen platform
// would prove nothing about the real window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "needs an X server (run through scripts/x-session.sh); platform is %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    veltrane::Program::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
