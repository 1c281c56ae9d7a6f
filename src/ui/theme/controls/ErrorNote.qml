import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// An error message on a red-tinted box, with a Retry text button when `retryable`.
Rectangle {
    id: note

    property string message
    property bool retryable: false
    // The name of the message's label, for a screen whose tests read it.
    property alias messageObjectName: messageLabel.objectName
    signal retry()

    implicitHeight: row.implicitHeight + 20
    radius: Theme.panelRadius
    color: Theme.alpha(Theme.negative, 0.10)
    border.width: Theme.hairlineWidth
    border.color: Theme.alpha(Theme.negative, 0.35)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        spacing: 10

        AppIcon {
            glyph: Icons.error
            size: 20
            color: Theme.negative
        }
        Label {
            id: messageLabel
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: note.message
            color: Theme.negative
        }
        PillButton {
            objectName: "retryButton"
            visible: note.retryable
            text: qsTrId("retry")
            onClicked: note.retry()
        }
    }
}
