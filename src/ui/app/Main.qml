import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The program's only window. It shows the shell as soon as it has its application.
ApplicationWindow {
    id: window

    property VeltraneApp app: null

    title: "Veltrane"
    width: 1200
    height: 800
    visible: false
    color: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: 14

    // The Basic style's standard controls take the monochrome theme from the palette.
    palette.window: Theme.background
    palette.windowText: Theme.ink
    palette.base: Theme.panelFill
    palette.alternateBase: Theme.container
    palette.text: Theme.ink
    palette.button: Theme.container
    palette.buttonText: Theme.ink
    palette.brightText: Theme.onInk
    palette.highlight: Theme.ink
    palette.highlightedText: Theme.onInk
    palette.placeholderText: Theme.muted
    palette.mid: Theme.hairline
    palette.dark: Theme.ink
    palette.light: Theme.container
    palette.midlight: Theme.hairline
    palette.shadow: Theme.hairline
    palette.toolTipBase: Theme.ink
    palette.toolTipText: Theme.onInk

    Loader {
        id: shellLoader
        anchors.fill: parent
        active: window.app !== null
        sourceComponent: AppShell {
            app: window.app
        }
    }
}
