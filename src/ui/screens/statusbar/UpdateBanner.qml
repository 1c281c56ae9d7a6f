import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// Above the whole workspace while the running version is no longer supported: it may not
// protect the user, who is asked to update. Zero high otherwise.
Rectangle {
    id: banner

    required property UpdateNotice update
    readonly property bool shown: update.prompt === UpdateNotice.Unsupported

    objectName: "updateBanner"
    visible: shown
    implicitHeight: shown ? Math.max(texts.implicitHeight, action.implicitHeight) + 24 : 0
    color: Theme.alpha(Theme.negative, 0.14)
    clip: true

    // Laid out by anchors: the wrapped texts take the width between the icon and the button.
    AppIcon {
        id: icon
        x: 16
        y: 12
        // Shield with an exclamation mark.
        glyph: "\uf014"
        size: 24
        color: Theme.negative
    }
    PillButton {
        id: action
        objectName: "updateBannerAction"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceXl
        anchors.verticalCenter: parent.verticalCenter
        filled: true
        fillColor: Theme.negative
        glyph: Icons.openInNew
        text: qsTrId("updateAction")
        onClicked: banner.update.requestUpdate()
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Theme.spaceL
        anchors.right: action.left
        anchors.rightMargin: Theme.spaceXl
        y: 12
        spacing: Theme.space2xs
        Label {
            objectName: "updateUnsupportedTitle"
            width: parent.width
            text: qsTrId("updateUnsupportedTitle")
            font.bold: true
            color: Theme.negative
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "updateUnsupportedBody"
            width: parent.width
            text: qsTrId("updateUnsupportedBody").arg(banner.update.runningVersion)
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairlineWidth
        color: Theme.negative
    }
}
