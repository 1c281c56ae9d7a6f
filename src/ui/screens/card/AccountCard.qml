import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The card of one account in its own scrolling area. It is made for one account's card and
// replaced when another account is shown, so nothing typed into it reaches another account's card.
ScrollArea {
    id: scroll

    required property AccountCardModel card
    // Raised each time the protection section asks for API keys; the keys section opens on it.
    property int keysRequest: 0

    objectName: "cardScroll"

    Item {
        width: scroll.width
        height: frame.height + 48

        Card {
            id: frame
            objectName: "accountCard"
            x: Math.max(24, (parent.width - width) / 2)
            y: 24
            width: Math.min(1100, scroll.width - 48)
            height: column.implicitHeight + 40

            Column {
                id: column
                x: 20
                y: 20
                width: parent.width - 40
                spacing: Theme.sectionGap

                // Whose card this is: the label and DEMO or REAL, the equity and the last update.
                RowLayout {
                    objectName: "cardHeader"
                    width: parent.width
                    spacing: Theme.spaceL
                    Label {
                        objectName: "cardLabel"
                        text: scroll.card.label
                        color: Theme.ink
                        font.pixelSize: Theme.fontHeadline
                        font.bold: true
                        elide: Text.ElideRight
                        // Whole pixels: the layout rounds a fractional width down and the label
                        // would elide its last letters with room to spare.
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                    AccountModeBadge {
                        objectName: "cardModeBadge"
                        demo: scroll.card.demo
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Item { Layout.fillWidth: true }
                    Column {
                        Layout.alignment: Qt.AlignVCenter
                        Layout.maximumWidth: parent.width / 2
                        Row {
                            anchors.right: parent.right
                            spacing: Theme.spaceM
                            Label {
                                anchors.baseline: equityValue.baseline
                                text: qsTrId("equity")
                                color: Theme.muted
                                font.pixelSize: Theme.fontSmall
                            }
                            Label {
                                id: equityValue
                                objectName: "cardEquity"
                                text: scroll.card.equityText
                                color: Theme.ink
                                font.pixelSize: Theme.fontAmount
                                font.bold: true
                            }
                        }
                        Label {
                            objectName: "cardLastUpdate"
                            anchors.right: parent.right
                            text: scroll.card.lastUpdate
                            color: Theme.muted
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
                // Held to exits: until when; why, on hover.
                RestrictedChip {
                    objectName: "cardRestrictedChip"
                    visible: scroll.card.protection.restricted
                    text: scroll.card.protection.restrictionChip
                    toolTip: scroll.card.protection.restrictionReason
                    width: Math.min(implicitWidth, parent.width)
                }
                StaleDataNotice {
                    width: parent.width
                    card: scroll.card
                }
                ErrorNote {
                    objectName: "errorNote"
                    width: parent.width
                    visible: scroll.card.showErrorNote
                    message: scroll.card.lastError
                    retryable: true
                    onRetry: scroll.card.reconnect()
                }
                ProtectionSection {
                    width: parent.width
                    editor: scroll.card.protection
                    onKeysRequested: scroll.keysRequest += 1
                }
                PositionsSection {
                    width: parent.width
                    card: scroll.card
                }
                OrdersSection {
                    width: parent.width
                    card: scroll.card
                }
                EventsSection {
                    width: parent.width
                    card: scroll.card
                }
                HairlineDivider {
                    width: parent.width
                }
                ApiKeysSection {
                    width: parent.width
                    editor: scroll.card.keys
                    keysRequest: scroll.keysRequest
                    scrollArea: scroll
                }
            }
        }
    }
}
