import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A rounded checkbox: an outlined box that fills with ink and shows a check when on.
CheckBox {
    id: control

    hoverEnabled: true
    spacing: 10

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 6
        color: control.checked ? Theme.ink : Theme.fieldFill
        border.width: control.checked ? 0 : 1.5
        border.color: control.visualFocus ? Theme.ink : Theme.controlEdge
        opacity: control.enabled ? 1 : 0.45

        AppIcon {
            anchors.centerIn: parent
            visible: control.checked
            glyph: Icons.check
            size: 16
            color: Theme.onInk
        }
    }

    contentItem: Label {
        id: checkText
        // On the theme font's baseline whatever script the text is in.
        transform: Translate { y: Theme.baselineDrop(checkText.text, checkText.font) }
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: control.text
        color: Theme.ink
        font.pixelSize: 13
    }
}
