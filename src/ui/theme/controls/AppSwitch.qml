import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// An on/off switch: on, a positive track with the knob at its end; off, an outlined well with a
// muted knob. The knob always sits inside its track.
Switch {
    id: control

    hoverEnabled: true
    padding: 4
    spacing: 10

    indicator: Rectangle {
        id: track
        implicitWidth: 44
        implicitHeight: 24
        x: control.text === "" ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Theme.positive : Theme.fieldFill
        border.width: control.checked ? 0 : 1.5
        border.color: Theme.controlEdge
        opacity: control.enabled ? 1 : 0.45

        Rectangle {
            readonly property real inset: control.checked ? 3 : 4
            width: track.height - 2 * inset
            height: width
            radius: width / 2
            x: control.checked ? track.width - width - inset : inset
            y: inset
            color: control.checked ? Theme.onInk : Theme.muted
            Behavior on x { NumberAnimation { duration: Theme.animationMs / 2 } }
        }
        // Focus ring around the track.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            visible: control.visualFocus
            border.width: Theme.focusOutlineWidth
            border.color: Theme.alpha(Theme.ink, Theme.focusOutlineOpacity)
        }
    }

    contentItem: Label {
        id: switchText
        visible: control.text !== ""
        // On the theme font's baseline whatever script the text is in.
        transform: Translate { y: Theme.baselineDrop(switchText.text, switchText.font) }
        rightPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        color: Theme.ink
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }
}
