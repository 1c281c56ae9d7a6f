import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A dense text field with its own fill (lighter than the panel in light, darker in dark) and an
// edge that stands apart from both; the edge turns ink, 1.4 wide, while it has focus, and red
// while the screen marks what it holds as not valid.
TextField {
    id: control

    property bool invalid: false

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
        border.width: control.invalid || control.activeFocus ? Theme.focusOutlineWidth : Theme.hairlineWidth
        border.color: control.invalid ? Theme.negative
                    : control.activeFocus ? Theme.alpha(Theme.ink, Theme.focusOutlineOpacity) : Theme.controlEdge
    }
}
