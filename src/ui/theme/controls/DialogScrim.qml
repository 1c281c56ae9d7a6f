import QtQuick
import Veltrane.Ui

// What a modal dialog lays over the page (its `Overlay.modal`): dim enough that the dialog is the
// only thing to read.
Rectangle {
    color: Theme.scrim
}
