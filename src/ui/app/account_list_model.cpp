/*
 * Mirrors a list of account views as a Qt list model for QML. apply reconciles the rows with a new
 * list by account id through remove, move, insert and dataChanged steps, so views keep their
 * delegates and selection instead of being reset. data and roleNames expose each view's fields
 * under named roles. countChanged and listChanged tell bindings that the row count or any row
 * changed.
 */
#include "ui/app/account_list_model.h"

#include <algorithm>

#include "ui/format/formatters.h"

namespace veltrane::ui {

namespace {

// The switch names each enumerator; the trailing return covers a value outside them.
const char* connectionName(ConnectionState s) {
    switch (s) {
        case ConnectionState::disconnected: return "disconnected";
        case ConnectionState::connecting: return "connecting";
        case ConnectionState::connected: return "connected";
        case ConnectionState::error: return "error";
    }
    return "disconnected";
}

}  // namespace

AccountListModel::AccountListModel(QObject* parent) : QAbstractListModel(parent) {}

void AccountListModel::apply(const std::shared_ptr<const std::vector<AccountView>>& views) {
    // A null list counts as empty, so every row is removed.
    static const std::vector<AccountView> none;
    apply(views ? *views : none);
}

void AccountListModel::apply(const std::vector<AccountView>& views) {
    const int before = count();
    bool changed = false;

    // 1. Accounts that are gone, from the back so the rows ahead keep their places.
    for (int row = count() - 1; row >= 0; --row) {
        const auto& id = _rows[static_cast<std::size_t>(row)].id;
        // Membership is a linear scan of the new list per row; each removal gets its own begin/end
        // pair so attached views stay in step.
        const bool kept = std::any_of(views.begin(), views.end(), [&](const AccountView& v) { return v.id == id; });
        if (kept) continue;
        beginRemoveRows({}, row, row);
        _rows.erase(_rows.begin() + row);
        endRemoveRows();
        changed = true;
    }

    // 2. Walk the new order: keep, move up, or insert each account; then refresh what changed.
    for (std::size_t i = 0; i < views.size(); ++i) {
        const AccountView& next = views[i];
        const int target = static_cast<int>(i);
        // After step 1 every row's id is in `views`, and rows before `i` already match `views` in
        // order, so only rows from `i` on need searching.
        if (i < _rows.size() && _rows[i].id == next.id) {
            if (!(_rows[i] == next)) {
                _rows[i] = next;
                const QModelIndex at = index(target);
                Q_EMIT dataChanged(at, at);
                changed = true;
            }
            continue;
        }
        // Example: rows [A,B,C] and views [C,A]; step 1 removes B, giving [A,C]; at i=0 C is found
        // at row 1 and moved to 0, giving [C,A]; at i=1 A already matches.
        auto found = std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                                  [&](const AccountView& v) { return v.id == next.id; });
        if (found != _rows.end()) {
            const int from = static_cast<int>(found - _rows.begin());
            // `found` lies past `i` (a match at `i` was handled above), so the move is always
            // upward, and Qt takes `target` itself as the destination; a downward move would need
            // target+1.
            beginMoveRows({}, from, from, {}, target);
            AccountView moved = std::move(*found);
            _rows.erase(found);
            _rows.insert(_rows.begin() + target, std::move(moved));
            endMoveRows();
            changed = true;
            // A moved row may also carry new data, which is refreshed after the move so the two
            // notifications stay separate.
            if (!(_rows[i] == next)) {
                _rows[i] = next;
                const QModelIndex at = index(target);
                Q_EMIT dataChanged(at, at);
                changed = true;
            }
        } else {
            // An id not among the remaining rows is new and goes straight into its place.
            beginInsertRows({}, target, target);
            _rows.insert(_rows.begin() + target, next);
            endInsertRows();
            changed = true;
        }
    }
    // countChanged only when the row count differs, while listChanged follows any removal, move,
    // insertion or content change.
    if (count() != before) Q_EMIT countChanged();
    if (changed) Q_EMIT listChanged();
}

const AccountView* AccountListModel::viewAt(int row) const {
    // Out-of-range rows give nullptr, which data() turns into an empty QVariant.
    if (row < 0 || row >= count()) return nullptr;
    return &_rows[static_cast<std::size_t>(row)];
}

int AccountListModel::indexOf(const QString& accountId) const {
    const std::string id = accountId.toStdString();
    for (int row = 0; row < count(); ++row) {
        if (_rows[static_cast<std::size_t>(row)].id == id) return row;
    }
    // -1 when no row has that id; the search is linear.
    return -1;
}

// A flat list: a valid parent has no child rows.
int AccountListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AccountListModel::data(const QModelIndex& index, int role) const {
    const AccountView* v = index.isValid() ? viewAt(index.row()) : nullptr;
    if (!v) return {};
    switch (role) {
        case IdRole: return QString::fromStdString(v->id);
        // Qt::DisplayRole falls through to the same display label, for views that use the default
        // role.
        case Qt::DisplayRole:
        case DisplayLabelRole: return displayLabel(QString::fromStdString(v->label));
        case LabelRole: return QString::fromStdString(v->label);
        case ExchangeRole: return QString::fromStdString(v->exchange);
        case IsDemoRole: return v->isDemo;
        case HasCredentialsRole: return v->hasCredentials;
        case ConnectionRole: return QString::fromLatin1(connectionName(v->connection));
        case IsProtectingRole: return v->isProtecting();
        // A missing equity or error becomes an empty string rather than an invalid QVariant.
        case EquityRole: return v->equity ? formatMoney(*v->equity) : QString();
        case PositionCountRole: return static_cast<int>(v->positions.size());
        case OrderCountRole: return static_cast<int>(v->openOrders.size());
        case EventCountRole: return static_cast<int>(v->events.size());
        case LastErrorRole: return v->lastError ? QString::fromStdString(*v->lastError) : QString();
        default: return {};
    }
}

QHash<int, QByteArray> AccountListModel::roleNames() const {
    // Overriding replaces Qt's default role names, so QML reads the label through these names
    // only, for example "displayLabel" rather than "display".
    return {
        {IdRole, "accountId"},
        {LabelRole, "label"},
        {DisplayLabelRole, "displayLabel"},
        {ExchangeRole, "exchange"},
        {IsDemoRole, "isDemo"},
        {HasCredentialsRole, "hasCredentials"},
        {ConnectionRole, "connection"},
        {IsProtectingRole, "isProtecting"},
        {EquityRole, "equity"},
        {PositionCountRole, "positionCount"},
        {OrderCountRole, "orderCount"},
        {EventCountRole, "eventCount"},
        {LastErrorRole, "lastError"},
    };
}

}  // namespace veltrane::ui
