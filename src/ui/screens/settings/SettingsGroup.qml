import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// A group of settings: its title in small upper case with widened spacing, above a panel that
// holds its rows without inner padding.
ColumnLayout {
    id: group

    property string title
    property alias titleObjectName: caption.objectName
    default property alias rows: panelRows.data

    spacing: Theme.spaceM

    Label {
        id: caption
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceXs
        text: group.title.toUpperCase()
        color: Theme.muted
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
        font.letterSpacing: 1.2
        elide: Text.ElideRight
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: panelRows.implicitHeight
        radius: Theme.panelRadius
        color: Theme.panelFill
        border.width: Theme.hairlineWidth
        border.color: Theme.hairline

        ColumnLayout {
            id: panelRows
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
        }
    }
}
