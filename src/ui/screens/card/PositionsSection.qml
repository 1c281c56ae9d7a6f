import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The open positions: a header with their number, then one tile each with its usage of the
// position limit; the size column goes when the section is narrow.
Column {
    id: section

    required property AccountCardModel card
    readonly property var columns: card.positionColumns(width).map(c => ({
        key: c.key, width: c.width,
        title: c.key === "size" ? qsTrId("colSize")
             : c.key === "value" ? qsTrId("colValue") + ", " + qsTrId("usdt")
             : qsTrId("colPnl") + ", " + qsTrId("usdt")
    }))

    objectName: "positionsSection"
    spacing: 10

    SectionHeader {
        width: parent.width
        title: qsTrId("positionsTitle")
        count: section.card.positionCount
    }
    EmptyState {
        width: parent.width
        visible: section.card.positionCount === 0
        glyph: Icons.inbox
        title: qsTrId("noPositions")
        hint: qsTrId("noPositionsHint")
    }
    MiniTableHeader {
        x: 15
        width: parent.width - 30
        visible: section.card.positionCount > 0
        columns: section.columns
        badgeGap: 108
    }
    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: section.card.positions
            BlockPanel {
                id: tile
                required property var modelData
                objectName: "positionRow"
                width: section.width
                height: tileColumn.implicitHeight + 24
                borderColor: modelData.alarm ? Theme.alpha(Theme.negative, 0.5) : Theme.hairline

                Column {
                    id: tileColumn
                    x: 15
                    y: 12
                    width: parent.width - 30
                    spacing: 8

                    RowLayout {
                        width: parent.width
                        spacing: 12
                        Label {
                            Layout.fillWidth: true
                            text: tile.modelData.symbol
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Item {
                            Layout.preferredWidth: 96
                            Layout.preferredHeight: 20
                            MiniBadge {
                                width: Math.min(implicitWidth, parent.width)
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.modelData.sideText
                                tone: Theme[tile.modelData.sideTone]
                            }
                        }
                        // In a Row, not straight in the layout (see MiniTableHeader).
                        Row {
                            spacing: 12
                            Repeater {
                                model: section.columns
                                NumericCell {
                                    required property var modelData
                                    width: modelData.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tile.modelData[modelData.key]
                                    emphasised: modelData.key === "pnl"
                                    color: modelData.key === "pnl" ? Theme[tile.modelData.pnlTone] : Theme.ink
                                }
                            }
                        }
                    }
                    UsageBar {
                        width: parent.width
                        visible: tile.modelData.hasUsage
                        fill: tile.modelData.usageFill ?? 0
                        fillColor: Theme[tile.modelData.barTone ?? "ink"]
                    }
                    Label {
                        objectName: "usageCaption"
                        width: parent.width
                        visible: tile.modelData.hasUsage
                        text: tile.modelData.caption ?? ""
                        font.pixelSize: 12
                        color: Theme[tile.modelData.captionTone ?? "muted"]
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
