#include <QApplication>
#include <gtest/gtest.h>

// One widgets application for the whole binary: the tray menu needs it, the window needs a GUI.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
