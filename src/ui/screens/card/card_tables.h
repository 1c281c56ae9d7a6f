#pragma once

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

// The open positions: one row per leg (symbol and position index), with its usage of the position
// limit when one is set.
class PositionTableModel : public CardTableModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        SymbolRole = Qt::UserRole + 1,
        SideTextRole,  // "Long 10x"
        SideToneRole,  // Tone
        SizeRole,
        ValueRole,
        PnlRole,
        PnlToneRole,
        HasUsageRole,  // false without a position limit: no bar, no caption
        UsageFillRole,  // 0..1
        BarToneRole,
        CaptionToneRole,
        CaptionRole,
        AlarmRole,  // red from 90 % of the limit: the tile's border
    };
    Q_ENUM(Role)

    explicit PositionTableModel(QObject* parent = nullptr);
    // The rows of `view`'s positions in `texts`' language; none without a view.
    void show(const AccountView* view, const L& texts);
    static TableRow rowOf(const AccountView& view, const Position& position, const L& texts);
};

// The open orders: one row per order id.
class OrderTableModel : public CardTableModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        SymbolRole = Qt::UserRole + 1,
        SideTextRole,  // "Long" for a buy, "Short" for a sell
        SideToneRole,
        OverLimitRole,
        OverLimitTooltipRole,
        ReduceOnlyRole,
        ReduceOnlyTooltipRole,
        SizeRole,
        FilledTooltipRole,  // "" while nothing is filled
        PriceRole,
        ValueRole,
        ValueToneRole,
    };
    Q_ENUM(Role)

    explicit OrderTableModel(QObject* parent = nullptr);
    void show(const AccountView* view, const L& texts);
    static TableRow rowOf(const AccountView& view, const OpenOrder& order, const L& texts);
};

// What protection did: the newest kShownEvents events, newest first; an event is identified by
// everything it holds.
class EventTableModel : public CardTableModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        GlyphRole = Qt::UserRole + 1,  // the icon's glyph
        ToneRole,
        TooltipRole,  // date and time
        TimeRole,
        SymbolRole,  // "" for an event of the whole account
        MessageRole,
    };
    Q_ENUM(Role)

    explicit EventTableModel(QObject* parent = nullptr);
    void show(const AccountView* view, const L& texts);
    static TableRow rowOf(const EnforcementEvent& event, const L& texts);
};

}  // namespace veltrane::ui
