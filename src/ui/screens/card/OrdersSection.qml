import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Veltrane.Ui

// The open orders: a header with their number, then one tile each; an order over the entry limit
// is marked amber, a reduce-only one carries a shield. Size, then price, go when space is short.
Column {
    id: section

    required property AccountCardModel card
    readonly property var columns: card.orderColumns(width).map(c => ({
        key: c.key, width: c.width,
        title: c.key === "size" ? qsTrId("colSize")
             : c.key === "price" ? qsTrId("colPrice")
             : qsTrId("colValue") + ", " + qsTrId("usdt")
    }))

    objectName: "ordersSection"
    spacing: 10

    SectionHeader {
        width: parent.width
        title: qsTrId("ordersTitle")
        count: section.card.orderCount
    }
    EmptyState {
        width: parent.width
        visible: section.card.orderCount === 0
        glyph: Icons.receipt
        title: qsTrId("noOrders")
        hint: qsTrId("noOrdersHint")
    }
    MiniTableHeader {
        x: 15
        width: parent.width - 30
        visible: section.card.orderCount > 0
        columns: section.columns
        badgeGap: 124
    }
    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: section.card.orders
            BlockPanel {
                id: tile
                required property var modelData
                objectName: "orderRow"
                width: section.width
                height: 46
                borderColor: modelData.overLimit ? Theme.alpha(Theme.warning, 0.6) : Theme.hairline

                RowLayout {
                    x: 15
                    width: parent.width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Label {
                        Layout.fillWidth: true
                        text: tile.modelData.symbol
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Row {
                        Layout.preferredWidth: 112
                        spacing: 6
                        Item {
                            width: 64
                            height: 20
                            MiniBadge {
                                width: Math.min(implicitWidth, parent.width)
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.modelData.sideText
                                tone: Theme[tile.modelData.sideTone]
                            }
                        }
                        Marker {
                            objectName: "overLimitMarker"
                            active: tile.modelData.overLimit
                            glyph: Icons.warning
                            tone: Theme.warning
                            toolTip: tile.modelData.overLimitTooltip
                        }
                        Marker {
                            objectName: "reduceOnlyMarker"
                            active: tile.modelData.reduceOnly
                            glyph: Icons.shield
                            tone: Theme.muted
                            toolTip: tile.modelData.reduceOnlyTooltip
                        }
                    }
                    // In a Row, not straight in the layout (see MiniTableHeader).
                    Row {
                        spacing: 12
                        Repeater {
                            model: section.columns
                            NumericCell {
                                required property var modelData
                                objectName: "order_" + modelData.key
                                width: modelData.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: tile.modelData[modelData.key]
                                toolTip: modelData.key === "size" ? tile.modelData.filledTooltip : ""
                                color: modelData.key === "value" ? Theme[tile.modelData.valueTone] : Theme.ink
                            }
                        }
                    }
                }
            }
        }
    }
}
