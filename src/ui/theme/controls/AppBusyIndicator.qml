import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui

// Work in progress: a turning ring in the colour of what it stands in, and the text of what is
// being done beside it.
BusyIndicator {
    id: control

    property string text: ""
    property color color: Theme.ink

    padding: 0
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight

    contentItem: Row {
        spacing: 8
        Item {
            id: ring
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            // The full circle faint, a quarter of it strong and turning.
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2.5
                border.color: Theme.alpha(control.color, 0.25)
            }
            Canvas {
                id: arc
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.lineWidth = 2.5;
                    ctx.lineCap = "round";
                    ctx.strokeStyle = control.color;
                    ctx.beginPath();
                    ctx.arc(width / 2, height / 2, width / 2 - 1.25, -Math.PI / 2, Math.PI / 4);
                    ctx.stroke();
                }
                Connections {
                    target: control
                    function onColorChanged() { arc.requestPaint() }
                }
                RotationAnimator on rotation {
                    running: control.running && control.visible
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }
        }
        Label {
            id: busyText
            visible: control.text !== ""
            // On the theme font's baseline whatever script the text is in.
            transform: Translate { y: Theme.baselineDrop(busyText.text, busyText.font) }
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.color
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }
}
