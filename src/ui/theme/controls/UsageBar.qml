import QtQuick
import Veltrane.Ui

// A 6-high bar with rounded ends on a hairline track; `fill` (0..1) and its colour come worked out.
Rectangle {
    id: bar

    property real fill: 0
    property color fillColor: Theme.ink

    implicitHeight: 6
    radius: height / 2
    color: Theme.hairline

    Rectangle {
        width: parent.width * bar.fill
        height: parent.height
        radius: height / 2
        color: bar.fillColor
    }
}
