import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// What protection did: the header counts every event, the panel lists the newest twenty.
Column {
    id: section

    required property AccountCardModel card

    objectName: "eventsSection"
    spacing: 10

    SectionHeader {
        width: parent.width
        title: qsTrId("eventsTitle")
        count: section.card.eventCount
        Component.onCompleted: countItem.objectName = "eventsCount"
    }
    EmptyState {
        width: parent.width
        visible: section.card.eventCount === 0
        glyph: Icons.history
        title: qsTrId("noEvents")
        hint: qsTrId("noEventsHint")
    }
    BlockPanel {
        width: parent.width
        visible: section.card.eventCount > 0
        height: list.implicitHeight + 8

        Column {
            id: list
            x: 1
            y: 4
            width: parent.width - 2
            Repeater {
                model: section.card.events
                Column {
                    id: entry
                    required property string glyph
                    required property int tone
                    required property string tooltip
                    required property string time
                    required property string symbol
                    required property string message
                    required property int index
                    width: list.width

                    HairlineDivider {
                        width: parent.width
                        visible: entry.index > 0
                    }
                    RowLayout {
                        objectName: "eventRow"
                        x: 14
                        width: parent.width - 28
                        height: Math.max(40, message.implicitHeight + 16)
                        spacing: 10

                        AppIcon {
                            glyph: entry.glyph
                            size: 18
                            color: Theme.toneColors[entry.tone]
                            HoverHandler {
                                id: iconHover
                            }
                            ToolTip.visible: iconHover.hovered
                            ToolTip.delay: Theme.tooltipDelay
                            ToolTip.text: entry.tooltip
                        }
                        Label {
                            text: entry.time
                            font.pixelSize: 12
                            color: Theme.muted
                        }
                        Label {
                            visible: entry.symbol.length > 0
                            text: entry.symbol
                            font.pixelSize: 12
                            font.bold: true
                        }
                        Label {
                            id: message
                            objectName: "eventText"
                            Layout.fillWidth: true
                            text: entry.message
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
