import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The open orders: a header with their number, then one tile each; an order over the entry limit
// is marked amber, a reduce-only one carries a shield. Size, then price, go when space is short.
Column {
    id: section

    required property AccountCardModel card
    // The columns kept at this width, with their captions.
    readonly property var columns: card.orderColumns(width).map(c => ({
        column: c.column, width: c.width,
        title: c.column === TableColumn.Size ? qsTrId("colSize")
             : c.column === TableColumn.Price ? qsTrId("colPrice")
             : qsTrId("colValue") + ", " + qsTrId("usdt")
    }))

    objectName: "ordersSection"
    spacing: Theme.spaceMl

    SectionHeader {
        width: parent.width
        title: qsTrId("ordersTitle")
        count: section.card.orderCount
    }
    // The data cannot be read as current: say so, and never "noOrders" on its strength.
    BlockPanel {
        objectName: "ordersHidden"
        width: parent.width
        visible: section.card.ordersHidden !== ""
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
                text: section.card.ordersHidden
                color: Theme.warning
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
    EmptyState {
        width: parent.width
        visible: section.card.orderCount === 0 && section.card.ordersHidden === ""
        glyph: Icons.receipt
        title: qsTrId("noOrders")
        hint: qsTrId("noOrdersHint")
    }
    MiniTableHeader {
        x: section.card.tileInset
        width: parent.width - 2 * section.card.tileInset
        visible: section.card.orderCount > 0
        columns: section.columns
        spacing: section.card.columnGap
        badgeWidth: section.card.orderBadgesWidth
    }
    Column {
        width: parent.width
        spacing: Theme.spaceS
        Repeater {
            model: section.card.orders
            BlockPanel {
                id: tile
                required property string symbol
                required property string sideText
                required property int sideTone
                required property bool overLimit
                required property string overLimitTooltip
                required property bool reduceOnly
                required property string reduceOnlyTooltip
                required property string size
                required property string filledTooltip
                required property string price
                required property string value
                required property int valueTone

                function cellText(column) {
                    return column === TableColumn.Size ? size : column === TableColumn.Price ? price : value
                }

                objectName: "orderRow"
                width: section.width
                height: 46
                borderColor: overLimit ? Theme.alpha(Theme.warning, 0.6) : Theme.hairline

                RowLayout {
                    x: section.card.tileInset
                    width: parent.width - 2 * section.card.tileInset
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: section.card.columnGap
                    Label {
                        Layout.fillWidth: true
                        text: tile.symbol
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Row {
                        Layout.preferredWidth: section.card.orderBadgesWidth
                        spacing: section.card.markerGap
                        Item {
                            width: section.card.orderSideWidth
                            height: 20
                            MiniBadge {
                                width: Math.min(implicitWidth, parent.width)
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.sideText
                                tone: Theme.toneColors[tile.sideTone]
                            }
                        }
                        Marker {
                            objectName: "overLimitMarker"
                            width: section.card.markerWidth
                            active: tile.overLimit
                            glyph: Icons.warning
                            tone: Theme.warning
                            toolTip: tile.overLimitTooltip
                        }
                        Marker {
                            objectName: "reduceOnlyMarker"
                            width: section.card.markerWidth
                            active: tile.reduceOnly
                            glyph: Icons.shield
                            tone: Theme.muted
                            toolTip: tile.reduceOnlyTooltip
                        }
                    }
                    // In a Row, not straight in the layout (see MiniTableHeader).
                    Row {
                        spacing: section.card.columnGap
                        Repeater {
                            model: section.columns
                            NumericCell {
                                required property var modelData
                                width: modelData.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.cellText(modelData.column)
                                toolTip: modelData.column === TableColumn.Size ? tile.filledTooltip : ""
                                color: modelData.column === TableColumn.Value ? Theme.toneColors[tile.valueTone] : Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }
}
