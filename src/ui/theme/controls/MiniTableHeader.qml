import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The captions of a compact table: the symbol over the free width, a gap for the row's badges,
// then every kept column right-aligned in its width, 12 apart.
RowLayout {
    id: header

    // The kept columns: objects with `title` and `width`.
    property var columns: []
    property int badgeGap: 0

    spacing: 12

    Label {
        Layout.fillWidth: true
        text: qsTrId("colSymbol")
        font.pixelSize: 11
        color: Theme.muted
        elide: Text.ElideRight
    }
    Item {
        Layout.preferredWidth: header.badgeGap - header.spacing
        visible: header.badgeGap > header.spacing
    }
    Repeater {
        model: header.columns
        Label {
            required property var modelData
            Layout.preferredWidth: modelData.width
            horizontalAlignment: Text.AlignRight
            text: modelData.title
            font.pixelSize: 11
            color: Theme.muted
            elide: Text.ElideRight
        }
    }
}
