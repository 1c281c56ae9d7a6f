import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// An 18-wide slot holding a small icon with its tooltip when active, and empty space of the same
// width when not, so the columns beside it stay aligned.
Item {
    id: marker

    property bool active: false
    property string glyph
    property color tone: Theme.muted
    property string toolTip

    implicitWidth: 18
    implicitHeight: 18

    AppIcon {
        anchors.centerIn: parent
        visible: marker.active
        glyph: marker.glyph
        size: 16
        color: marker.tone
    }
    HoverHandler {
        id: hover
        enabled: marker.active
    }
    ToolTip.visible: marker.active && hover.hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: marker.toolTip
}
