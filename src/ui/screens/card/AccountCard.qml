import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The card of one account in its own scrolling area. It is made for one account id and replaced
// when another account is shown, so nothing typed into it reaches another account's card.
ScrollArea {
    id: scroll

    required property VeltraneApp app
    required property string accountId
    // Raised each time the protection section asks for API keys; the keys section opens on it.
    property int keysRequest: 0
    readonly property AccountCardModel card: cardModel

    objectName: "cardScroll"

    AccountCardModel {
        id: cardModel
        accounts: scroll.app.accounts
        accountId: scroll.accountId
        language: scroll.app.language
    }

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
                    card: cardModel
                }
                ErrorNote {
                    objectName: "errorNote"
                    width: parent.width
                    visible: cardModel.showErrorNote
                    message: cardModel.lastError
                    retryable: true
                    onRetry: scroll.app.workspace.reconnect(scroll.accountId)
                }
                ProtectionSection {
                    width: parent.width
                    app: scroll.app
                    accountId: scroll.accountId
                    onKeysRequested: scroll.keysRequest += 1
                }
                PositionsSection {
                    width: parent.width
                    card: cardModel
                }
                OrdersSection {
                    width: parent.width
                    card: cardModel
                }
                EventsSection {
                    width: parent.width
                    card: cardModel
                }
                HairlineDivider {
                    width: parent.width
                }
                ApiKeysSection {
                    width: parent.width
                    app: scroll.app
                    accountId: scroll.accountId
                    keysRequest: scroll.keysRequest
                    scrollArea: scroll
                }
            }
        }
    }
}
