import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// A vertically scrolling area with its own scroll bar bound to the same position; the position
// stays as long as the area exists.
Flickable {
    id: area

    default property alias content: holder.data

    contentWidth: width
    contentHeight: holder.childrenRect.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    ScrollBar.vertical: ScrollBar {
        policy: area.contentHeight > area.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    Item {
        id: holder
        width: area.width
        height: childrenRect.height
    }
}
