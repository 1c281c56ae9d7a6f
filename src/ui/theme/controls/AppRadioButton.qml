import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A round choice of the checkbox's family: an outlined ring that takes an ink dot when chosen.
RadioButton {
    id: control

    hoverEnabled: true
    spacing: 10

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 10
        color: Theme.fieldFill
        border.width: 1.5
        border.color: control.checked || control.visualFocus ? Theme.ink : Theme.controlEdge
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            anchors.centerIn: parent
            visible: control.checked
            width: 10
            height: 10
            radius: 5
            color: Theme.ink
        }
    }

    contentItem: Label {
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: control.text
        color: Theme.ink
        font: control.font
    }
}
