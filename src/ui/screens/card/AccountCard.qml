import QtQuick
import QtQuick.Controls.Basic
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
                spacing: 22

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
