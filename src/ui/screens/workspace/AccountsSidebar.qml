import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The accounts column: the add button, then every account in registry order. Rows are dragged to
// reorder; the new order shows once the registry publishes it.
Rectangle {
    id: sidebar

    // The selection and the account operations, and the rows to list.
    required property WorkspaceModel workspace
    required property AccountRowsModel rows
    property bool compact: false

    signal menuRequested(string accountId, Item anchor, real x, real y, bool atPointer)

    objectName: "sidebar"
    implicitWidth: compact ? 64 : 320
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.spaceL
        anchors.bottomMargin: Theme.spaceL
        anchors.leftMargin: sidebar.compact ? 6 : 12
        anchors.rightMargin: sidebar.compact ? 6 : 12
        spacing: Theme.spaceL

        PillButton {
            objectName: "addAccountButton"
            Layout.fillWidth: true
            outlined: true
            glyph: Icons.plus
            text: sidebar.compact ? "" : qsTrId("accountAdd")
            toolTip: sidebar.compact ? qsTrId("accountAdd") : ""
            onClicked: sidebar.workspace.addAccount()
        }
        HairlineDivider {
            Layout.fillWidth: true
        }
        ListView {
            id: list
            objectName: "accountList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spaceXs
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            model: sidebar.rows
            ScrollBar.vertical: ScrollBar {}

            // The place a lifted row would take: past the middle of a row below it, or above the
            // middle of one before it.
            function targetIndex(from, item) {
                const centre = item.y + item.dragOffset + item.height / 2;
                let to = from;
                for (let i = 0; i < count; ++i) {
                    const other = itemAtIndex(i);
                    if (!other || i === from) continue;
                    const middle = other.y + other.height / 2;
                    if (i > from && centre > middle) to = i;
                    if (i < from && centre < middle && to === from) to = i;
                }
                return to;
            }

            delegate: AccountRow {
                id: delegateRow
                width: ListView.view.width
                compact: sidebar.compact
                selected: accountId === sidebar.workspace.selectedId
                onSelectRequested: sidebar.workspace.select(accountId)
                onMenuRequested: (anchor, x, y, atPointer) => sidebar.menuRequested(accountId, anchor, x, y, atPointer)
                onDropped: sidebar.workspace.reorder(index, list.targetIndex(index, delegateRow))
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
