import QtQuick
import Veltrane.Ui

// The banner above the whole workspace that says this version is no longer supported. Empty
// until the update notice lands.
Item {
    id: banner

    required property VeltraneApp app

    objectName: "updateBanner"
    visible: false
    implicitHeight: 0
}
