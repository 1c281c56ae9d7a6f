import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The card's protection section: the switch and the two limits of one account, edited on a draft
// and applied together. Without API keys it is shown dimmed, takes no input and offers to enter
// the keys.
Item {
    id: section

    // The card's protection editor: the section's state and what it does.
    required property ProtectionEditor editor

    // Raised by "Enter API keys" while the section is blocked; the card opens its keys section.
    signal keysRequested()

    readonly property bool wide: width >= 520

    objectName: "protectionSection"
    implicitHeight: panel.implicitHeight

    Connections {
        target: section.editor
        function onCutWarningRequested() {
            cutDialog.positions = section.editor.cutPositions
            cutDialog.excess = section.editor.cutExcess
            cutDialog.orders = section.editor.cutOrders
            cutDialog.lines = section.editor.cutLines
            cutDialog.lowLimit = section.editor.cutLowLimit
            cutDialog.smallestOrder = section.editor.cutSmallestOrder
            cutDialog.open()
        }
    }

    CutWarningDialog {
        id: cutDialog
        onConfirmed: editor.confirmCut()
        onDismissed: editor.cancelCut()
    }

    BreakDialog {
        id: breakDialog
        untilReset: editor.breakUntilReset
        onConfirmed: length => editor.takeBreak(length)
    }

    // The panel, dimmed and closed to input while blocked.
    Rectangle {
        id: panel

        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: body.implicitHeight + 32
        height: implicitHeight
        radius: Theme.panelRadius
        color: Theme.panelFill
        border.width: Theme.hairlineWidth
        border.color: editor.dirty ? Theme.alpha(Theme.warning, 0.55)
                    : editor.protecting ? Theme.alpha(Theme.positive, 0.35) : Theme.hairline
        opacity: editor.blocked ? 0.32 : 1
        enabled: !editor.blocked

        Keys.onEscapePressed: event => { editor.discard(); event.accepted = true }
        Keys.onReturnPressed: event => { editor.apply(); event.accepted = true }
        Keys.onEnterPressed: event => { editor.apply(); event.accepted = true }

        ColumnLayout {
            id: body

            anchors.fill: parent
            anchors.margins: Theme.spaceXl
            spacing: Theme.spaceLx

            // Header: shield, title and status, switch.
            RowLayout {
                spacing: Theme.spaceL
                Layout.fillWidth: true

                readonly property color tint: Theme.toneColors[editor.statusTone]

                AppIcon {
                    // The filled shield for a working switch; the outline when off or blocked.
                    glyph: Icons.shield
                    size: 24
                    color: parent.tint
                    opacity: editor.switchOn ? 1 : 0.55
                    Layout.alignment: Qt.AlignTop
                }
                ColumnLayout {
                    spacing: Theme.space2xs
                    Layout.fillWidth: true
                    Label {
                        text: qsTrId("protectionTitle")
                        color: Theme.ink
                        font.pixelSize: Theme.fontSectionTitle
                        font.weight: Font.Bold
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "protectionStatus"
                        text: editor.statusArgument.length > 0 ? qsTrId(editor.statusTextId).arg(editor.statusArgument)
                                                               : qsTrId(editor.statusTextId)
                        color: parent.parent.tint
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                AppSwitch {
                    objectName: "protectionSwitch"
                    checked: editor.switchOn
                    enabled: !editor.blocked
                    Layout.alignment: Qt.AlignTop
                    onToggled: editor.setProtectionEnabled(checked)
                }
            }

            // Held to exits: why, and what it means (the card's header says until when).
            RowLayout {
                objectName: "restrictionBox"
                visible: editor.restricted
                spacing: Theme.spaceS
                Layout.fillWidth: true
                AppIcon {
                    glyph: Icons.lockClosed
                    size: 16
                    color: Theme.warning
                    Layout.alignment: Qt.AlignTop
                }
                Label {
                    objectName: "restrictionReason"
                    text: editor.restrictionReason
                    color: Theme.ink
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            // The two limits: side by side from 520 wide, stacked below.
            GridLayout {
                objectName: "limitFields"
                columns: section.wide ? 2 : 1
                columnSpacing: Theme.space2xl
                rowSpacing: Theme.spaceLx
                Layout.fillWidth: true

                LimitField {
                    fieldName: "positionLimitField"
                    label: qsTrId("maxPositionValue")
                    hint: qsTrId("maxPositionHint")
                    value: editor.positionValue
                    changed: editor.positionDiffers
                    doubt: editor.positionDoubt
                    doubtBlocks: editor.positionDoubtBlocks
                    pending: editor.positionPending
                    stop: editor.limitStop
                    enabled: !editor.blocked
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    onEdited: v => editor.setPositionLimit(v)
                    onSubmitted: editor.apply()
                }
                LimitField {
                    fieldName: "entryLimitField"
                    label: qsTrId("maxEntryValue")
                    hint: qsTrId("maxEntryHint")
                    value: editor.entryValue
                    changed: editor.entryDiffers
                    doubt: editor.entryDoubt
                    doubtBlocks: editor.entryDoubtBlocks
                    pending: editor.entryPending
                    stop: editor.limitStop
                    enabled: !editor.blocked
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    onEdited: v => editor.setEntryLimit(v)
                    onSubmitted: editor.apply()
                }
                LimitField {
                    fieldName: "dailyLossLimitField"
                    label: qsTrId("dailyLossLimit")
                    hint: qsTrId("dailyLossHint")
                    value: editor.dailyLossValue
                    changed: editor.dailyLossDiffers
                    doubt: editor.dailyLossDoubt
                    doubtBlocks: editor.dailyLossDoubt !== ""
                    pending: editor.dailyLossPending
                    stop: editor.limitStop
                    enabled: !editor.blocked
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    onEdited: v => editor.setDailyLossLimit(v)
                    onSubmitted: editor.apply()
                }
                // The day's result against the daily loss limit in force.
                ColumnLayout {
                    objectName: "dayGauge"
                    visible: editor.gaugeShown
                    spacing: Theme.spaceS
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: section.wide ? Theme.spaceXl : 0
                    Label {
                        text: qsTrId("dayGaugeTitle")
                        color: Theme.muted
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    AppProgressBar {
                        objectName: "dayGaugeBar"
                        from: 0
                        to: 1
                        value: Math.min(1, Math.max(0, editor.gaugeShare))
                        barColor: Theme.toneColors[editor.gaugeTone]
                        opacity: editor.gaugeShare < 0 ? 0.4 : 1
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "dayGaugeText"
                        text: editor.gaugeText
                        color: editor.gaugeShare < 0 ? Theme.muted : Theme.ink
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            HairlineDivider { Layout.fillWidth: true }

            // What the limit means in money of one's own.
            ColumnLayout {
                spacing: Theme.spaceXs
                Layout.fillWidth: true
                Label {
                    objectName: "limitMeaning"
                    text: qsTrId("basisHintNotional").arg(editor.meaningExample).arg(editor.meaningOwn)
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTrId("limitScope")
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            // The apply bar.
            ColumnLayout {
                readonly property bool active: editor.canApply
                spacing: Theme.spaceMl
                Layout.fillWidth: true

                RowLayout {
                    objectName: "dirtyLine"
                    visible: editor.dirty
                    spacing: Theme.spaceS
                    Layout.fillWidth: true
                    AppIcon {
                        glyph: Icons.editNote
                        size: 16
                        color: Theme.warning
                        Layout.alignment: Qt.AlignTop
                    }
                    Label {
                        objectName: "dirtyText"
                        text: editor.loosensWhileRestricted ? qsTrId("limitsDirty") + " · " + qsTrId("loosenWhileRestricted")
                                                            : qsTrId("limitsDirty") + " · " + qsTrId("limitsDirtyHint")
                        color: Theme.warning
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                Flow {
                    spacing: Theme.spaceM
                    Layout.fillWidth: true
                    PillButton {
                        id: applyButton
                        objectName: "applyButton"
                        filled: true
                        glyph: Icons.check
                        fillColor: parent.parent.active ? Theme.positive : Theme.ink
                        text: qsTrId("limitsApply")
                        // Off while the guard works out what the draft would do.
                        enabled: parent.parent.active && !editor.previewing
                        onClicked: editor.apply()
                        // Black on the positive fill while there is something to apply.
                        contentItem: Row {
                            spacing: Theme.spaceM
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: Icons.check
                                size: 18
                                color: applyLabel.color
                            }
                            Label {
                                id: applyLabel
                                anchors.verticalCenter: parent.verticalCenter
                                text: applyButton.text
                                font.pixelSize: Theme.fontButton
                                font.weight: Font.DemiBold
                                color: applyButton.enabled ? "black" : Theme.onInk
                                opacity: applyButton.enabled ? 1 : 0.4
                            }
                        }
                    }
                    PillButton {
                        objectName: "discardButton"
                        text: qsTrId("limitsCancel")
                        enabled: parent.parent.active
                        onClicked: editor.discard()
                    }
                    PillButton {
                        objectName: "takeBreakButton"
                        visible: editor.canTakeBreak
                        glyph: Icons.lockClosed
                        text: qsTrId("takeBreak")
                        onClicked: breakDialog.open()
                    }
                }
            }

            // The position closest to its limit, only while nothing is unapplied.
            ColumnLayout {
                objectName: "worstUsage"
                visible: editor.worstUsage >= 0
                spacing: Theme.spaceS
                Layout.fillWidth: true
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTrId("worstUsage")
                        color: Theme.muted
                        font.pixelSize: Theme.fontSmall
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label {
                        text: editor.worstUsageText
                        color: editor.worstUsage >= 0.9 ? Theme.negative
                             : editor.worstUsage >= 0.7 ? Theme.warning : Theme.ink
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Bold
                    }
                }
                AppProgressBar {
                    from: 0
                    to: 1
                    value: Math.min(1, Math.max(0, editor.worstUsage))
                    barColor: editor.worstUsage >= 0.9 ? Theme.negative
                            : editor.worstUsage >= 0.7 ? Theme.warning : Theme.positive
                    Layout.fillWidth: true
                }
            }
        }
    }

    // Without keys: the panel's whole face is taken by one notice that leads to the keys section;
    // it hides the dimmed panel entirely, so no cut-off pieces of fields or lines show around it
    // and the reason is said once.
    Rectangle {
        id: blockedBox

        objectName: "blockedOverlay"
        visible: editor.blocked
        anchors.fill: panel
        radius: Theme.panelRadius
        color: Theme.panelFill
        border.width: Theme.hairlineWidth
        border.color: Theme.hairline

        // Pointer input over the dimmed panel stops here.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; hoverEnabled: true }

        ColumnLayout {
            id: noticeColumn
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 420)
            spacing: Theme.spaceM

            AppIcon {
                glyph: Icons.keyOff
                size: 28
                color: Theme.muted
                Layout.alignment: Qt.AlignHCenter
            }
            Label {
                text: qsTrId("protectionBlockedCredentials")
                color: Theme.ink
                font.pixelSize: Theme.fontAmount
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("protectionBlockedHint")
                color: Theme.muted
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            PillButton {
                objectName: "enterKeysButton"
                filled: true
                glyph: Icons.key
                text: qsTrId("protectionOpenKeys")
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spaceXs
                onClicked: section.keysRequested()
            }
        }
    }
}
