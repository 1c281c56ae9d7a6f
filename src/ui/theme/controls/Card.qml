import QtQuick
import Veltrane.Ui

// A flat card: no elevation, radius 16, hairline border on the low container colour.
Rectangle {
    radius: Theme.cardRadius
    color: Theme.container
    border.width: Theme.hairlineWidth
    border.color: Theme.hairline
}
