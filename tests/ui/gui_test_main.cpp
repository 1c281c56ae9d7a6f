#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <gtest/gtest.h>


// One GUI application for the whole binary, offscreen, drawn by the software renderer so that
// what the screens show does not depend on a graphics driver.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
