import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// Parts side by side in one outlined pill; the selected part is filled with ink (no check mark).
// `parts`: [{ "value": ..., "text": ..., "name": objectName }]; `activated(value)` on a choice.
Rectangle {
    id: control

    property var parts: []
    property var current

    signal activated(var value)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 36
    radius: height / 2
    color: "transparent"
    border.width: Theme.hairlineWidth
    border.color: Theme.hairline

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.space2xs
        spacing: 0

        Repeater {
            model: control.parts
            delegate: AbstractButton {
                id: part
                required property var modelData
                objectName: modelData.name
                Layout.fillHeight: true
                Layout.fillWidth: true
                implicitWidth: partLabel.implicitWidth + 28
                checkable: false
                checked: control.current === modelData.value
                hoverEnabled: true
                text: modelData.text
                Accessible.role: Accessible.RadioButton
                onClicked: if (!checked) control.activated(modelData.value)

                contentItem: Label {
                    id: partLabel
                    text: part.text
                    font.pixelSize: Theme.fontBody
                    font.weight: part.checked ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: part.checked ? Theme.onInk : Theme.ink
                }
                background: Rectangle {
                    radius: height / 2
                    color: part.checked ? Theme.ink
                                        : part.down ? Theme.alpha(Theme.ink, 0.12)
                                                    : part.hovered ? Theme.alpha(Theme.ink, 0.06) : "transparent"
                }
            }
        }
    }
}
