import QtQuick
import Veltrane.Ui

// A full-width box in panelFill with rounded corners; hairline border unless a colour is given.
Rectangle {
    property color borderColor: Theme.hairline

    radius: 12
    color: Theme.panelFill
    border.width: Theme.hairlineWidth
    border.color: borderColor
}
