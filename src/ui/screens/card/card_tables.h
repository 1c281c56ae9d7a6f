#pragma once

#include <span>
#include <vector>

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app_state/account_view.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

// One row of a card table: what identifies it from one account view to the next, and its values
// in the order of the model's roles.
struct TableRow {
    QString key;
    QList<QVariant> values;
};

// A table of the account card as a list model whose rows are brought to each new account view in
// place. Rows are matched by their key: rows that are gone are removed, new ones inserted, rows
// that changed place moved, and a row whose values differ gets one dataChanged naming the roles
// that changed. The same rows again emit nothing, so a poll that changes nothing in a table makes
// no delegate re-read anything and nothing repaints.
class CardTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return static_cast<int>(_rows.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

protected:
    // `roleNames`: the names of the roles Qt::UserRole + 1 on, in the order of a row's values.
    CardTableModel(QList<QByteArray> roleNames, QObject* parent);
    // Brings the rows to `rows`, in their order.
    void _setRows(std::vector<TableRow> rows);

private:
    // Takes `next`'s values into row `row` (same key); dataChanged for the roles that differ.
    void _update(int row, TableRow& next);

    QList<QByteArray> _roleNames;
    std::vector<TableRow> _rows;
};

// A card table listing one kind of the account's records (`Item`), one row each; the three tables
// differ only in which records they take and how a record reads as a row.
template <class Item>
class CardTable final : public CardTableModel {
public:
    explicit CardTable(QObject* parent = nullptr);

    // The rows of `view`'s records in `texts`' language as of `now`; none without a view.
    void show(const AccountView* view, const L& texts, Timestamp now) {
        std::vector<TableRow> rows;
        if (view) {
            const std::span<const Item> items = itemsOf(*view);
            rows.reserve(items.size());
            for (const Item& item : items) rows.push_back(rowOf(*view, item, texts, now));
        }
        _setRows(std::move(rows));
    }
    // The records the table lists, in order.
    static std::span<const Item> itemsOf(const AccountView& view);
    // One record as a row: its key and its values in the order of the roles.
    static TableRow rowOf(const AccountView& view, const Item& item, const L& texts, Timestamp now);
};

// The three tables; each one's roles are named in its constructor (card_tables.cpp).
// The open positions: one row per leg (symbol and position index), with its usage of the position
// limit when one is set.
using PositionTableModel = CardTable<Position>;
// The open orders: one row per order id.
using OrderTableModel = CardTable<OpenOrder>;
// What protection did, read as a journal: the newest kShownEvents events, newest first; failed and
// unknown outcomes coloured as such, the date on rows not from `now`'s day, the message in the
// interface language and the stored Russian sentence as its tooltip. An event is identified by
// everything it holds.
using EventTableModel = CardTable<EnforcementEvent>;

template <> PositionTableModel::CardTable(QObject* parent);
template <> std::span<const Position> PositionTableModel::itemsOf(const AccountView& view);
template <> TableRow PositionTableModel::rowOf(const AccountView& view, const Position& position, const L& texts, Timestamp now);
template <> OrderTableModel::CardTable(QObject* parent);
template <> std::span<const OpenOrder> OrderTableModel::itemsOf(const AccountView& view);
template <> TableRow OrderTableModel::rowOf(const AccountView& view, const OpenOrder& order, const L& texts, Timestamp now);
template <> EventTableModel::CardTable(QObject* parent);
template <> std::span<const EnforcementEvent> EventTableModel::itemsOf(const AccountView& view);
template <> TableRow EventTableModel::rowOf(const AccountView& view, const EnforcementEvent& event, const L& texts, Timestamp now);

}  // namespace veltrane::ui
