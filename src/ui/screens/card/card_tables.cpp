#include "ui/screens/card/card_tables.h"

#include <algorithm>

#include <QSet>

#include "ui/format/formatters.h"
#include "ui/format/limit_sentences.h"
#include "ui/screens/card/card_rules.h"

namespace veltrane::ui {

// ---- CardTableModel ----

CardTableModel::CardTableModel(QList<QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), _roleNames(std::move(roleNames)) {}

int CardTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CardTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= count()) return {};
    const int at = role - (Qt::UserRole + 1);
    const auto& values = _rows[static_cast<std::size_t>(index.row())].values;
    return at >= 0 && at < values.size() ? values[at] : QVariant();
}

QHash<int, QByteArray> CardTableModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < _roleNames.size(); ++i) names.insert(Qt::UserRole + 1 + i, _roleNames[i]);
    return names;
}

void CardTableModel::_setRows(std::vector<TableRow> rows) {
    const int before = count();
    if (_rows.empty() && !rows.empty()) {
        // The first rows (or the first after an empty table) arrive at once.
        beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
        _rows = std::move(rows);
        endInsertRows();
        Q_EMIT countChanged();
        return;
    }

    // 1. Rows that are gone, from the back so the rows ahead keep their places.
    QSet<QString> kept;
    for (const TableRow& r : rows) kept.insert(r.key);
    for (int row = count() - 1; row >= 0; --row) {
        if (kept.contains(_rows[static_cast<std::size_t>(row)].key)) continue;
        beginRemoveRows({}, row, row);
        _rows.erase(_rows.begin() + row);
        endRemoveRows();
    }

    // 2. Walk the new order: keep, move up or insert each row, and take its values.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TableRow& next = rows[i];
        const int target = static_cast<int>(i);
        if (i < _rows.size() && _rows[i].key == next.key) {
            _update(target, next);
            continue;
        }
        const auto found = std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                                        [&](const TableRow& r) { return r.key == next.key; });
        if (found != _rows.end()) {
            const int from = static_cast<int>(found - _rows.begin());
            beginMoveRows({}, from, from, {}, target);
            TableRow moved = std::move(*found);
            _rows.erase(found);
            _rows.insert(_rows.begin() + target, std::move(moved));
            endMoveRows();
            _update(target, next);
        } else {
            beginInsertRows({}, target, target);
            _rows.insert(_rows.begin() + target, std::move(next));
            endInsertRows();
        }
    }

    // 3. What is left over: a key that was listed more often than it is now.
    if (_rows.size() > rows.size()) {
        beginRemoveRows({}, static_cast<int>(rows.size()), count() - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
    if (count() != before) Q_EMIT countChanged();
}

void CardTableModel::_update(int row, TableRow& next) {
    TableRow& current = _rows[static_cast<std::size_t>(row)];
    QList<int> changed;
    for (int i = 0; i < next.values.size(); ++i) {
        if (i < current.values.size() && current.values[i] == next.values[i]) continue;
        changed << Qt::UserRole + 1 + i;
    }
    if (changed.isEmpty()) return;
    current.values = std::move(next.values);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, changed);
}

// ---- PositionTableModel ----

template <>
PositionTableModel::CardTable(QObject* parent)
    : CardTableModel({"symbol",
                      "sideText",  // "Long 10x"
                      "sideTone", "size", "value", "pnl", "pnlTone",
                      "hasUsage",   // false without a position limit: no bar, no caption
                      "usageFill",  // 0..1
                      "barTone", "captionTone", "caption",
                      "alarm",   // red from 90 % of the limit: the tile's border
                      "overLimit",       // above the position limit: the tile's stronger look
                      "limitMarkText"},  // over it, or being cut; "" under it
                     parent) {}

template <>
std::span<const Position> PositionTableModel::itemsOf(const AccountView& view) {
    return view.positions;
}

template <>
TableRow PositionTableModel::rowOf(const AccountView& view, const Position& position, const L& texts, Timestamp now) {
    const bool isLong = position.side == PositionSide::long_;
    const Tone pnlTone = position.unrealisedPnl.isPositive()   ? Tone::positive
                         : position.unrealisedPnl.isNegative() ? Tone::negative
                                                               : Tone::ink;
    const std::optional<double> usage = positionUsage(view, position);
    const LegLimitMark mark = legLimitMarkOf(view, position, now);
    TableRow row{QString::fromStdString(legKey(position.symbol, position.positionIdx)), {}};
    row.values = {
        QString::fromStdString(position.symbol),
        (isLong ? texts.sideLong() : texts.sideShort()) + QStringLiteral(" ") + formatLeverage(position.leverage),
        QVariant::fromValue(isLong ? Tone::positive : Tone::negative),
        formatQty(position.size),
        formatMoney(view.valueOf(position)),
        formatSigned(position.unrealisedPnl),
        QVariant::fromValue(pnlTone),
        usage.has_value(),
        usage ? usageFill(*usage) : 0.0,
        QVariant::fromValue(usage ? usageTone(*usage, Tone::ink) : Tone::ink),
        QVariant::fromValue(usage ? usageTone(*usage, Tone::muted) : Tone::muted),
        usage ? usageCaption(texts, *usage, *view.limits.maxPositionValue) : QString(),
        usage && usageTone(*usage, Tone::ink) == Tone::negative,
        mark != LegLimitMark::under,
        legLimitMarkText(texts, mark),
    };
    return row;
}

// ---- OrderTableModel ----

template <>
OrderTableModel::CardTable(QObject* parent)
    : CardTableModel({"symbol",
                      "sideText",  // "Buy" or "Sell": a reduce-only buy closes a short, it opens no long
                      "sideTone", "overLimit", "overLimitTooltip", "reduceOnly", "reduceOnlyTooltip", "size",
                      "filledTooltip",  // "" while nothing is filled
                      "price", "value", "valueTone"},
                     parent) {}

template <>
std::span<const OpenOrder> OrderTableModel::itemsOf(const AccountView& view) {
    return view.openOrders;
}

template <>
TableRow OrderTableModel::rowOf(const AccountView& view, const OpenOrder& order, const L& texts, Timestamp) {
    // The side as the mapper read it: the one rule that also values the order.
    const bool buy = order.isBuy();
    const Decimal value = view.orderValueOf(order);
    const bool over = orderOverEntryLimit(view, order, value);
    TableRow row{QString::fromStdString(order.orderId), {}};
    row.values = {
        QString::fromStdString(order.symbol),
        buy ? texts.sideBuy() : texts.sideSell(),
        QVariant::fromValue(buy ? Tone::positive : Tone::negative),
        over,
        over ? orderOverLimitTooltip(texts, *view.limits.maxEntryValue) : QString(),
        order.reduceOnly,
        texts.reduceOnly() + QStringLiteral(" — ") + texts.reduceOnlyHint(),
        formatQty(order.qty),
        order.filled.isPositive() ? texts.orderFilled() + QStringLiteral(" ") + formatQty(order.filled) : QString(),
        orderPriceLabel(texts, order),
        orderValueLabel(value),
        QVariant::fromValue(over ? Tone::warning : Tone::ink),
    };
    return row;
}

// ---- EventTableModel ----

template <>
EventTableModel::CardTable(QObject* parent)
    : CardTableModel({"glyph",    // the icon's
                      "tone",     // the icon's colour
                      "tooltip",  // date and time
                      "time",
                      "date",    // "" on a row of today
                      "symbol",  // "" for an event of the whole account
                      "message",        // in the interface language
                      "storedMessage",  // the journal's Russian sentence
                      "textTone",       // ink, or the colour of a failed or unknown outcome
                      "marked"},        // the row is tinted in textTone's colour
                     parent) {}

// The newest first, as the view keeps them; the header counts all.
template <>
std::span<const EnforcementEvent> EventTableModel::itemsOf(const AccountView& view) {
    return std::span<const EnforcementEvent>(view.events).first(std::min<std::size_t>(kShownEvents, view.events.size()));
}

template <>
TableRow EventTableModel::rowOf(const AccountView&, const EnforcementEvent& event, const L& texts, Timestamp now) {
    const EventLook look = eventLookOf(event);
    const QString key = QString::number(event.at.time_since_epoch().count()) + QLatin1Char('|') +
                        QString::number(static_cast<int>(event.kind)) + QLatin1Char(event.success ? '+' : '-') +
                        QString::fromStdString(event.symbol) + QLatin1Char('|') +
                        QString::fromStdString(event.message);
    TableRow row{key, {}};
    row.values = {
        look.glyph,
        QVariant::fromValue(look.tone),
        formatDateTime(event.at),
        formatTime(event.at),
        eventDateOf(texts, event.at, now),
        QString::fromStdString(event.symbol),
        eventMessageOf(texts, event),
        QString::fromStdString(event.message),
        QVariant::fromValue(look.text),
        look.text != Tone::ink,
    };
    return row;
}

}  // namespace veltrane::ui
