import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A dense text field filled with panelFill; its hairline outline (radius 12) turns ink at 55 %,
// 1.4 wide, while it has focus.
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
        color: Theme.panelFill
        border.width: control.activeFocus ? Theme.focusOutlineWidth : Theme.hairlineWidth
        border.color: control.activeFocus ? Theme.alpha(Theme.ink, Theme.focusOutlineOpacity) : Theme.hairline
    }
}
