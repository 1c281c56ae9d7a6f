import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The line along the bottom of the workspace: the protection summary over all accounts, the
// update entry (only while a newer version is available and the running one is still
// supported) and the settings entry. While changes cannot be saved, a band above that line says
// so (the notice decides when; it wraps rather than cuts its text). It keeps no state; the
// update dialog opens from here for both the entry and the unsupported-version banner.
Rectangle {
    id: bar

    // The protection summary over all accounts.
    required property StatusSummary summary
    // Whether changes reach the disk.
    required property SaveNotice saveNotice
    // The update information and the running version.
    required property UpdateNotice update
    // The section shown, which the settings entry toggles.
    required property WorkspaceModel workspace

    objectName: "statusBar"
    implicitHeight: saveBand.height + 38
    color: Theme.panelFill

    Rectangle {
        id: saveBand
        objectName: "saveNotice"
        anchors.top: parent.top
        width: parent.width
        visible: bar.saveNotice.shown
        height: visible ? saveText.implicitHeight + 16 : 0
        color: Theme.alpha(Theme.negative, 0.14)

        FontMetrics {
            id: saveLine
            font: saveText.font
        }
        AppIcon {
            // Centred on the first line of the text.
            x: 14
            y: saveText.y + (saveLine.height - size) / 2
            glyph: Icons.error
            size: 18
            color: Theme.negative
        }
        Label {
            id: saveText
            objectName: "saveNoticeText"
            x: 14 + 18 + 8
            y: 8
            width: parent.width - x - 14
            text: bar.saveNotice.text
            color: Theme.negative
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: Theme.hairlineWidth
        color: Theme.hairline
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 38
        anchors.leftMargin: Theme.spaceLx
        anchors.rightMargin: Theme.spaceS
        spacing: Theme.spaceM

        ShieldIcon {
            objectName: "statusShield"
            filled: bar.summary.filledShield
            color: Theme.toneColors[bar.summary.tone]
            behind: bar.color
        }
        Label {
            objectName: "statusSummary"
            Layout.fillWidth: true
            text: bar.summary.text
            color: Theme.toneColors[bar.summary.tone]
            font.bold: true
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        RestrictedChip {
            objectName: "statusRestrictedChip"
            visible: bar.summary.restriction !== ""
            text: bar.summary.restriction
            Layout.maximumWidth: Math.max(160, bar.width * 0.45)
        }

        RowLayout {
            objectName: "updateEntry"
            visible: bar.update.prompt === UpdateNotice.Available
            spacing: Theme.spaceXs
            // Only as wide as its content: the summary takes the free width.
            Layout.fillWidth: false
            Layout.maximumWidth: bar.width * 0.5

            AppIcon {
                glyph: Icons.download
                size: 16
                color: Theme.muted
            }
            Label {
                objectName: "updateAvailableText"
                // Shrinks (with an ellipsis) when the bar is narrow, never grows past its text.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: qsTrId("updateAvailable").arg(bar.update.latestVersion)
                color: Theme.muted
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
            }
            AbstractButton {
                id: updateAction
                objectName: "updateAction"
                implicitHeight: 28
                implicitWidth: actionLabel.implicitWidth + 20
                hoverEnabled: true
                text: qsTrId("updateAction")
                onClicked: bar.update.requestUpdate()
                contentItem: Label {
                    id: actionLabel
                    text: updateAction.text
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.ink
                }
                background: Rectangle {
                    radius: height / 2
                    color: updateAction.down ? Theme.alpha(Theme.ink, 0.12)
                                             : updateAction.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent"
                }
            }
        }

        StatusEntry {
            objectName: "settingsButton"
            Layout.maximumWidth: bar.width * 0.4
            glyph: Icons.gear
            text: qsTrId("settingsTitle")
            highlighted: bar.workspace.section === WorkspaceSection.Settings
            onClicked: bar.workspace.toggleSection(WorkspaceSection.Settings)
        }
    }

    UpdateDialog {
        id: dialog
        openPositions: bar.summary.openPositions
        notes: bar.update.notes
        onAccepted: bar.update.openDownloadPage()
    }
    Connections {
        target: bar.update
        function onDialogRequested() { dialog.open() }
        // Without information there is nothing to update to.
        function onChanged() { if (!bar.update.hasInfo) dialog.close() }
    }
}
