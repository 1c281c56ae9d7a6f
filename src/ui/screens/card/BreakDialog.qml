import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// "Take a break": the user picks how long (1 hour, 4 hours, until the day resets) and confirms
// that it cannot be undone. Only the confirmation starts it; Cancel, Escape or a click outside
// leave everything as it was.
Popup {
    id: dialog

    // The end of the longest choice, as it reads ("02:00 (00:00 UTC)").
    property string untilReset: ""
    // The choice's name for the editor: "1h", "4h" or "untilReset".
    property string length: "1h"

    signal confirmed(string length)

    objectName: "breakDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 32 : 440)
    modal: true
    focus: true
    padding: Theme.space3xl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: length = "1h"

    background: DialogFrame {}
    Overlay.modal: DialogScrim {}

    contentItem: ColumnLayout {
        spacing: Theme.spaceL

        AppIcon {
            glyph: Icons.lockClosed
            size: 28
            color: Theme.warning
        }
        Label {
            objectName: "breakTitle"
            text: qsTrId("breakTitle")
            color: Theme.ink
            font.pixelSize: Theme.fontSubheading
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "breakBody"
            text: qsTrId("breakBody")
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        ColumnLayout {
            spacing: Theme.spaceXs
            Layout.fillWidth: true
            Repeater {
                model: [
                    { name: "1h", text: qsTrId("breakOneHour") },
                    { name: "4h", text: qsTrId("breakFourHours") },
                    { name: "untilReset", text: qsTrId("breakUntilReset").arg(dialog.untilReset) }
                ]
                delegate: AppRadioButton {
                    required property var modelData
                    objectName: "breakChoice_" + modelData.name
                    text: modelData.text
                    checked: dialog.length === modelData.name
                    onClicked: dialog.length = modelData.name
                    font.pixelSize: Theme.fontBody
                    Layout.fillWidth: true
                }
            }
        }
        RowLayout {
            spacing: Theme.spaceS
            Layout.fillWidth: true
            AppIcon {
                glyph: Icons.warning
                size: 16
                color: Theme.negative
                Layout.alignment: Qt.AlignTop
            }
            Label {
                objectName: "breakCannotUndo"
                text: qsTrId("breakCannotUndo")
                color: Theme.negative
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.spaceM
            spacing: Theme.spaceM
            PillButton {
                objectName: "breakCancel"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            PillButton {
                objectName: "breakConfirm"
                filled: true
                fillColor: Theme.negative
                text: qsTrId("breakConfirm")
                onClicked: {
                    const chosen = dialog.length
                    dialog.close()
                    dialog.confirmed(chosen)
                }
            }
        }
    }
}
