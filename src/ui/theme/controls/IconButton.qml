import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A round button showing one icon, with its tooltip.
ToolButton {
    id: control

    property string glyph
    property string toolTip: ""

    implicitWidth: Theme.buttonHeight
    implicitHeight: Theme.buttonHeight
    hoverEnabled: true
    Accessible.name: toolTip

    ToolTip.visible: toolTip !== "" && hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: toolTip

    contentItem: AppIcon {
        glyph: control.glyph
        color: control.enabled ? Theme.ink : Theme.muted
    }
    background: Rectangle {
        radius: width / 2
        color: control.down || control.checked ? Theme.alpha(Theme.ink, 0.12)
                                               : control.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent"
    }
}
