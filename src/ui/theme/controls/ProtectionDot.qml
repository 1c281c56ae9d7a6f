import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A 10-wide dot in the colour of the account's protection status with a soft glow of the same
// colour; its tooltip and accessible name are the status text.
Item {
    id: dot

    property color tone: Theme.muted
    property string statusText

    implicitWidth: 10
    implicitHeight: 10
    Accessible.role: Accessible.Indicator
    Accessible.name: statusText

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: 9
        color: Theme.alpha(dot.tone, 0.35)
        opacity: 0.6
    }
    Rectangle {
        anchors.centerIn: parent
        width: 10
        height: 10
        radius: 5
        color: dot.tone
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && statusText !== ""
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: statusText
}
