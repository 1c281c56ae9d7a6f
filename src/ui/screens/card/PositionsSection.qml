import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The open positions: a header with their number, then one tile each with its usage of the
// position limit; the size column goes when the section is narrow.
Column {
    id: section

    required property AccountCardModel card
    // The columns kept at this width, with their captions.
    readonly property var columns: card.positionColumns(width).map(c => ({
        column: c.column, width: c.width,
        title: c.column === TableColumn.Size ? qsTrId("colSize")
             : c.column === TableColumn.Value ? qsTrId("colValue") + ", " + qsTrId("usdt")
             : qsTrId("colPnl") + ", " + qsTrId("usdt")
    }))

    objectName: "positionsSection"
    spacing: Theme.spaceMl

    SectionHeader {
        width: parent.width
        title: qsTrId("positionsTitle")
        count: section.card.positionCount
    }
    // The data cannot be read as current: say so, and never "noPositions" on its strength.
    BlockPanel {
        objectName: "positionsHidden"
        width: parent.width
        visible: section.card.positionsHidden !== ""
        height: hiddenLine.implicitHeight + 24
        borderColor: Theme.alpha(Theme.warning, 0.5)
        RowLayout {
            id: hiddenLine
            x: 14
            y: 12
            width: parent.width - 28
            spacing: Theme.spaceM
            AppIcon {
                glyph: Icons.eyeOff
                size: 18
                color: Theme.warning
            }
            Label {
                text: section.card.positionsHidden
                color: Theme.warning
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
    EmptyState {
        width: parent.width
        visible: section.card.positionCount === 0 && section.card.positionsHidden === ""
        glyph: Icons.inbox
        title: qsTrId("noPositions")
        hint: qsTrId("noPositionsHint")
    }
    MiniTableHeader {
        x: section.card.tileInset
        width: parent.width - 2 * section.card.tileInset
        visible: section.card.positionCount > 0
        columns: section.columns
        spacing: section.card.columnGap
        badgeWidth: section.card.positionBadgesWidth
    }
    Column {
        width: parent.width
        spacing: Theme.spaceS
        Repeater {
            model: section.card.positions
            BlockPanel {
                id: tile
                required property string symbol
                required property string sideText
                required property int sideTone
                required property string size
                required property string value
                required property string pnl
                required property int pnlTone
                required property bool hasUsage
                required property real usageFill
                required property int barTone
                required property int captionTone
                required property string caption
                required property bool alarm
                required property bool overLimit
                required property string limitMarkText

                function cellText(column) {
                    return column === TableColumn.Size ? size : column === TableColumn.Value ? value : pnl
                }

                objectName: "positionRow"
                width: section.width
                height: tileColumn.implicitHeight + 24
                // Near the limit, a red edge; over it, a full red edge on a red tint, and a line
                // that says so.
                borderColor: overLimit ? Theme.negative : alarm ? Theme.alpha(Theme.negative, 0.5) : Theme.hairline
                border.width: overLimit ? 2 : Theme.hairlineWidth
                color: overLimit ? Qt.tint(Theme.panelFill, Theme.alpha(Theme.negative, 0.08)) : Theme.panelFill

                Column {
                    id: tileColumn
                    x: section.card.tileInset
                    y: 12
                    width: parent.width - 2 * section.card.tileInset
                    spacing: Theme.spaceM

                    RowLayout {
                        width: parent.width
                        spacing: section.card.columnGap
                        Label {
                            Layout.fillWidth: true
                            text: tile.symbol
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Item {
                            Layout.preferredWidth: section.card.positionBadgesWidth
                            Layout.preferredHeight: 20
                            MiniBadge {
                                width: Math.min(implicitWidth, parent.width)
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.sideText
                                tone: Theme.toneColors[tile.sideTone]
                            }
                        }
                        // In a Row, not straight in the layout (see MiniTableHeader).
                        Row {
                            spacing: section.card.columnGap
                            Repeater {
                                model: section.columns
                                NumericCell {
                                    required property var modelData
                                    readonly property bool isPnl: modelData.column === TableColumn.Pnl
                                    width: modelData.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tile.cellText(modelData.column)
                                    emphasised: isPnl
                                    color: isPnl ? Theme.toneColors[tile.pnlTone] : Theme.ink
                                }
                            }
                        }
                    }
                    UsageBar {
                        width: parent.width
                        visible: tile.hasUsage
                        fill: tile.usageFill
                        fillColor: Theme.toneColors[tile.barTone]
                    }
                    Label {
                        objectName: "usageCaption"
                        width: parent.width
                        visible: tile.hasUsage
                        text: tile.caption
                        font.pixelSize: Theme.fontSmall
                        color: Theme.toneColors[tile.captionTone]
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        objectName: "overLimitMark"
                        width: parent.width
                        visible: tile.overLimit
                        spacing: Theme.spaceS
                        AppIcon {
                            glyph: Icons.warning
                            size: 16
                            color: Theme.negative
                        }
                        Label {
                            text: tile.limitMarkText
                            color: Theme.negative
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
