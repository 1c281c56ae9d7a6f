import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltrane.Ui

// Before the download page opens: the app stops while the new version is installed. Accepted
// only through "Open the download page"; cancel, Escape and a click outside reject it.
Dialog {
    id: dialog

    property int openPositions: 0
    property string notes: ""

    objectName: "updateDialog"
    parent: T.Overlay.overlay
    modal: true
    width: Math.min(480, parent ? parent.width - 32 : 480)
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    padding: Theme.space3xl
    topPadding: Theme.space3xl

    background: DialogFrame {}
    T.Overlay.modal: DialogScrim {}

    contentItem: ColumnLayout {
        spacing: Theme.spaceLx

        RowLayout {
            spacing: Theme.spaceMl
            Layout.fillWidth: true
            AppIcon {
                Layout.alignment: Qt.AlignTop
                glyph: Icons.power
                size: 24
                color: Theme.warning
            }
            Label {
                objectName: "updateDialogTitle"
                Layout.fillWidth: true
                text: qsTrId("updateDialogTitle")
                font.pixelSize: Theme.fontSubheading
                font.bold: true
                wrapMode: Text.Wrap
            }
        }
        Label {
            objectName: "updateDialogBody"
            Layout.fillWidth: true
            text: qsTrId("updateDialogBody")
            wrapMode: Text.Wrap
            color: Theme.ink
        }
        RowLayout {
            objectName: "updatePositionsLine"
            visible: dialog.openPositions > 0
            Layout.fillWidth: true
            spacing: Theme.spaceM
            AppIcon {
                Layout.alignment: Qt.AlignTop
                glyph: Icons.warning
                size: 18
                color: Theme.warning
            }
            Label {
                objectName: "updatePositionsText"
                Layout.fillWidth: true
                text: qsTrId("updateDialogPositions", dialog.openPositions)
                font.bold: true
                color: Theme.warning
                wrapMode: Text.Wrap
            }
        }
        ColumnLayout {
            objectName: "updateNotesBlock"
            visible: dialog.notes !== ""
            Layout.fillWidth: true
            spacing: Theme.spaceXs
            Label {
                text: qsTrId("updateNotes")
                font.pixelSize: Theme.fontSmall
                color: Theme.muted
            }
            Label {
                objectName: "updateNotesText"
                Layout.fillWidth: true
                text: dialog.notes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: Theme.space3xl
            anchors.left: parent.left
            anchors.leftMargin: Theme.space3xl
            anchors.top: parent.top
            spacing: Theme.spaceM
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "updateCancel"
                Layout.maximumWidth: buttons.width * 0.3
                text: qsTrId("cancel")
                onClicked: dialog.reject()
            }
            PillButton {
                objectName: "updateOpen"
                Layout.maximumWidth: buttons.width * 0.7
                filled: true
                glyph: Icons.openInNew
                text: qsTrId("updateDialogOpen")
                onClicked: dialog.accept()
            }
        }
    }
}
