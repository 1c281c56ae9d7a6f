import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// Asks before limits that cut open positions at market are applied. Only the explicit Apply
// confirms; Cancel, Escape or a click outside leave the draft as it is.
Popup {
    id: dialog

    property int positions: 0
    property string excess: ""
    property int orders: 0

    signal confirmed()
    signal dismissed()

    property bool _confirmed: false

    objectName: "cutWarningDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 32 : 420)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: _confirmed = false
    onClosed: if (!_confirmed) dismissed()

    background: DialogFrame {}
    Overlay.modal: DialogScrim {}

    contentItem: ColumnLayout {
        spacing: 12

        AppIcon {
            glyph: Icons.warning
            size: 28
            color: Theme.negative
        }
        Label {
            objectName: "cutWarningTitle"
            text: qsTrId("cutTitle")
            color: Theme.ink
            font.pixelSize: 18
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "cutWarningBody"
            text: qsTrId("cutBody", dialog.positions).arg(dialog.excess)
            color: Theme.ink
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Label {
            text: qsTrId("cutTail")
            color: Theme.muted
            font.pixelSize: 12
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "cutWarningOrders"
            visible: dialog.orders > 0
            text: qsTrId("cutOrders")
            color: Theme.ink
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8
            PillButton {
                objectName: "cutWarningCancel"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            PillButton {
                objectName: "cutWarningConfirm"
                filled: true
                fillColor: Theme.negative
                text: qsTrId("limitsApply")
                onClicked: {
                    dialog._confirmed = true
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
