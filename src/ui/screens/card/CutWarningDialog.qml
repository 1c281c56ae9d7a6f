import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// Asks before limits that the guard would enforce at once are applied: every leg it would cut and
// every order it would shrink or cancel, as its own engine worked them out. Only the explicit
// confirmation, which names the effect, applies; Cancel, Escape or a click outside leave the draft.
Popup {
    id: dialog

    property int positions: 0
    property string excess: ""
    property int orders: 0
    // {symbol, textId, args} per action, in the engine's order.
    property var lines: []
    // The draft holds a limit below any order: asked about even when nothing happens at once.
    property bool lowLimit: false
    // The smallest order the account's instruments allow, when that is what the limit is under.
    property string smallestOrder: ""

    signal confirmed()
    signal dismissed()

    property bool _confirmed: false

    objectName: "cutWarningDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 32 : 420)
    modal: true
    focus: true
    padding: Theme.space3xl
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: _confirmed = false
    onClosed: if (!_confirmed) dismissed()

    background: DialogFrame {}
    Overlay.modal: DialogScrim {}

    contentItem: ColumnLayout {
        spacing: Theme.spaceL

        AppIcon {
            glyph: Icons.warning
            size: 28
            color: Theme.negative
        }
        Label {
            objectName: "cutWarningTitle"
            text: dialog.positions > 0 ? qsTrId("cutTitle")
                  : dialog.orders > 0 ? qsTrId("cutTitleOrders") : qsTrId("cutLowLimitTitle")
            color: Theme.ink
            font.pixelSize: Theme.fontSubheading
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "cutWarningBody"
            visible: dialog.positions > 0
            text: qsTrId("cutBody", dialog.positions).arg(dialog.excess)
            color: Theme.ink
            font.pixelSize: Theme.fontButton
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: "cutWarningLowLimit"
            visible: dialog.lowLimit
            text: dialog.smallestOrder !== "" ? qsTrId("cutLowLimitOrderLine").arg(dialog.smallestOrder)
                                              : qsTrId("cutLowLimitLine")
            color: Theme.ink
            font.pixelSize: Theme.fontButton
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        // What will happen, line by line; a long list scrolls inside the dialog.
        ScrollArea {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(linesColumn.implicitHeight, 240)
            visible: dialog.lines.length > 0
        ColumnLayout {
            id: linesColumn
            objectName: "cutWarningLines"
            // Clear of the scroll bar, which stands over the area's right edge.
            width: parent ? parent.width - Theme.spaceL : 0
            spacing: Theme.spaceS
            Repeater {
                model: dialog.lines
                delegate: RowLayout {
                    id: line
                    required property var modelData
                    objectName: "cutWarningLine"
                    spacing: Theme.spaceMl
                    Layout.fillWidth: true
                    Label {
                        text: line.modelData.symbol
                        color: Theme.ink
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        Layout.alignment: Qt.AlignTop
                        Layout.minimumWidth: 84
                    }
                    Label {
                        objectName: "cutWarningLineText"
                        text: {
                            let t = qsTrId(line.modelData.textId)
                            for (const a of line.modelData.args) t = t.arg(a)
                            return t
                        }
                        color: Theme.ink
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
        }
        Label {
            visible: dialog.positions > 0
            text: qsTrId("cutTail")
            color: Theme.muted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.spaceM
            spacing: Theme.spaceM
            PillButton {
                objectName: "cutWarningCancel"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
            PillButton {
                objectName: "cutWarningConfirm"
                filled: true
                fillColor: Theme.negative
                // Names the effect, not just "Apply".
                text: dialog.positions > 0 ? qsTrId("cutConfirmLegs", dialog.positions)
                      : dialog.orders > 0 ? qsTrId("cutConfirmOrders", dialog.orders) : qsTrId("applyAnyway")
                onClicked: {
                    dialog._confirmed = true
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
