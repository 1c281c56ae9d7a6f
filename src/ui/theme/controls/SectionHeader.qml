import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A section's bold title with a small rounded pill holding its count.
Row {
    id: header

    property string title
    property int count: 0
    // What the pill says; the count unless the section says more ("20 of 21").
    property string countText: count
    // The item showing the count (found by tests and the journey).
    property alias countItem: countLabel

    spacing: 10

    Label {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, header.width - pill.width - header.spacing)
        text: header.title
        font.pixelSize: 16
        font.bold: true
        elide: Text.ElideRight
    }
    Rectangle {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        width: countLabel.implicitWidth + 16
        height: 22
        radius: height / 2
        color: Theme.panelFill
        border.width: Theme.hairlineWidth
        border.color: Theme.hairline
        Label {
            id: countLabel
            anchors.centerIn: parent
            text: header.countText
            font.pixelSize: 12
            color: Theme.muted
        }
    }
}
