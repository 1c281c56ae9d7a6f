// The floor the program's first frame is measured against: an empty Qt Quick window with the
// program's size and font, started the way bench_startup starts the program, writing the same
// first-frame line.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <utility>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window {
    width: 1100; height: 720; visible: true; color: "#f6f7f9"
    Text { anchors.centerIn: parent; text: "Veltrane"; font.family: "Noto Sans"; font.pixelSize: 14 }
})");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&sinceStart] {
        static bool once = false;
        if (std::exchange(once, true)) return;
        std::fprintf(stderr, "Startup: first frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        std::fflush(stderr);
    });
    return QGuiApplication::exec();
}
