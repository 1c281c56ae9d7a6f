import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A short text in small bold letters on a rounded tint of its own colour.
Rectangle {
    id: badge

    property string text
    property color tone: Theme.ink

    implicitWidth: label.implicitWidth + 12
    implicitHeight: Math.max(20, label.implicitHeight + 4)
    radius: 6
    color: Theme.alpha(tone, 0.16)

    Label {
        id: label
        // On the theme font's baseline whatever script the text is in.
        transform: Translate { y: Theme.baselineDrop(label.text, label.font) }
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        text: badge.text
        color: badge.tone
        font.pixelSize: 11
        font.bold: true
        font.letterSpacing: 0.5
        elide: Text.ElideRight
    }
}
