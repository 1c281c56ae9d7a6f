import QtQuick
import Veltrane.Ui

// The card's API-keys section: the account's key pair, its exchange site and the connection
// test. Empty until the section lands.
Item {
    id: section

    required property VeltraneApp app
    required property string accountId
    // The card's count of keys requests; each increase asks the section to open and show itself.
    property int keysRequest: 0
    // The card's scrolling area, to bring the section into view.
    property Flickable scrollArea: null

    objectName: "apiKeysSection"
    implicitHeight: 0
}
