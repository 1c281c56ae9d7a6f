import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltrane.Ui

// The whole content of the window: the accounts sidebar at the left, the pane of the current
// section beside it, and the status line along the bottom. Both sections stay alive while the
// other one shows (settings from the first time it is opened), with their scroll positions and
// typed text. The application stops here: each element below is handed only the objects it reads.
Item {
    id: workspace

    required property VeltraneApp app
    readonly property WorkspaceModel model: app.workspace
    readonly property bool compact: model.compactFor(width)

    objectName: "workspace"

    // The sidebar's rows: the account list in the interface language.
    AccountRowsModel {
        id: rowsModel
        accounts: workspace.app.accounts
        language: workspace.app.language
    }

    // The account menu, from a row's menu button (below it) or a right click (at the pointer).
    function openAccountMenu(accountId, anchor, x, y, atPointer) {
        accountMenu.accountId = accountId;
        accountMenu.removable = workspace.model.mayRemove(accountId);
        accountMenu.minimumWidth = atPointer ? 0 : anchor.width;
        accountMenu.popup(anchor, x, y);
    }
    function openRenameDialog(accountId) {
        renameDialog.accountId = accountId;
        renameField.text = workspace.model.labelOf(accountId);
        renameDialog.open();
    }
    // The journal export: the dialog offers a file in the Documents folder, the account's card
    // writes it; a write that fails is said in the dialog, which stays open.
    function openExportDialog(accountId) {
        const card = workspace.model.cardOf(accountId);
        if (!card) return;
        exportDialog.accountId = accountId;
        exportDialog.failure = "";
        exportField.text = card.suggestedExportPath();
        exportDialog.open();
    }
    function openRemoveDialog(accountId) {
        removeDialog.accountId = accountId;
        removeDialog.label = workspace.model.labelOf(accountId);
        removeDialog.open();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        UpdateBanner {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: implicitHeight > 0
            update: workspace.app.update
        }

        // Sidebar and pane side by side. Plain anchors: a row layout kept the sidebar's first width
        // when the window started compact.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AccountsSidebar {
                id: sidebar
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: workspace.compact ? 64 : 320
                workspace: workspace.model
                rows: rowsModel
                compact: workspace.compact
                onMenuRequested: (accountId, anchor, x, y, atPointer) =>
                                 workspace.openAccountMenu(accountId, anchor, x, y, atPointer)
            }

            StackLayout {
                objectName: "pane"
                anchors.left: sidebar.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                currentIndex: workspace.model.section === WorkspaceSection.Settings ? 1 : 0

                // accounts
                Item {
                    id: accountsSection
                    objectName: "accountsSection"

                    Column {
                        objectName: "emptyState"
                        visible: workspace.app.accounts.count === 0
                        anchors.centerIn: parent
                        width: Math.min(420, parent.width - 48)
                        spacing: Theme.spaceXl

                        EmptyState {
                            width: parent.width
                            glyph: Icons.wallet
                            title: qsTrId("noAccounts")
                            hint: qsTrId("noAccountsHint")
                            Component.onCompleted: {
                                titleItem.objectName = "emptyTitle";
                                hintItem.objectName = "emptyHint";
                            }
                        }
                        PillButton {
                            objectName: "emptyAddAccountButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            filled: true
                            glyph: Icons.plus
                            text: qsTrId("accountAdd")
                            onClicked: workspace.model.addAccount()
                        }
                    }

                    // Keyed by the account's card: another account gets a fresh card on screen.
                    Repeater {
                        model: workspace.model.selectedCard ? [workspace.model.selectedCard] : []
                        AccountCard {
                            required property AccountCardModel modelData
                            width: accountsSection.width
                            height: accountsSection.height
                            card: modelData
                        }
                    }
                }

                // settings
                ColumnLayout {
                    objectName: "settingsSection"
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: Theme.spaceXl
                        Label {
                            objectName: "settingsHeader"
                            Layout.fillWidth: true
                            font.pixelSize: Theme.fontSubheading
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
                    // Built the first time the section opens, then kept: most starts never
                    // open it, and it is the costliest screen to create before the first frame.
                    Loader {
                        id: settingsLoader
                        objectName: "settingsLoader"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        active: false
                        function openWhenShown() {
                            if (workspace.model.section === WorkspaceSection.Settings)
                                active = true;
                        }
                        Component.onCompleted: openWhenShown()
                        Connections {
                            target: workspace.model
                            function onSectionChanged() { settingsLoader.openWhenShown(); }
                        }
                        sourceComponent: SettingsScreen {
                            settings: workspace.app.settings
                        }
                    }
                }
            }
        }

        StatusBar {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            summary: workspace.app.status
            saveNotice: workspace.app.saveNotice
            update: workspace.app.update
            workspace: workspace.model
        }
    }

    // A menu or dialog about an account that has left the list closes.
    Connections {
        target: workspace.app.accounts
        function onRowsRemoved() {
            const gone = id => id !== "" && workspace.app.accounts.indexOf(id) < 0;
            if (accountMenu.visible && gone(accountMenu.accountId)) accountMenu.close();
            if (renameDialog.visible && gone(renameDialog.accountId)) renameDialog.close();
            if (exportDialog.visible && gone(exportDialog.accountId)) exportDialog.close();
            if (removeDialog.visible && gone(removeDialog.accountId)) removeDialog.close();
        }
    }

    Menu {
        id: accountMenu
        objectName: "accountMenu"
        property string accountId
        // A restricted account stays until its restriction ends.
        property bool removable: true
        property real minimumWidth: 0
        width: Math.max(minimumWidth, implicitWidth)
        padding: Theme.spaceS
        background: RaisedSurface {
            implicitWidth: 220
            radius: Theme.fieldRadius
        }

        MenuItem {
            objectName: "renameMenuItem"
            implicitHeight: 48
            text: qsTrId("accountRename")
            contentItem: Row {
                spacing: Theme.spaceL
                leftPadding: Theme.spaceS
                AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.rename; size: 20 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("accountRename") }
            }
            // After the menu has closed and handed focus back, so the dialog keeps it.
            onTriggered: Qt.callLater(workspace.openRenameDialog, accountMenu.accountId)
        }
        MenuItem {
            objectName: "exportMenuItem"
            implicitHeight: 48
            text: qsTrId("exportJournal")
            contentItem: Row {
                spacing: Theme.spaceL
                leftPadding: Theme.spaceS
                AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.history; size: 20 }
                Label { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("exportJournal") }
            }
            onTriggered: Qt.callLater(workspace.openExportDialog, accountMenu.accountId)
        }
        MenuItem {
            objectName: "removeMenuItem"
            implicitHeight: 48
            enabled: accountMenu.removable
            opacity: enabled ? 1 : 0.45
            text: qsTrId("accountRemove")
            contentItem: Row {
                spacing: Theme.spaceL
                leftPadding: Theme.spaceS
                AppIcon { anchors.verticalCenter: parent.verticalCenter; glyph: Icons.remove; size: 20; color: Theme.negative }
                Label { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("accountRemove"); color: Theme.negative }
            }
            onTriggered: Qt.callLater(workspace.openRemoveDialog, accountMenu.accountId)
        }
    }

    Dialog {
        id: exportDialog
        objectName: "exportDialog"
        property string accountId
        // Why the last Save did not write the file; "" before one.
        property string failure
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: Theme.space3xl
        background: DialogFrame {}
        T.Overlay.modal: DialogScrim {}
        function save() {
            if (exportField.text.trim() === "") return;
            const card = workspace.model.cardOf(accountId);
            if (!card) return;
            failure = card.exportJournal(exportField.text);
            if (failure === "") close();
        }
        onOpened: {
            exportField.forceActiveFocus();
            exportField.cursorPosition = exportField.length;
        }

        contentItem: Column {
            spacing: Theme.spaceXl
            Label {
                width: 480
                text: qsTrId("exportJournalTitle")
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                wrapMode: Text.Wrap
            }
            Column {
                spacing: Theme.spaceXs
                Label {
                    text: qsTrId("exportJournalPath")
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                AppTextField {
                    id: exportField
                    objectName: "exportPathField"
                    width: 480
                    onAccepted: exportDialog.save()
                    onTextEdited: exportDialog.failure = ""
                }
            }
            Label {
                objectName: "exportFailedText"
                width: 480
                visible: exportDialog.failure !== ""
                text: exportDialog.failure
                color: Theme.negative
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spaceM
                PillButton {
                    objectName: "exportCancel"
                    text: qsTrId("cancel")
                    onClicked: exportDialog.close()
                }
                PillButton {
                    objectName: "exportSave"
                    filled: true
                    text: qsTrId("save")
                    enabled: exportField.text.trim() !== ""
                    onClicked: exportDialog.save()
                }
            }
        }
    }

    Dialog {
        id: renameDialog
        objectName: "renameDialog"
        property string accountId
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: Theme.space3xl
        background: DialogFrame {}
        T.Overlay.modal: DialogScrim {}
        function save() {
            if (!workspace.model.canSaveLabel(renameField.text)) return;
            workspace.model.renameAccount(accountId, renameField.text);
            close();
        }
        onOpened: {
            renameField.forceActiveFocus();
            renameField.cursorPosition = renameField.length;
        }

        contentItem: Column {
            spacing: Theme.spaceXl
            Label {
                width: 360
                text: qsTrId("accountRenameTitle")
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                wrapMode: Text.Wrap
            }
            Column {
                spacing: Theme.spaceXs
                Label {
                    text: qsTrId("accountNameLabel")
                    font.pixelSize: Theme.fontSmall
                    color: Theme.muted
                }
                AppTextField {
                    id: renameField
                    objectName: "renameField"
                    width: 360
                    maximumLength: workspace.model.labelMaxLength
                    onAccepted: renameDialog.save()
                }
                Label {
                    objectName: "renameCounter"
                    width: 360
                    horizontalAlignment: Text.AlignRight
                    text: renameField.length + " / " + workspace.model.labelMaxLength
                    font.pixelSize: Theme.fontCaption
                    color: Theme.muted
                }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spaceM
                PillButton {
                    objectName: "renameCancel"
                    text: qsTrId("cancel")
                    onClicked: renameDialog.close()
                }
                PillButton {
                    objectName: "renameSave"
                    filled: true
                    text: qsTrId("save")
                    enabled: workspace.model.canSaveLabel(renameField.text)
                    onClicked: renameDialog.save()
                }
            }
        }
    }

    Dialog {
        id: removeDialog
        objectName: "removeDialog"
        property string accountId
        property string label
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: Theme.space3xl
        background: DialogFrame {}
        T.Overlay.modal: DialogScrim {}

        contentItem: Column {
            spacing: Theme.spaceXl
            Label {
                objectName: "removeTitle"
                width: 400
                text: qsTrId("accountRemoveTitle").arg(removeDialog.label)
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                width: 400
                text: qsTrId("accountRemoveBody")
                wrapMode: Text.Wrap
                color: Theme.muted
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spaceM
                PillButton {
                    objectName: "removeCancel"
                    text: qsTrId("cancel")
                    onClicked: removeDialog.close()
                }
                PillButton {
                    objectName: "removeConfirm"
                    filled: true
                    fillColor: Theme.negative
                    text: qsTrId("accountRemove")
                    onClicked: {
                        workspace.model.removeAccount(removeDialog.accountId);
                        removeDialog.close();
                    }
                }
            }
        }
    }
}
