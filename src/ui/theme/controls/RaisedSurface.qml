import QtQuick
import Veltrane.Ui

// A surface lifted off the page: the raised fill with a hairline edge over a soft shadow. The
// shadow is a few translucent rounded rectangles, each larger and lower than the last, so it
// costs nothing to draw and needs no effects module.
Item {
    id: surface

    property real radius: Theme.fieldRadius
    property color color: Theme.raised
    // How far the shadow reaches below the surface, in pixels (dialogs lie higher than lists).
    property int depth: 8

    Repeater {
        model: 4
        Rectangle {
            required property int index
            readonly property real spread: surface.depth * (index + 1) / 4
            x: -spread
            width: surface.width + 2 * spread
            y: -spread + surface.depth / 2
            height: surface.height + 2 * spread
            radius: surface.radius + spread
            color: Theme.alpha(Theme.shadow, Theme.shadow.a * (4 - index) / 8)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: surface.color
        border.width: Theme.hairlineWidth
        border.color: Theme.dark ? Theme.controlEdge : Theme.hairline
    }
}
