import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The second line of a sidebar row: the equity at the left, the discipline streak at the right.
RowLayout {
    id: metrics

    property string equity
    property bool hasEquity: false
    property bool hasStreak: false
    property string streakDays
    property color streakColor: Theme.positive
    property string streakTooltip

    spacing: Theme.spaceL

    Column {
        Layout.fillWidth: true
        visible: metrics.hasEquity
        Label {
            width: parent.width
            text: qsTrId("equity")
            font.pixelSize: Theme.fontCaption
            color: Theme.muted
            elide: Text.ElideRight
        }
        Label {
            objectName: "equityValue"
            width: parent.width
            text: metrics.equity + " " + qsTrId("usdt")
            font.bold: true
            elide: Text.ElideRight
        }
    }
    Item {
        Layout.fillWidth: true
        visible: !metrics.hasEquity
    }
    Column {
        objectName: "rowStreak"
        Layout.maximumWidth: 104
        Layout.preferredWidth: Math.min(104, Math.max(streakCaption.implicitWidth, streakValue.implicitWidth))
        visible: metrics.hasStreak
        Label {
            id: streakCaption
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: qsTrId("streakSidebarLabel")
            font.pixelSize: Theme.fontCaption
            color: Theme.muted
            elide: Text.ElideRight
        }
        Label {
            id: streakValue
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: metrics.streakDays
            font.bold: true
            color: metrics.streakColor
            elide: Text.ElideRight
        }
        HoverHandler {
            id: streakHover
        }
        ToolTip.visible: streakHover.hovered
        ToolTip.delay: Theme.tooltipDelay
        ToolTip.text: metrics.streakTooltip
    }
}
