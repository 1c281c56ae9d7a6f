import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// One setting: its title (with an optional hint below it) and its control, side by side with the
// control at the right when the row is at least 460 wide, else the control below, aligned left.
// A row marked unavailable shows its title muted and its hint as a warning.
Item {
    id: row

    property string title
    property string hint
    property bool unavailable: false
    property alias titleObjectName: titleLabel.objectName
    property alias hintObjectName: hintLabel.objectName
    // The control, sized by its implicit size (at most the row's width).
    default property alias control: holder.data
    readonly property bool wide: width >= 460

    objectName: "settingsRow"
    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 28

    GridLayout {
        id: grid
        x: 16
        y: 14
        width: row.width - 32
        columns: row.wide ? 2 : 1
        columnSpacing: Theme.spaceXl
        rowSpacing: Theme.spaceMl

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.space2xs
            Label {
                id: titleLabel
                Layout.fillWidth: true
                text: row.title
                color: row.unavailable ? Theme.muted : Theme.ink
                wrapMode: Text.Wrap
            }
            Label {
                id: hintLabel
                Layout.fillWidth: true
                visible: row.hint !== ""
                text: row.hint
                font.pixelSize: Theme.fontSmall
                color: row.unavailable ? Theme.warning : Theme.muted
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: holder
            objectName: "settingsControl"
            readonly property Item item: children.length > 0 ? children[0] : null
            Layout.alignment: row.wide ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignLeft
            Layout.preferredWidth: item ? Math.min(item.implicitWidth, grid.width) : 0
            Layout.preferredHeight: item ? item.implicitHeight : 0
        }
    }
}
