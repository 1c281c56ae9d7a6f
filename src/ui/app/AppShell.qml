import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The page that hosts the workspace, kept inside the window on all four sides.
Page {
    id: shell

    required property VeltraneApp app

    objectName: "appShell"
    padding: 0
    background: Rectangle {
        color: Theme.background
    }

    Workspace {
        anchors.fill: parent
        app: shell.app
    }

    // Every control's tooltip is one shared popup; it takes the theme's raised surface and ink,
    // so a tooltip reads like the menus and lists in both themes instead of the Basic style's
    // grey box.
    function styleTooltip() {
        ToolTip.toolTip.palette.toolTipText = Theme.ink
    }
    Component.onCompleted: {
        const tip = ToolTip.toolTip
        tip.background = tooltipSurface.createObject(shell)
        tip.padding = 8
        tip.font.pixelSize = 12
        styleTooltip()
    }
    Connections {
        target: Theme
        function onColorsChanged() { shell.styleTooltip() }
    }
    Component {
        id: tooltipSurface
        RaisedSurface {
            radius: Theme.fieldRadius - 4
            depth: 4
        }
    }
}
