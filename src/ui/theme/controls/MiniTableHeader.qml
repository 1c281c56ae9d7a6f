import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The captions of a compact table: the symbol over the free width, a gap as wide as the row's
// badges, then every kept column right-aligned in its width, `spacing` apart (the table's widths
// come from the card's rules).
RowLayout {
    id: header

    // The kept columns: objects with `title` and `width`.
    property var columns: []
    property int badgeWidth: 0

    spacing: 12

    Label {
        Layout.fillWidth: true
        text: qsTrId("colSymbol")
        font.pixelSize: 11
        color: Theme.muted
        elide: Text.ElideRight
    }
    Item {
        Layout.preferredWidth: header.badgeWidth
        visible: header.badgeWidth > 0
    }
    // The captions sit in a Row, not straight in the layout: the kept columns change with the
    // width, and a Repeater placed directly in a Qt Quick layout leaves the layout holding
    // captions it has already deleted (a crash on the next arrangement).
    Row {
        spacing: header.spacing
        Repeater {
            model: header.columns
            Label {
                required property var modelData
                width: modelData.width
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: modelData.title
                font.pixelSize: 11
                color: Theme.muted
                elide: Text.ElideRight
            }
        }
    }
}
