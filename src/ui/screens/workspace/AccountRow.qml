import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// One account in the sidebar. The whole row is its drag handle: a press that moves further than
// the drag threshold lifts it, a plain click selects it, a right click opens its menu.
Item {
    id: row

    required property string accountId
    required property string displayLabel
    required property bool isDemo
    required property string equity
    required property int statusTone
    required property string statusText
    required property string initials
    required property string compactTooltip
    required property bool hasEquity
    required property bool hasStreak
    required property string streakDays
    required property int streakTone
    required property string streakTooltip
    required property string restriction
    required property string restrictionTooltip
    required property int index

    // The row's label in full (the compact layout shows only its initials).
    readonly property string text: displayLabel
    property bool selected: false
    property bool compact: false
    // How far the row is dragged from its place, and whether it is lifted.
    property real dragOffset: 0
    property bool lifted: false

    signal selectRequested()
    signal menuRequested(Item anchor, real x, real y, bool atPointer)
    signal dragMoved()
    signal dropped()

    objectName: "accountRow"
    implicitHeight: compact ? compactColumn.implicitHeight + 16 : normalColumn.implicitHeight + 20
    z: lifted ? 10 : 0
    transform: Translate { y: row.dragOffset }

    // The lift: shadow up to elevation 8, scale 1.02, the highest container colour with a
    // hairline border, eased in and out.
    property real lift: lifted ? 1 : 0
    Behavior on lift {
        NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
    }

    Repeater {
        model: 4
        Rectangle {
            required property int index
            anchors.fill: background
            anchors.margins: -(index + 1) * 2
            anchors.topMargin: -(index + 1) * 2 + 4 * row.lift
            radius: background.radius + (index + 1) * 2
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(0, 0, 0, 0.08 * row.lift * (4 - index) / 4)
            scale: background.scale
        }
    }
    Rectangle {
        id: background
        anchors.fill: parent
        radius: 12
        scale: 1 + 0.02 * row.lift
        color: row.lifted ? Theme.surfaceContainerHigh : row.selected ? Theme.alpha(Theme.ink, 0.16) : "transparent"
        border.width: Theme.hairlineWidth
        border.color: row.lifted ? Theme.hairline : row.selected ? Theme.alpha(Theme.ink, 0.55) : "transparent"
        Behavior on color {
            ColorAnimation { duration: 200 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 200 }
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        property point pressAt
        property bool pressedLeft: false

        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                row.menuRequested(row, mouse.x, mouse.y, true);
                return;
            }
            pressedLeft = true;
            pressAt = mapToItem(row.parent, mouse.x, mouse.y);
        }
        onPositionChanged: mouse => {
            if (!pressedLeft) return;
            const at = mapToItem(row.parent, mouse.x, mouse.y);
            const dx = at.x - pressAt.x, dy = at.y - pressAt.y;
            // A mouse lifts the row after 10 pixels; touch uses the platform's slop.
            const slop = mouse.source === Qt.MouseEventNotSynthesized ? 10 : Qt.styleHints.startDragDistance;
            if (!row.lifted && Math.sqrt(dx * dx + dy * dy) > slop) row.lifted = true;
            if (row.lifted) {
                row.dragOffset = dy;
                row.dragMoved();
            }
        }
        onReleased: mouse => {
            if (mouse.button !== Qt.LeftButton || !pressedLeft) return;
            pressedLeft = false;
            if (row.lifted) {
                row.dropped();
                row.lifted = false;
                row.dragOffset = 0;
            } else {
                row.selectRequested();
            }
        }
        onCanceled: {
            pressedLeft = false;
            row.lifted = false;
            row.dragOffset = 0;
        }
    }
    HoverHandler {
        id: hover
        enabled: row.compact
    }
    ToolTip.visible: row.compact && hover.hovered && !row.lifted
    ToolTip.delay: Theme.tooltipDelay
    ToolTip.text: row.compactTooltip

    ColumnLayout {
        id: normalColumn
        visible: !row.compact
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spaceMl
        anchors.leftMargin: Theme.spaceL
        anchors.rightMargin: Theme.spaceXs
        spacing: Theme.spaceM

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceMl
            ProtectionDot {
                tone: Theme.toneColors[row.statusTone]
                statusText: row.statusText
            }
            Label {
                objectName: "rowLabel"
                Layout.fillWidth: true
                text: row.displayLabel
                font.bold: row.selected
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AccountModeBadge {
                demo: row.isDemo
            }
            IconButton {
                // Only the button of the layout shown carries the name.
                objectName: row.compact ? "" : "accountMenuButton"
                implicitWidth: 32
                implicitHeight: 32
                glyph: Icons.moreVert
                toolTip: qsTrId("accountMenu")
                onClicked: row.menuRequested(this, 0, height, false)
            }
        }
        RestrictedChip {
            objectName: "rowRestrictedChip"
            visible: row.restriction !== ""
            text: row.restriction
            toolTip: row.restrictionTooltip
            Layout.maximumWidth: parent.width - Theme.spaceM
        }
        AccountMetrics {
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spaceM
            visible: row.hasEquity || row.hasStreak
            hasEquity: row.hasEquity
            equity: row.equity
            hasStreak: row.hasStreak
            streakDays: row.streakDays
            streakColor: Theme.toneColors[row.streakTone]
            streakTooltip: row.streakTooltip
        }
    }

    Column {
        id: compactColumn
        visible: row.compact
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceM
        width: parent.width - 4
        spacing: Theme.spaceXs

        ProtectionDot {
            anchors.horizontalCenter: parent.horizontalCenter
            tone: Theme.toneColors[row.statusTone]
            statusText: row.statusText
        }
        Label {
            objectName: "rowInitials"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: row.initials
            font.bold: true
            elide: Text.ElideRight
        }
        AccountModeBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            demo: row.isDemo
        }
        IconButton {
            objectName: row.compact ? "accountMenuButton" : ""
            anchors.horizontalCenter: parent.horizontalCenter
            visible: row.selected
            implicitWidth: 32
            implicitHeight: 28
            glyph: Icons.moreVert
            toolTip: qsTrId("accountMenu")
            onClicked: row.menuRequested(this, 0, height, false)
        }
    }
}
