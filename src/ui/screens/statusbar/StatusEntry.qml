import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// An entry of the status bar: an icon and a text, highlighted while what it opens is shown
// (background of the ink colour at 16 %, icon and text in ink, text bold).
AbstractButton {
    id: entry

    property string glyph
    property bool highlighted: false

    implicitHeight: 30
    implicitWidth: row.implicitWidth + 20
    hoverEnabled: true
    Accessible.name: text

    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.spaceS
            AppIcon {
                glyph: entry.glyph
                size: 18
                color: entry.highlighted ? Theme.ink : Theme.muted
            }
            Label {
                objectName: "statusEntryText"
                Layout.fillWidth: true
                text: entry.text
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.bold: entry.highlighted
                color: entry.highlighted ? Theme.ink : Theme.muted
            }
        }
    }
    background: Rectangle {
        radius: Theme.fieldRadius
        color: entry.highlighted ? Theme.alpha(Theme.ink, 0.16)
                                 : entry.down ? Theme.alpha(Theme.ink, 0.12)
                                              : entry.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent"
    }
}
