import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A fixed-width, right-aligned, one-line bold number; `emphasised` is a size larger.
Label {
    property bool emphasised: false
    property string toolTip: ""

    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    maximumLineCount: 1
    font.bold: true
    font.pixelSize: emphasised ? 15 : 13

    HoverHandler {
        id: hover
    }
    ToolTip.visible: toolTip !== "" && hover.hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: toolTip
}
