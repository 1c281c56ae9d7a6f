/*
 * Keeps the workspace's selected account and shown section, and turns the sidebar's account
 * actions into detached registry commands. `attach` ties the list's membership and order signals
 * to `_refreshSelected`. That function re-resolves what is shown (`_selected`) from what the user
 * picked (`_selectedId`), falling back to the first account. Adding and removing run as coroutines
 * that outlive the call. They read `_commands` before suspending and check a QPointer to this
 * model before touching its state afterwards. The free functions hold the stateless rules for
 * labels, ordering, renames and compact width.
 */
#include "ui/screens/workspace/workspace_model.h"

#include <algorithm>
#include <set>

#include "async/async_util.h"
#include "runtime/account_commands.h"
#include "ui/models/account_list_model.h"

namespace veltrane::ui {

// The comparison is strict: a width of exactly 900 is not compact, while 899.5 is.
bool isCompactWidth(double width) { return width < kCompactBelow; }

// Examples: Settings shown and Settings requested gives Accounts. Accounts shown and Settings
// requested gives Settings. Accounts requested while shown stays Accounts.
WorkspaceSection::Value toggledSection(WorkspaceSection::Value shown, WorkspaceSection::Value requested) {
    return shown == requested ? WorkspaceSection::Accounts : requested;
}

std::string nextLabel(const std::vector<std::string>& labels) {
    // Only membership matters, so duplicate labels in the input make no difference.
    const std::set<std::string> taken(labels.begin(), labels.end());
    const std::string base = kNewAccountExchange;
    if (!taken.contains(base)) return base;
    // Gaps are filled first: with the base and base + " 3" taken, n = 2 is free and returned. The
    // loop ends because only finitely many labels can be taken.
    for (int n = 2;; ++n) {
        std::string candidate = base + " " + std::to_string(n);
        if (!taken.contains(candidate)) return candidate;
    }
}

std::optional<std::string> resolveSelected(const std::vector<std::string>& ids,
                                           const std::optional<std::string>& selectedId) {
    if (ids.empty()) return std::nullopt;
    // A pick that is no longer listed is ignored here, but it stays in `_selectedId` and is shown
    // again if its id reappears at a later refresh.
    if (selectedId && std::find(ids.begin(), ids.end(), *selectedId) != ids.end()) return selectedId;
    return ids.front();
}

std::vector<std::string> reorderedIds(std::vector<std::string> ids, int from, int to) {
    const int n = static_cast<int>(ids.size());
    if (from < 0 || from >= n || to < 0 || to >= n) return ids;
    // `to` is the index in the final list. For example, ["a","b","c"] moved from 0 to 2 becomes
    // ["b","c"] after the erase, then ["b","c","a"].
    std::string moved = ids[static_cast<std::size_t>(from)];
    ids.erase(ids.begin() + from);
    ids.insert(ids.begin() + to, std::move(moved));
    return ids;
}

std::optional<std::string> renameResult(const std::string& currentLabel, const QString& typed) {
    const std::string trimmed = typed.trimmed().toStdString();
    // Example: typing "  Main  " for an account labelled "Main" trims to "Main" and changes
    // nothing. Inner spaces are kept.
    if (trimmed.empty() || trimmed == currentLabel) return std::nullopt;
    return trimmed;
}

bool canSaveLabel(const QString& typed) { return !typed.trimmed().isEmpty(); }

WorkspaceModel::WorkspaceModel(QObject* parent) : QObject(parent) {}

void WorkspaceModel::attach(AccountListModel* accounts, AccountCommands* commands) {
    _accounts = accounts;
    _commands = commands;
    if (_accounts) {
        // Any change of the list's membership or order may change the account shown.
        for (auto signal : {&AccountListModel::rowsInserted, &AccountListModel::rowsRemoved}) {
            connect(_accounts, signal, this, &WorkspaceModel::_refreshSelected);
        }
        connect(_accounts, &AccountListModel::rowsMoved, this, &WorkspaceModel::_refreshSelected);
        connect(_accounts, &AccountListModel::modelReset, this, &WorkspaceModel::_refreshSelected);
    }
    // Resolves once immediately, so a selection exists before the list sends any signal.
    _refreshSelected();
}

std::vector<std::string> WorkspaceModel::_ids() const {
    std::vector<std::string> out;
    if (!_accounts) return out;
    for (int row = 0; row < _accounts->count(); ++row) out.push_back(_accounts->viewAt(row)->id);
    return out;
}

std::vector<std::string> WorkspaceModel::_labels() const {
    std::vector<std::string> out;
    if (!_accounts) return out;
    for (int row = 0; row < _accounts->count(); ++row) out.push_back(_accounts->viewAt(row)->label);
    return out;
}

void WorkspaceModel::_refreshSelected() {
    auto next = resolveSelected(_ids(), _selectedId);
    // Emits only when the shown id actually changes, so list signals that keep the same account
    // shown cause no rebinding.
    if (next == _selected) return;
    _selected = std::move(next);
    Q_EMIT selectedChanged();
}

AccountCardModel* WorkspaceModel::selectedCard() const {
    if (!_accounts || !_selected) return nullptr;
    // The listener is cast with qobject_cast, so a listener of another type gives null rather than
    // a wrong pointer.
    return qobject_cast<AccountCardModel*>(_accounts->listenerOf(QString::fromStdString(*_selected)));
}

AccountCardModel* WorkspaceModel::cardOf(const QString& accountId) const {
    if (!_accounts) return nullptr;
    return qobject_cast<AccountCardModel*>(_accounts->listenerOf(accountId));
}

void WorkspaceModel::setSection(WorkspaceSection::Value section) {
    if (section == _section) return;
    _section = section;
    Q_EMIT sectionChanged();
}

void WorkspaceModel::toggleSection(WorkspaceSection::Value section) { setSection(toggledSection(_section, section)); }

void WorkspaceModel::select(const QString& accountId) {
    // The pick is stored even for an id not listed. `_refreshSelected` then shows the first
    // account until that id appears.
    _selectedId = accountId.toStdString();
    _refreshSelected();
    setSection(WorkspaceSection::Accounts);
}

void WorkspaceModel::addAccount() {
    if (!_commands) return;
    // The free label is computed from the current list before the registry runs.
    async::startDetached(_add(nextLabel(_labels())), "add account");
}

QCoro::Task<void> WorkspaceModel::_add(std::string label) {
    // After the await this model may be gone. The QPointer detects that, and `_commands` is read
    // while this is still known to be alive.
    QPointer<WorkspaceModel> self(this);
    AccountCommands* commands = _commands;
    const std::string id = co_await commands->addAccount(kNewAccountExchange, std::move(label));
    // The window may have closed while the registry worked.
    if (!self) co_return;
    // The new account becomes the pick, so it is shown once the list contains it, or at once if
    // the list already does.
    self->_selectedId = id;
    self->_refreshSelected();
    self->setSection(WorkspaceSection::Accounts);
}

void WorkspaceModel::renameAccount(const QString& accountId, const QString& typed) {
    if (!_commands || !_accounts) return;
    const AccountView* view = _accounts->viewOf(accountId);
    if (!view) return;
    auto label = renameResult(view->label, typed);
    if (!label) return;
    // The trimmed label is sent. The selection is unaffected, since the id stays the same.
    async::startDetached(_commands->renameAccount(accountId.toStdString(), *label), "rename account");
}

void WorkspaceModel::removeAccount(const QString& accountId) {
    if (!_commands) return;
    async::startDetached(_remove(accountId.toStdString()), "remove account");
}

QCoro::Task<void> WorkspaceModel::_remove(std::string id) {
    QPointer<WorkspaceModel> self(this);
    AccountCommands* commands = _commands;
    co_await commands->removeAccount(id);
    if (!self) co_return;
    // Only a removed pick is cleared. If another account was removed, the list's row signals
    // already re-resolve the selection.
    if (self->_selectedId == id) {
        self->_selectedId.reset();
        self->_refreshSelected();
    }
}

void WorkspaceModel::reorder(int from, int to) {
    if (!_commands || from == to) return;
    const std::vector<std::string> ids = _ids();
    // Out-of-range indices are rejected here, so no reorder command is sent for a list that
    // `reorderedIds` would return unchanged.
    if (from < 0 || to < 0 || from >= static_cast<int>(ids.size()) || to >= static_cast<int>(ids.size())) return;
    async::startDetached(_commands->reorderAccounts(reorderedIds(ids, from, to)), "reorder accounts");
}

bool WorkspaceModel::mayRemove(const QString& accountId) const {
    const AccountView* view = _accounts ? _accounts->viewOf(accountId) : nullptr;
    // An unknown id, or no list attached, gives false.
    return view && day::mayRemoveAccount(view->day, _accounts->protectionContext().now);
}

QString WorkspaceModel::labelOf(const QString& accountId) const {
    const AccountView* view = _accounts ? _accounts->viewOf(accountId) : nullptr;
    return view ? QString::fromStdString(view->label) : QString();
}

}  // namespace veltrane::ui
