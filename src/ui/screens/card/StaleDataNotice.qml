import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// One amber line while the account's data is stale: how long since the last update, and the
// moment of that update in the tooltip. Takes no space while the data is fresh.
Row {
    id: notice

    required property AccountCardModel card

    objectName: "staleNotice"
    visible: card.staleShown
    spacing: Theme.spaceM

    AppIcon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: Icons.syncProblem
        size: 18
        color: Theme.warning
    }
    Label {
        objectName: "staleText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, notice.width - 26)
        text: notice.card.staleText
        color: Theme.warning
        font.bold: true
        elide: Text.ElideRight
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && visible
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: card.staleTooltip
}
