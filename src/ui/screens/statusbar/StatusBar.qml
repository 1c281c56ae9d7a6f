import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The line along the bottom of the workspace: the protection summary, the update entry and the
// settings entry. A minimal bar until the full one lands.
RowLayout {
    id: bar

    required property VeltraneApp app

    objectName: "statusBar"
    implicitHeight: 38
    spacing: 0

    Label {
        objectName: "statusSummary"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        color: Theme.muted
        elide: Text.ElideRight
        text: bar.app.accounts.count === 0 ? qsTrId("statusNoAccounts")
                                           : qsTrId("accountsCount", bar.app.accounts.count)
    }
    IconButton {
        objectName: "settingsButton"
        Layout.rightMargin: 8
        glyph: Icons.gear
        checked: bar.app.workspace.section === WorkspaceSection.Settings
        toolTip: qsTrId("settingsTitle")
        onClicked: bar.app.workspace.toggleSection(WorkspaceSection.Settings)
    }
}
