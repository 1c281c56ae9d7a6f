/*
 * Keeps the ordered list of account runtimes. It loads the stored account records, builds one
 * runtime per distinct id and starts them all, and rebuilds a shared, immutable vector of views
 * when a runtime reports a change. While the start-up batch is open, changes only mark the list
 * stale and owed; a timer or the last batch member then does one publish and, if owed, one write.
 * User edits change a runtime, clear the keep-stored-text flag, publish and write the whole list
 * back to settings. An identity index counts the cards that know each exchange account, so that
 * one card guards it.
 */
#include "runtime/accounts_notifier.h"

#include "domain/messages/key_messages.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <QLoggingCategory>

#include "async/async_util.h"
#include "domain/messages/message_catalogue.h"
#include "domain/models/stored_json.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcAccounts, "veltrane.accounts")

namespace {

// The journal's message for stored limits that are not numbers: each stored text under its key.
Message unreadableLimitsMessage(const std::vector<UnreadableLimit>& limits) {
    Message m{std::string(msg::limitsUnreadable)};
    for (const auto& l : limits) m.withText(l.key, l.value);
    return m;
}

}  // namespace

AccountsNotifier::AccountsNotifier(Services services, QObject* parent) : QObject(parent), _s(std::move(services)) {
    _journal = std::make_unique<EventJournal>(*_s.log, *_s.config);
    _streaks = std::make_unique<StreakTracker>(*_s.settings, *_s.clock);

    // While building, runtime reports only update the identity index; the first snapshot is taken
    // once, after every runtime exists.
    _building = true;
    for (const AccountRecord& record : _loadRecords()) {
        if (_runtimes.count(record.id)) continue;  // a repeated id: the first one stands
        _createRuntime(record);
    }
    _building = false;
    _state = std::make_shared<const std::vector<AccountView>>(_views());
    _batchTimer = _s.clock->createTimer();
    _batchTimer->setCallback([this] { _flushBatch(); });
    // Counted whole before the first start: a start that ends at once must not close the batch.
    _batchPending = _order.size() + 1;
    async::startDetached(restoreHistory(), "restore journal history");
    // Loops over a copy, so changes to _order made while the detached starts run do not disturb
    // the loop.
    const std::vector<std::string> order = _order;
    for (const auto& id : order) async::startDetached(_startInBatch(id), "start account " + id);
    _endBatchMember();
}

// Each id counts as one batch member, even if its runtime is gone. If the notifier died during the
// start, the count is left alone.
QCoro::Task<void> AccountsNotifier::_startInBatch(std::string id) {
    auto alive = _alive;
    if (AccountRuntime* runtime = _runtime(id)) {
        auto starting = runtime->start();
        co_await std::move(starting);
    }
    if (!*alive) co_return;
    _endBatchMember();
}

void AccountsNotifier::_endBatchMember() {
    // Once the batch is closed (count 0) this does nothing. Otherwise only the call that takes the
    // count from 1 to 0 stops the timer and flushes.
    if (_batchPending == 0 || --_batchPending > 0) return;
    _batchTimer->stop();
    _flushBatch();
}

void AccountsNotifier::_flushBatch() {
    // Publishes only if a change came in during the batch. The write is done at most once, and not
    // while the unreadable stored text is kept.
    if (_owed) _publish();
    if (std::exchange(_persistOwed, false) && !_keepStoredText) async::startDetached(_persist(), "persist accounts");
}

AccountViews AccountsNotifier::accounts() const {
    // Reading is not a change: the list is only brought up to what the runtimes already hold.
    const_cast<AccountsNotifier*>(this)->_refresh();
    return _state;
}

void AccountsNotifier::_refresh() {
    // Rebuilds only when a batched change left the list stale; after disposal the last snapshot
    // stands.
    if (!_stale || _disposed) return;
    _stale = false;
    _state = std::make_shared<const std::vector<AccountView>>(_views());
}

AccountsNotifier::~AccountsNotifier() {
    // Cleared first, so coroutines still waiting stop after their next await instead of touching a
    // half-destroyed notifier.
    _disposed = true;
    *_alive = false;
    for (auto& [id, runtime] : _runtimes) async::startDetached(runtime->dispose(), "dispose account " + id);
    _runtimes.clear();
    _order.clear();
}

std::vector<AccountRecord> AccountsNotifier::_loadRecords() {
    std::vector<AccountRecord> records;
    const auto text = _s.settings->getString(kAccountsKey);
    if (!text || text->empty()) return records;
    // A number too large for the JSON library costs only its own value, never the whole list.
    const auto json = parseStoredJson(*text);
    // Keeping the stored text stops a later flush from overwriting an unreadable list with an
    // empty one.
    if (json.is_discarded() || !json.is_array()) {
        qCWarning(lcAccounts) << "stored account list is not a JSON array; starting without accounts";
        _keepStoredText = true;
        return records;
    }
    for (const auto& element : json) {
        if (!element.is_object()) continue;
        try {
            records.push_back(AccountRecord::fromJson(element));
        } catch (const std::exception& e) {
            // Only this record is left out, and the stored text stays as it is until the user
            // changes the account list.
            qCWarning(lcAccounts) << "unreadable account record skipped:" << e.what();
            _keepStoredText = true;
        }
    }
    return records;
}

AccountRuntime& AccountsNotifier::_createRuntime(const AccountRecord& r) {
    // The last known identity and day per id let _onRuntimeChanged tell which reports need the
    // list written.
    _identities[r.id] = r.accountIdentity;
    _days[r.id] = r.day;
    AccountRuntime::Services services{_s.clientFactory, _s.config, _s.engine, _journal.get(), _s.secure, _s.clock};
    // Each runtime asks with its own id, so _guardOf can leave the asking card out.
    services.guardedElsewhere = [this, id = r.id](const std::string& identity) { return _guardOf(id, identity); };
    AccountRuntime::Meta meta{r.id, r.exchange, r.label, r.isDemo, r.hasCredentials, r.limits, r.accountIdentity};
    meta.site = r.site;
    meta.day = r.day;
    if (!r.unreadableLimits.empty()) {
        meta.limitsError = unreadableLimitsMessage(r.unreadableLimits);
        // Keeps the message for the journal and the limits JSON to write back unchanged. This is
        // the stored text if there was one, else the parsed limits' JSON.
        _unreadableLimits[r.id] = {*meta.limitsError, r.storedLimits.value_or(r.limits.toJson())};
    }
    auto runtime = std::make_unique<AccountRuntime>(meta, services,
                                                    [this](const AccountView& v) { _onRuntimeChanged(v); });
    AccountRuntime& ref = *runtime;
    _runtimes.emplace(r.id, std::move(runtime));
    _identityIndex.set(r.id, ref.view().accountIdentity);
    _order.push_back(r.id);
    return ref;
}

// Maps id to identity and counts the cards per identity. With A and B on X the count is 2; set(A,
// Y) makes X 1 and Y 1. An unchanged identity returns early. A count that falls to 0 is erased. A
// missing or empty identity leaves the id unmapped.
void AccountsNotifier::IdentityIndex::set(const std::string& id, const std::optional<std::string>& identity) {
    auto known = _of.find(id);
    if (known != _of.end()) {
        if (identity && *identity == known->second) return;
        if (auto count = _cards.find(known->second); count != _cards.end() && --count->second == 0) _cards.erase(count);
        _of.erase(known);
    }
    if (!identity || identity->empty()) return;
    _of.emplace(id, *identity);
    ++_cards[*identity];
}

// The cards on the identity, less the asking one if it is mapped to it. X counted 2 with the id on
// X gives 1.
std::size_t AccountsNotifier::IdentityIndex::others(const std::string& id, const std::string& identity) const {
    auto count = _cards.find(identity);
    if (count == _cards.end()) return 0;
    auto mine = _of.find(id);
    return count->second - (mine != _of.end() && mine->second == identity ? 1 : 0);
}

std::optional<std::string> AccountsNotifier::_guardOf(const std::string& id, const std::string& identity) const {
    // Almost always no other card knows the account; only then is the list's order walked.
    if (identity.empty() || _identityIndex.others(id, identity) == 0) return std::nullopt;
    const AccountRuntime* self = nullptr;
    if (auto it = _runtimes.find(id); it != _runtimes.end()) self = it->second.get();
    // Two cards that both knew the account already (a list from before this rule): the first
    // in the list keeps guarding it.
    const bool knewIt = self && self->view().accountIdentity == identity;
    // With order [A, B] and both knowing X: A asks, B comes after it and A knew X, so A gets none.
    // B asks and gets A's label. A card that did not know X yet is refused by any other card that
    // does.
    bool before = true;
    for (const std::string& other : _order) {
        if (other == id) {
            before = false;
            continue;
        }
        auto it = _runtimes.find(other);
        if (it == _runtimes.end() || it->second->view().accountIdentity != identity) continue;
        if (!knewIt || before) return it->second->view().label;
    }
    return std::nullopt;
}

AccountRuntime* AccountsNotifier::_runtime(const std::string& id) {
    // Null for an unknown id. Callers fetch again after every await, because removeAccount may
    // erase the runtime meanwhile.
    auto it = _runtimes.find(id);
    return it == _runtimes.end() ? nullptr : it->second.get();
}

const AccountView* AccountsNotifier::find(const std::string& id) const {
    // A linear search of the current snapshot by id; null when absent.
    for (const auto& v : *accounts()) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

std::vector<AccountView> AccountsNotifier::_views() {
    std::vector<AccountView> views;
    views.reserve(_order.size());
    for (const auto& id : _order) {
        // Every id in _order must have a runtime: at() throws otherwise.
        AccountView v = _runtimes.at(id)->view();
        // The streak tracker is asked on every rebuild and may put a banner on the view.
        if (auto banner = _streaks->update(v)) v.streak = std::move(banner);
        views.push_back(std::move(v));
    }
    return views;
}

void AccountsNotifier::_publish() {
    if (_disposed) return;
    // Clearing both flags keeps a pending batch flush from publishing the same state again.
    _stale = false;
    _owed = false;
    _state = std::make_shared<const std::vector<AccountView>>(_views());
    Q_EMIT accountsChanged(_state);
}

QCoro::Task<void> AccountsNotifier::_persist() {
    if (_disposed) co_return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Written in the list's order, so the stored order is the one shown.
    for (const auto& id : _order) {
        AccountRecord record = AccountRecord::fromView(_runtimes.at(id)->view());
        // Limits that could not be read stay stored as they were until the user applies new ones.
        if (auto it = _unreadableLimits.find(id); it != _unreadableLimits.end()) record.storedLimits = it->second.stored;
        list.push_back(record.toJson());
    }
    try {
        // Kept limits go back as they were stored, numbers too large to read included.
        co_await _s.settings->setString(kAccountsKey, dumpStoredJson(list));
    } catch (const std::exception& e) {
        // The next change writes the whole list again.
        qCWarning(lcAccounts) << "account list not written:" << e.what();
    }
}

void AccountsNotifier::_onRuntimeChanged(const AccountView& view) {
    // Before anything else, building included: a card being removed has left the registry.
    if (_runtimes.count(view.id)) _identityIndex.set(view.id, view.accountIdentity);
    if (_building) return;
    if (_batchPending > 0) {
        _stale = true;
        _owed = true;
        if (!_batchTimer->isActive()) _batchTimer->start(kBatchPublishInterval);
    } else {
        _publish();
    }
    // Only a changed identity or day needs the list written; other view changes are only
    // published.
    bool changed = false;
    if (auto known = _identities.find(view.id); known != _identities.end() && known->second != view.accountIdentity) {
        known->second = view.accountIdentity;
        changed = true;
    }
    if (auto known = _days.find(view.id); known != _days.end() && known->second != view.day) {
        known->second = view.day;
        changed = true;
    }
    if (changed) {
        if (_keepStoredText) return;
        // The whole list is written: during the batch, once for all the identities learned.
        if (_batchPending > 0) {
            _persistOwed = true;
            if (!_batchTimer->isActive()) _batchTimer->start(kBatchPublishInterval);
        } else {
            async::startDetached(_persist(), "persist accounts");
        }
    }
}

QCoro::Task<void> AccountsNotifier::restoreHistory() {
    // Runs once per notifier, however often it is called.
    if (_historyRestoreStarted) co_return;
    _historyRestoreStarted = true;
    auto alive = _alive;
    auto history = co_await _journal->loadRecent();
    if (!*alive || _disposed) co_return;
    for (auto& [id, events] : history) {
        // History for ids that have no runtime any more is dropped.
        if (AccountRuntime* r = _runtime(id)) r->restoreEvents(events);
    }
    // Journalled after the history was read, so the event is not read back beside itself.
    for (const auto& [id, unreadable] : _unreadableLimits) {
        if (AccountRuntime* r = _runtime(id)) r->recordError(unreadable.message);
    }
    // The journal is rotated only after its history has been read back.
    co_await _journal->rotate();
    if (!*alive) co_return;
    _historyRestored = true;
    Q_EMIT historyRestored();
}

std::string AccountsNotifier::_newId() {
    // Ids take the form acc_<micros>_<n>. The counter grows on every attempt, so the loop ends
    // even when the clock returns the same microsecond again.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(_s.clock->now().time_since_epoch()).count();
    for (;;) {
        std::string id = "acc_" + std::to_string(micros) + "_" + std::to_string(_idCounter++);
        if (!_runtimes.count(id)) return id;
    }
}

QCoro::Task<std::string> AccountsNotifier::addAccount(std::string exchange, std::string label) {
    auto alive = _alive;
    AccountRecord record;
    record.id = _newId();
    record.exchange = exchange;
    record.label = label;
    // A new card starts on demo and without keys; keys come later through saveCredentials.
    record.isDemo = true;
    record.hasCredentials = false;
    AccountRuntime& runtime = _createRuntime(record);
    _keepStoredText = false;
    _publish();
    co_await _persist();
    if (!*alive) co_return std::string(record.id);
    // Started only if the card was not removed or replaced while the list was being written.
    if (_runtime(record.id) == &runtime) co_await runtime.start();
    co_return std::string(record.id);
}

QCoro::Task<void> AccountsNotifier::_deleteSecrets(std::string id) {
    // If removing the key throws, removing the secret is skipped; the failure is only logged.
    try {
        co_await _s.secure->remove(AccountRuntime::apiKeyKey(id));
        co_await _s.secure->remove(AccountRuntime::apiSecretKey(id));
    } catch (const std::exception& e) {
        qCWarning(lcAccounts) << "keys not deleted:" << e.what();
    }
}

QCoro::Task<void> AccountsNotifier::removeAccount(std::string id) {
    auto alive = _alive;
    auto it = _runtimes.find(id);
    if (it == _runtimes.end()) co_return;
    // A restriction is only as strong as the user's inability to undo it: removing the account
    // (and adding it again) would be the way out.
    if (it->second->isRestricted()) {
        qCWarning(lcAccounts) << "account" << QString::fromStdString(id) << "is restricted: not removed";
        co_return;
    }
    // Taken out of every map before the awaits, so nothing reaches this id while it is disposed.
    std::unique_ptr<AccountRuntime> runtime = std::move(it->second);
    _runtimes.erase(it);
    _unreadableLimits.erase(id);
    std::erase(_order, id);
    _identities.erase(id);
    _identityIndex.set(id, std::nullopt);
    _days.erase(id);
    // Dispose, then keys, then streaks, each step checking that the notifier still lives.
    co_await runtime->dispose();
    runtime.reset();
    if (!*alive) co_return;
    co_await _deleteSecrets(id);
    if (!*alive) co_return;
    co_await _streaks->forget(id);
    if (!*alive) co_return;
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::renameAccount(std::string id, std::string label) {
    auto alive = _alive;
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    // The label is trimmed of spaces, tabs and line breaks: "  Main \n" becomes "Main". An
    // all-blank label is ignored.
    const auto b = label.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) co_return;
    const auto e = label.find_last_not_of(" \t\r\n");
    // Arguments are named before co_await: g++ 12 destroys a braced temporary there twice.
    AccountRuntime::MetaUpdate update{.label = label.substr(b, e - b + 1)};
    co_await runtime->updateMeta(std::move(update));
    if (!*alive) co_return;
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::reorderAccounts(std::vector<std::string> ids) {
    std::vector<std::string> order;
    // Known ids first, in the given order and each once, then the rest in their old order. With
    // [A, B, C] and ids [C, X, C] the order becomes [C, A, B].
    for (const auto& id : ids) {
        if (_runtimes.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    for (const auto& id : _order) {
        if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    _order = std::move(order);
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::changeSite(std::string id, ExchangeSite site) {
    if (site.region == ExchangeSite::Region::other) {
        // Checked here as well as on screen: whatever calls, a key never goes out in the clear.
        SiteAddressCheck check = checkOtherAddress(site.restBase, site.streamUrl);
        // Thrown before anything changes. The other regions drop any addresses given.
        if (!check.ok()) throw std::invalid_argument("site address refused");
        site = *check.site;
    } else {
        site = ExchangeSite{site.region, {}, {}};
    }
    auto alive = _alive;
    AccountRuntime* runtime = _runtime(id);
    // Nothing happens for an unknown card or an unchanged site.
    if (!runtime || runtime->view().site == site) co_return;
    // Stored before connecting: the connection attempt may take a while, the choice must not.
    runtime->setSite(site);
    _keepStoredText = false;
    _publish();
    co_await _persist();
    if (!*alive) co_return;
    runtime = _runtime(id);
    // Fetched again after the write. Only a card that has keys reconnects; the new site is used at
    // its next start.
    if (runtime && runtime->view().hasCredentials) co_await runtime->restart();
}

QCoro::Task<void> AccountsNotifier::saveCredentials(std::string id, std::string apiKey, std::string apiSecret,
                                                    bool isDemo) {
    auto alive = _alive;
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    // The same key is the same exchange account, whether or not the exchange has told its id yet:
    // two cards must not enforce two sets of limits on one account.
    const std::vector<std::string> order = _order;
    // Loops over a copy of the order, since it may change during the awaits. A key that cannot be
    // read counts as no match.
    for (const std::string& other : order) {
        AccountRuntime* o = other == id ? nullptr : _runtime(other);
        if (!o || !o->view().hasCredentials) continue;
        std::optional<std::string> theirs;
        try {
            theirs = co_await _s.secure->read(AccountRuntime::apiKeyKey(other));
        } catch (const std::exception&) {
            theirs.reset();
        }
        if (!*alive) co_return;
        o = _runtime(other);
        if (!o || !theirs || *theirs != apiKey) continue;
        const std::string holder = o->view().label;
        runtime = _runtime(id);
        if (!runtime) co_return;
        // A key already held by another card is not stored. The error names that card, and nothing
        // is written.
        runtime->recordError(Message(std::string(msg::keysAccountGuarded)).withText("label", holder));
        _publish();
        co_return;
    }
    runtime = _runtime(id);
    if (!runtime) co_return;
    std::optional<Message> failure;
    try {
        co_await _s.secure->write(AccountRuntime::apiKeyKey(id), apiKey);
        co_await _s.secure->write(AccountRuntime::apiSecretKey(id), apiSecret);
    } catch (const std::exception&) {
        failure = failureMessage(std::current_exception());
    }
    if (!*alive) co_return;
    runtime = _runtime(id);
    if (!runtime) co_return;
    // Failed storage marks the card as having no keys; the change is published but not written to
    // settings.
    if (failure) {
        runtime->recordError(Message(std::string(msg::keysNotSaved)).withMessage("failure", std::move(*failure)));
        AccountRuntime::MetaUpdate stop{.hasCredentials = false};
        co_await runtime->updateMeta(std::move(stop));
        if (!*alive) co_return;
        _publish();
        co_return;
    }
    // The flags change and the runtime restarts with the new keys in one update.
    AccountRuntime::MetaUpdate update{.isDemo = isDemo, .hasCredentials = true, .restart = true};
    co_await runtime->updateMeta(std::move(update));
    if (!*alive) co_return;
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::clearCredentials(std::string id) {
    auto alive = _alive;
    if (!_runtime(id)) co_return;
    // A restricted card keeps its keys, as it keeps its place in removeAccount.
    if (_runtime(id)->isRestricted()) {
        qCWarning(lcAccounts) << "account" << QString::fromStdString(id) << "is restricted: keys kept";
        co_return;
    }
    co_await _deleteSecrets(id);
    if (!*alive) co_return;
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    AccountRuntime::MetaUpdate update{.hasCredentials = false};
    co_await runtime->updateMeta(std::move(update));
    if (!*alive) co_return;
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::reconnect(std::string id) {
    auto alive = _alive;
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    co_await runtime->restart();
    if (!*alive) co_return;
    _publish();
}

QCoro::Task<LimitsPreview> AccountsNotifier::previewLimits(std::string id, RiskLimits limits) {
    AccountRuntime* runtime = _runtime(id);
    // An unknown id gets an empty preview.
    if (!runtime) co_return LimitsPreview{};
    auto previewing = runtime->previewLimits(std::move(limits));
    LimitsPreview preview = co_await std::move(previewing);
    co_return preview;
}

QCoro::Task<void> AccountsNotifier::updateLimits(std::string id, RiskLimits limits) {
    // The same rule as the stored record's: a limit too small to show is refused, not stored.
    for (const std::optional<Decimal>& limit : {limits.maxPositionValue, limits.maxEntryValue}) {
        // Zero, negative or missing limits pass this check; only a positive limit below the
        // smallest is refused.
        if (limit && limit->isPositive() && *limit < RiskLimits::smallestLimit()) {
            throw std::invalid_argument("a limit below " + RiskLimits::smallestLimit().toString() + " USDT");
        }
    }
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    runtime->applyLimits(std::move(limits));
    // New limits replace the kept unreadable text, which is no longer written back.
    _unreadableLimits.erase(id);
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

QCoro::Task<void> AccountsNotifier::takeBreak(std::string id, day::BreakLength length) {
    AccountRuntime* runtime = _runtime(id);
    if (!runtime) co_return;
    // The break is applied at once; publishing and writing follow, as for the other edits.
    runtime->takeBreak(length);
    _keepStoredText = false;
    _publish();
    co_await _persist();
}

}  // namespace veltrane
