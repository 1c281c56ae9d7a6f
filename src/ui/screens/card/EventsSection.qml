import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// What protection did, read as a journal: the header counts every event ("20 of 21" while the
// panel lists only the newest twenty); rows that failed or whose outcome is unknown are tinted in
// their colour, rows of an earlier day carry their date, and the message's stored Russian sentence
// is its tooltip. Every colour and text comes from the card.
Column {
    id: section

    required property AccountCardModel card

    objectName: "eventsSection"
    spacing: Theme.spaceMl

    SectionHeader {
        width: parent.width
        title: qsTrId("eventsTitle")
        count: section.card.eventCount
        countText: section.card.eventCountText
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
                    required property string date
                    required property string symbol
                    required property string message
                    required property string storedMessage
                    required property int textTone
                    required property bool marked
                    required property int index
                    width: list.width

                    HairlineDivider {
                        width: parent.width
                        visible: entry.index > 0
                    }
                    Item {
                        width: parent.width
                        height: eventRow.height
                        Rectangle {
                            objectName: "eventMark"
                            anchors.fill: parent
                            visible: entry.marked
                            color: Theme.alpha(Theme.toneColors[entry.textTone], 0.08)
                        }
                        RowLayout {
                            id: eventRow
                            objectName: "eventRow"
                            x: 14
                            width: parent.width - 28
                            height: Math.max(40, message.implicitHeight + 16)
                            spacing: Theme.spaceMl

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
                                objectName: "eventDate"
                                visible: entry.date.length > 0
                                text: entry.date
                                font.pixelSize: Theme.fontSmall
                                color: Theme.muted
                            }
                            Label {
                                text: entry.time
                                font.pixelSize: Theme.fontSmall
                                color: Theme.muted
                            }
                            Label {
                                visible: entry.symbol.length > 0
                                text: entry.symbol
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                            }
                            Label {
                                id: message
                                objectName: "eventText"
                                // The journal's own sentence, which the tooltip shows.
                                readonly property string storedText: entry.storedMessage
                                Layout.fillWidth: true
                                text: entry.message
                                color: Theme.toneColors[entry.textTone]
                                wrapMode: Text.Wrap
                                HoverHandler {
                                    id: messageHover
                                }
                                ToolTip.visible: messageHover.hovered && entry.storedMessage !== entry.message
                                ToolTip.delay: Theme.tooltipDelay
                                ToolTip.text: entry.storedMessage
                            }
                        }
                    }
                }
            }
        }
    }
}
