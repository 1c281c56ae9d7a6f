#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

#include "composition/composition_scope.h"
#include "composition/engine_adapter.h"

using namespace veltrane;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Veltrane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Veltrane"));

    CompositionScope scope;
    // One engine, half a per cent of tolerance, shared by every account.
    auto engine = std::make_shared<const LimitEngine>(Decimal::fromString("0.005"));
    LimitEngineAdapter adapter(engine);
    scope.limitEnginePort.supply(adapter);

    // Until the interface lands, the window only says what this build holds.
    QQmlApplicationEngine qml;
    qml.loadData(QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    visible: true
    width: 640; height: 360
    title: "Veltrane"
    Label {
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: "Veltrane\nLimit engine ready — exchange connection and screens are not built yet."
    }
}
)"));
    if (qml.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
