import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A dense text field with its own fill (lighter than the panel in light, darker in dark) and an
// edge that stands apart from both; the edge turns ink, 1.4 wide, while it has focus.
TextField {
    id: control

    implicitHeight: 40
    leftPadding: 12
    rightPadding: 12
    color: Theme.ink
    placeholderTextColor: Theme.muted
    selectionColor: Theme.alpha(Theme.ink, 0.25)
    selectedTextColor: Theme.ink

    background: Rectangle {
        radius: Theme.fieldRadius
        color: Theme.fieldFill
        border.width: control.activeFocus ? Theme.focusOutlineWidth : Theme.hairlineWidth
        border.color: control.activeFocus ? Theme.alpha(Theme.ink, Theme.focusOutlineOpacity) : Theme.controlEdge
    }
}
