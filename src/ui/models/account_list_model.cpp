/*
 * Keeps a QML list model in step with successive account lists. apply first removes rows whose id
 * is gone, then walks the new order, moving, inserting or updating rows, so views get row signals
 * rather than a reset. Each row is heap-held so its view keeps one address; a listener made lazily
 * by listenerAt reads that row directly and is told through takeView of each later change, or of
 * removal with a null view. After every apply, on setClock and on each timer timeout,
 * _scheduleStaleness arms a single-shot timer for the earliest nextStateChange among the rows, and
 * its timeout emits protectionContextChanged.
 */
#include "ui/models/account_list_model.h"

#include <algorithm>
#include <chrono>

#include "ui/format/formatters.h"

namespace veltrane::ui {

namespace {

// Gives the fixed string ConnectionRole exposes; a value outside the four listed cases falls
// through the switch and also reads as "disconnected".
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

AccountListModel::AccountListModel(QObject* parent)
    : QAbstractListModel(parent),
      _now([] { return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()); }) {
    // Single-shot because each wait is worked out afresh: the timeout runs clockMoved, which
    // schedules the next one.
    _staleTimer.setSingleShot(true);
    connect(&_staleTimer, &QTimer::timeout, this, &AccountListModel::clockMoved);
}

void AccountListModel::setClock(std::function<Timestamp()> now) {
    _now = std::move(now);
    // A new clock can move every row's next change, so the context is announced and the timer
    // rearmed at once.
    clockMoved();
}

void AccountListModel::setVersionUnsupported(bool unsupported) {
    // An unchanged flag emits nothing.
    if (unsupported == _versionUnsupported) return;
    _versionUnsupported = unsupported;
    Q_EMIT protectionContextChanged();
}

void AccountListModel::clockMoved() {
    Q_EMIT protectionContextChanged();
    _scheduleStaleness();
}

void AccountListModel::_scheduleStaleness() {
    const Timestamp now = _now();
    std::optional<Timestamp> next;
    for (const auto& r : _rows) {
        // nextStateChange only returns moments strictly after now, so a row already stale and not
        // restricted adds nothing here.
        const std::optional<Timestamp> at = nextStateChange(r->view, now);
        if (at && (!next || *at < *next)) next = at;
    }
    if (!next) {
        _staleTimer.stop();
        return;
    }
    // A millisecond late rather than early: at the moment itself the data is stale.
    const long long due = std::chrono::duration_cast<std::chrono::milliseconds>(*next - now).count() + 1;
    // Example: the nearest change is 2500 ms ahead, so due is 2501. A gap under a millisecond
    // truncates to 0 and becomes 1. The one-day cap keeps the value within int; a later moment is
    // reached because the timeout reschedules.
    _staleTimer.start(static_cast<int>(std::clamp<long long>(due, 1, 24LL * 3600 * 1000)));
}

// The listeners go before the rows they read.
AccountListModel::~AccountListModel() {
    // Deleting a child QObject detaches it from its parent, so the parent's own cleanup does not
    // delete it again.
    for (const auto& r : _rows) delete r->listener;
}

void AccountListModel::apply(const std::shared_ptr<const std::vector<AccountView>>& views) {
    // A null list is taken as empty, so every row is removed.
    static const std::vector<AccountView> none;
    apply(views ? *views : none);
}

void AccountListModel::apply(const std::vector<AccountView>& views) {
    const int before = count();
    bool changed = false;

    // 1. Accounts that are gone, from the back so the rows ahead keep their places.
    for (int row = count() - 1; row >= 0; --row) {
        const auto& id = _rows[static_cast<std::size_t>(row)]->view.id;
        const bool kept = std::any_of(views.begin(), views.end(), [&](const AccountView& v) { return v.id == id; });
        if (kept) continue;
        beginRemoveRows({}, row, row);
        // Holding the row in `gone` keeps its view alive past erase, so the listener can still be
        // handed it as `before`.
        std::unique_ptr<Row> gone = std::move(_rows[static_cast<std::size_t>(row)]);
        _rows.erase(_rows.begin() + row);
        endRemoveRows();
        // Told after the removal, so that whoever shows it has moved on to another account first.
        if (gone->listener) {
            gone->listener->takeView(nullptr, &gone->view);
            // Deferred, so the listener can finish handling the null view before it is destroyed.
            gone->listener->deleteLater();
        }
        changed = true;
    }

    // 2. Walk the new order: keep, move up, or insert each account; then refresh what changed.
    for (std::size_t i = 0; i < views.size(); ++i) {
        const AccountView& next = views[i];
        const int target = static_cast<int>(i);
        // The row is already in place: only its contents may differ.
        if (i < _rows.size() && _rows[i]->view.id == next.id) {
            if (_update(target, next)) changed = true;
            continue;
        }
        // The search starts at i because every row before i is already placed.
        auto found = std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                                  [&](const std::unique_ptr<Row>& r) { return r->view.id == next.id; });
        if (found != _rows.end()) {
            const int from = static_cast<int>(found - _rows.begin());
            // Rows only move up here (from > target), so target is the destination Qt expects.
            // Example: rows A,B,C and views C,A,B: at i=0, C is found at 2 and moved to 0, giving
            // C,A,B; i=1 and i=2 then match in place.
            beginMoveRows({}, from, from, {}, target);
            std::unique_ptr<Row> moved = std::move(*found);
            _rows.erase(found);
            _rows.insert(_rows.begin() + target, std::move(moved));
            endMoveRows();
            changed = true;
            // Its result is not needed: the move already set changed.
            _update(target, next);
        } else {
            beginInsertRows({}, target, target);
            // A new row has no listener until listenerAt asks for one.
            _rows.insert(_rows.begin() + target, std::make_unique<Row>(Row{next}));
            endInsertRows();
            changed = true;
        }
    }
    // Only a net change counts: one removal and one insertion in the same apply emit no
    // countChanged.
    if (count() != before) Q_EMIT countChanged();
    if (changed) Q_EMIT listChanged();
    // Rearmed even when nothing changed, since time has passed since the last schedule.
    _scheduleStaleness();
}

bool AccountListModel::_update(int row, const AccountView& next) {
    Row& r = *_rows[static_cast<std::size_t>(row)];
    // Equal views emit nothing, which is what keeps a repeated poll silent.
    if (r.view == next) return false;
    if (r.listener) {
        // The previous view is moved aside, not copied, for the listener to compare against.
        AccountView previous = std::move(r.view);
        r.view = next;
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at);
        // `view` is the row itself, valid until its next change; `previous` is a local and dies
        // when this returns.
        r.listener->takeView(&r.view, &previous);
    } else {
        r.view = next;
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at);
    }
    return true;
}

const AccountView* AccountListModel::viewAt(int row) const {
    if (row < 0 || row >= count()) return nullptr;
    // The address survives moves because rows are held by pointer, and lasts until the row is
    // removed.
    return &_rows[static_cast<std::size_t>(row)]->view;
}

std::vector<const AccountView*> AccountListModel::views() const {
    std::vector<const AccountView*> out;
    out.reserve(_rows.size());
    for (const auto& r : _rows) out.push_back(&r->view);
    return out;
}

int AccountListModel::indexOf(const QString& accountId) const {
    const std::string id = accountId.toStdString();
    for (int row = 0; row < count(); ++row) {
        if (_rows[static_cast<std::size_t>(row)]->view.id == id) return row;
    }
    return -1;
}

AccountListener* AccountListModel::listenerAt(int row) {
    // Listeners are made only on request, so rows never opened cost nothing.
    if (row < 0 || row >= count() || !_makeListener) return nullptr;
    Row& r = *_rows[static_cast<std::size_t>(row)];
    if (!r.listener) {
        std::unique_ptr<AccountListener> made = _makeListener(r.view);
        // A factory that returns null leaves the row without a listener; the next call tries
        // again.
        if (!made) return nullptr;
        // The model becomes the owner through parenting; the destructor and removal delete it.
        made->setParent(this);
        r.listener = made.release();
        // The first call carries no previous view.
        r.listener->takeView(&r.view, nullptr);
    }
    return r.listener;
}

// A flat list: no index has children.
int AccountListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant AccountListModel::data(const QModelIndex& index, int role) const {
    const AccountView* v = index.isValid() ? viewAt(index.row()) : nullptr;
    if (!v) return {};
    switch (role) {
        case IdRole: return QString::fromStdString(v->id);
        // The plain display text and the displayLabel role share one value.
        case Qt::DisplayRole:
        case DisplayLabelRole: return displayLabel(QString::fromStdString(v->label));
        case LabelRole: return QString::fromStdString(v->label);
        case ExchangeRole: return QString::fromStdString(v->exchange);
        case IsDemoRole: return v->isDemo;
        case HasCredentialsRole: return v->hasCredentials;
        case ConnectionRole: return QString::fromLatin1(connectionName(v->connection));
        case IsProtectingRole: return v->isProtecting();
        case EquityRole: return v->equity ? formatMoney(*v->equity) : QString();
        case PositionCountRole: return static_cast<int>(v->positions.size());
        case OrderCountRole: return static_cast<int>(v->openOrders.size());
        case EventCountRole: return static_cast<int>(v->events.size());
        case LastErrorRole: return v->lastError ? QString::fromStdString(*v->lastError) : QString();
        default: return {};
    }
}

QHash<int, QByteArray> AccountListModel::roleNames() const {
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
