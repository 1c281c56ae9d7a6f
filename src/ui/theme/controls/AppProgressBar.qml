import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A linear progress bar, 6 high, on a hairline track.
ProgressBar {
    id: control

    property color barColor: Theme.ink

    implicitHeight: Theme.progressHeight
    background: Rectangle {
        implicitHeight: Theme.progressHeight
        radius: height / 2
        color: Theme.hairline
    }
    contentItem: Item {
        implicitHeight: Theme.progressHeight
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: control.barColor
        }
    }
}
