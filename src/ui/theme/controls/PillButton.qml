import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// The pill-shaped button: text (default), outlined (hairline border, ink text) or filled (ink
// fill). At least 40 high; an optional leading icon glyph.
Button {
    id: control

    property bool outlined: false
    property bool filled: false
    property string glyph: ""
    property string toolTip: ""
    // Fill of a filled button; a destructive action passes Theme.negative.
    property color fillColor: Theme.ink

    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: text === "" ? 10 : 18
    rightPadding: text === "" ? 10 : 18
    hoverEnabled: true

    ToolTip.visible: toolTip !== "" && hovered
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: toolTip

    // Icon and text dim together when the button cannot be pressed. The text is never wider
    // than the button leaves it: a squeezed button elides it rather than drawing past its edge.
    contentItem: Item {
        implicitWidth: (icon.visible ? icon.width + 8 : 0) + (label.visible ? label.implicitWidth : 0)
        implicitHeight: Math.max(icon.visible ? icon.implicitHeight : 0, label.implicitHeight)
        opacity: control.enabled ? 1 : 0.4
        AppIcon {
            id: icon
            visible: control.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            glyph: control.glyph
            size: 18
            color: label.color
        }
        Label {
            id: label
            visible: control.text !== ""
            // On the theme font's baseline whatever script the text is in.
            transform: Translate { y: Theme.baselineDrop(label.text, label.font) }
            anchors.verticalCenter: parent.verticalCenter
            x: icon.visible ? icon.width + 8 : 0
            width: Math.max(0, Math.min(implicitWidth, parent.width - x))
            text: control.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            color: control.filled ? Theme.onInk : Theme.ink
        }
    }

    background: Rectangle {
        implicitHeight: Theme.buttonHeight
        radius: height / 2
        color: control.filled ? control.fillColor
                              : (control.down ? Theme.alpha(Theme.ink, 0.12)
                                              : control.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent")
        opacity: control.filled && !control.enabled ? 0.4 : 1
        border.width: control.outlined ? Theme.hairlineWidth : 0
        border.color: Theme.hairline
    }
}
