import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The account is held to exits until its restriction ends: a closed lock and the chip's text
// ("Restricted until 02:00 (00:00 UTC) · 5 h 12 min") on the warning's tint, ink letters for
// contrast. Its tooltip, when given, says why.
Rectangle {
    id: chip

    property string text
    property string toolTip: ""

    objectName: "restrictedChip"
    implicitWidth: lock.width + Theme.spaceS + label.implicitWidth + 2 * Theme.spaceM
    implicitHeight: Math.max(24, label.implicitHeight + Theme.spaceXs * 2)
    radius: height / 2
    color: Theme.alpha(Theme.warning, 0.16)
    border.width: Theme.hairlineWidth
    border.color: Theme.warning
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.text

    AppIcon {
        id: lock
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.spaceM
        glyph: Icons.lockClosed
        size: 14
        color: Theme.warning
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: lock.right
        anchors.leftMargin: Theme.spaceS
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        text: chip.text
        color: Theme.ink
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    HoverHandler { id: hover }
    ToolTip.visible: chip.toolTip !== "" && hover.hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: chip.toolTip
}
