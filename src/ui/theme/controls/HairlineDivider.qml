import QtQuick
import Veltrane.Ui

// A 1-wide divider in the hairline colour (horizontal unless `vertical`).
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? Theme.hairlineWidth : 1
    implicitHeight: vertical ? 1 : Theme.hairlineWidth
    color: Theme.hairline
}
