import QtQuick
import Veltrane.Ui

// The card's protection section: the limits of one account and their editor. Empty until the
// editor lands.
Item {
    id: section

    required property VeltraneApp app
    required property string accountId

    // Raised by "Enter API keys" while the section is blocked; the card opens its keys section.
    signal keysRequested()

    objectName: "protectionSection"
    implicitHeight: 0
}
