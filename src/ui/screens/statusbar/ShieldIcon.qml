import QtQuick
import Veltrane.Ui

// A shield, filled or outlined. The icon font has only the filled shield: the outline is that
// shield with a smaller one in the colour behind it cut out of its middle.
Item {
    id: icon

    property bool filled: false
    property color color: Theme.ink
    // The colour of what lies behind the icon, which shows through an outlined shield.
    property color behind: Theme.panelFill
    property int size: 18

    implicitWidth: size
    implicitHeight: size

    AppIcon {
        anchors.centerIn: parent
        glyph: Icons.shield
        size: icon.size
        color: icon.color
    }
    AppIcon {
        visible: !icon.filled
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -icon.size * 0.02
        glyph: Icons.shield
        size: Math.round(icon.size * 0.62)
        color: icon.behind
    }
}
