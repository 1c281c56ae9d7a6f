import QtQuick
import Veltrane.Ui

// One glyph of the icon set (see Icons).
Text {
    property string glyph
    property int size: 20

    text: glyph
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
