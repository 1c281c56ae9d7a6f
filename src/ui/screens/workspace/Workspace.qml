import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The whole content of the window: the accounts sidebar at the left, the pane of the current
// section beside it, and the status line along the bottom. The sidebar, the account card and the
// account pane here are stand-ins that their own screen elements replace.
Item {
    id: workspace

    required property VeltraneApp app
    readonly property WorkspaceModel model: app.workspace
    readonly property bool compact: model.compactFor(width)

    objectName: "workspace"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UpdateBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: implicitHeight > 0
            app: workspace.app
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // Accounts sidebar (stand-in).
            Rectangle {
                objectName: "sidebar"
                Layout.fillHeight: true
                Layout.preferredWidth: workspace.compact ? 64 : 320
                color: Theme.background

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12

                    PillButton {
                        objectName: "addAccountButton"
                        Layout.fillWidth: true
                        outlined: true
                        glyph: Icons.plus
                        text: workspace.compact ? "" : qsTrId("accountAdd")
                        toolTip: workspace.compact ? qsTrId("accountAdd") : ""
                    }
                    HairlineDivider {
                        Layout.fillWidth: true
                    }
                    ListView {
                        objectName: "accountList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 4
                        model: workspace.app.accounts
                        delegate: Label {
                            required property string displayLabel
                            width: ListView.view.width
                            height: 40
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: workspace.compact ? displayLabel.substring(0, 2) : displayLabel
                        }
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    width: Theme.hairlineWidth
                    height: parent.height
                    color: Theme.hairline
                }
            }

            StackLayout {
                objectName: "pane"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: workspace.model.section === WorkspaceSection.Settings ? 1 : 0

                // accounts
                Item {
                    objectName: "accountsSection"

                    Column {
                        visible: workspace.app.accounts.count === 0
                        anchors.centerIn: parent
                        width: Math.min(420, parent.width - 48)
                        spacing: 12

                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            glyph: Icons.wallet
                            size: 40
                            color: Theme.muted
                        }
                        Label {
                            objectName: "emptyTitle"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            font.pixelSize: 18
                            font.bold: true
                            text: qsTrId("noAccounts")
                        }
                        Label {
                            objectName: "emptyHint"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: Theme.muted
                            text: qsTrId("noAccountsHint")
                        }
                        PillButton {
                            anchors.horizontalCenter: parent.horizontalCenter
                            filled: true
                            glyph: Icons.plus
                            text: qsTrId("accountAdd")
                        }
                    }
                    Card {
                        visible: workspace.app.accounts.count > 0
                        anchors.fill: parent
                        anchors.margins: 24
                        Label {
                            anchors.centerIn: parent
                            color: Theme.muted
                            text: qsTrId("accountsCount", workspace.app.accounts.count)
                        }
                    }
                }

                // settings
                ColumnLayout {
                    objectName: "settingsSection"
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 16
                        Label {
                            objectName: "settingsHeader"
                            Layout.fillWidth: true
                            font.pixelSize: 18
                            font.bold: true
                            elide: Text.ElideRight
                            text: qsTrId("settingsTitle")
                        }
                        IconButton {
                            objectName: "closeSettingsButton"
                            glyph: Icons.close
                            toolTip: qsTrId("backToAccounts")
                            onClicked: workspace.model.toggleSection(WorkspaceSection.Settings)
                        }
                    }
                    HairlineDivider {
                        Layout.fillWidth: true
                    }
                    SettingsScreen {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        settings: workspace.app.settings
                    }
                }
            }
        }

        HairlineDivider {
            Layout.fillWidth: true
        }

        StatusBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            app: workspace.app
        }
    }
}
