import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// An empty list: a hairline-bordered box with an icon, a title and a softer hint, centred.
Rectangle {
    id: box

    property string glyph
    property string title
    property string hint
    // The title and hint labels, for a screen that names them.
    property alias titleItem: titleLabel
    property alias hintItem: hintLabel

    implicitHeight: content.implicitHeight + 40
    radius: Theme.panelRadius
    color: Theme.panelFill
    border.width: Theme.hairlineWidth
    border.color: Theme.hairline

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 6

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: box.glyph
            size: 28
            color: Theme.muted
        }
        Label {
            id: titleLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: box.title
            font.bold: true
            color: Theme.muted
        }
        Label {
            id: hintLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: box.hint
            font.pixelSize: 12
            // Full muted: faded further it would fall below 4.5:1 on the panel.
            color: Theme.muted
        }
    }
}
