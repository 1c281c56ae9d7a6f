import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A drop-down: the field's fill and edge with a chevron, and a raised list with a shadow. The
// rows show `textRole` of the model, or the entry itself for a list of texts; a user may give
// its own `delegate` (and keep `objectName`s of its rows).
ComboBox {
    id: control

    implicitHeight: 40
    hoverEnabled: true

    contentItem: Label {
        id: shownText
        // On the theme font's baseline whatever script the text is in.
        transform: Translate { y: Theme.baselineDrop(shownText.text, shownText.font) }
        leftPadding: 12
        rightPadding: control.indicator.width + 8
        text: control.displayText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
        font.pixelSize: 14
    }
    indicator: AppIcon {
        x: control.width - width - 10
        y: (control.height - height) / 2
        glyph: Icons.expandMore
        size: 20
        color: Theme.muted
        rotation: control.popup.visible ? 180 : 0
    }
    background: Rectangle {
        radius: Theme.fieldRadius
        color: control.hovered && control.enabled ? Qt.tint(Theme.fieldFill, Theme.alpha(Theme.ink, 0.04)) : Theme.fieldFill
        border.width: control.visualFocus || control.popup.visible ? Theme.focusOutlineWidth : Theme.hairlineWidth
        border.color: control.visualFocus || control.popup.visible ? Theme.ink : Theme.controlEdge
        opacity: control.enabled ? 1 : 0.55
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : control.width
        implicitHeight: 36
        highlighted: control.highlightedIndex === index
        contentItem: Label {
            id: rowText
            transform: Translate { y: Theme.baselineDrop(rowText.text, rowText.font) }
            text: control.textRole !== "" && row.modelData && row.modelData[control.textRole] !== undefined
                  ? row.modelData[control.textRole] : row.modelData
            color: Theme.ink
            font.pixelSize: 14
            font.weight: control.currentIndex === row.index ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: Theme.fieldRadius - 4
            color: row.highlighted ? Theme.alpha(Theme.ink, 0.08)
                 : control.currentIndex === row.index ? Theme.alpha(Theme.ink, 0.04) : "transparent"
        }
    }

    popup: Popup {
        // The room between the field's lower edge and the window's, worked out as the list opens.
        property real roomBelow: implicitHeight

        y: control.height + 4
        width: control.width
        // The whole list when the window has room for it below the field; else as much as fits
        // there, scrolling, so that the list never slides up over the field it belongs to.
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        height: Math.min(implicitHeight, Math.max(3 * 36, roomBelow))
        margins: 8
        onAboutToShow: roomBelow = control.Window.height - control.mapToItem(null, 0, y).y - margins
        padding: 6
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: RaisedSurface {
            radius: Theme.fieldRadius
            depth: 8
        }
    }
}
