/*
 * Backs the API-keys section of an account card. takeView swaps in the card's view and emits only
 * the signals whose values moved, and the getters derive status, site and error text from that
 * view. The Q_INVOKABLE operations build coroutine lambdas over AccountCommands, and _run lets
 * only one run at a time through the busy flag. The shared `_alive` flag keeps a finishing
 * operation from touching a destroyed editor. Typed other addresses are held as a draft: when they
 * differ from the stored site, a test applies them first or is blocked while they are invalid. The
 * confirmed host shows only until they differ again.
 */
#include "ui/screens/card/api_keys_editor.h"

#include <QLoggingCategory>

#include "async/async_util.h"
#include "domain/ports/site_hosts.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/card/card_rules.h"
#include "ui/screens/card/announced_values.h"
#include "ui/screens/card/protection_rules.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcKeys, "veltrane.ui.keys")

namespace {

// Maps each region to the text id the site picker shows. The return after the switch answers a
// value outside the listed enumerators.
QString siteTextIdOf(ExchangeSite::Region region) {
    using R = ExchangeSite::Region;
    switch (region) {
        case R::global: return QStringLiteral("siteGlobal");
        case R::globalAlt: return QStringLiteral("siteGlobalAlt");
        case R::netherlands: return QStringLiteral("siteNetherlands");
        case R::turkey: return QStringLiteral("siteTurkey");
        case R::kazakhstan: return QStringLiteral("siteKazakhstan");
        case R::georgia: return QStringLiteral("siteGeorgia");
        case R::uae: return QStringLiteral("siteUae");
        case R::indonesia: return QStringLiteral("siteIndonesia");
        case R::other: return QStringLiteral("siteOther");
    }
    return QStringLiteral("siteGlobal");
}

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

// The operation, then `done` whatever it ended with; failures are the registry's to report
// (through the account's last error), the section shows nothing of its own.
QCoro::Task<void> runThenFinish(std::function<QCoro::Task<void>()> operation, std::function<void()> done) {
    try {
        auto task = operation();
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(lcKeys) << "operation failed:" << e.what();
    } catch (...) {
        qCWarning(lcKeys) << "operation failed";
    }
    // Reached after success and after any caught exception alike, so the busy flag is released
    // either way.
    done();
}

// The site first, then what the test does with the keys: the keys never go to the site the
// user has just replaced.
QCoro::Task<void> applySiteThen(AccountCommands* commands, std::string id, ExchangeSite site,
                                std::function<QCoro::Task<void>()> then) {
    co_await commands->changeSite(id, site);
    auto task = then();
    co_await std::move(task);
}

// The REST host with the demo flag off, which is what a confirmation names.
QString hostOf(const ExchangeSite& site) { return QString::fromStdString(siteRestHost(site, false)); }

}  // namespace

// Picks the REST or stream wording of the message. `none` gives an empty id, which the fields read
// as no message.
QString siteProblemTextId(SiteAddressProblem problem, bool stream) {
    switch (problem) {
        case SiteAddressProblem::none: return {};
        case SiteAddressProblem::invalid:
            return stream ? QStringLiteral("siteStreamInvalid") : QStringLiteral("siteRestInvalid");
        case SiteAddressProblem::insecure:
            return stream ? QStringLiteral("siteStreamInsecure") : QStringLiteral("siteRestInsecure");
    }
    return {};
}

ApiKeysEditor::ApiKeysEditor(AccountCommands* commands, QObject* parent) : QObject(parent), _commands(commands) {}

// Running operations hold a copy of `_alive`; clearing it tells their finish step not to touch
// this object.
ApiKeysEditor::~ApiKeysEditor() { *_alive = false; }

void ApiKeysEditor::takeView(const AccountView* view, const AccountView* before) {
    // What the section showed: the same properties read over the view it had.
    const QMetaMethod announcing = QMetaMethod::fromSignal(&ApiKeysEditor::changed);
    // Reading the same properties over `before` and then over `view` compares exactly what QML
    // would see. A poll that only moves the sync time therefore emits no changed signal.
    _view = before;
    const QVariantList shown = valuesAnnouncedBy(*this, announcing);
    _view = view;
    if (valuesAnnouncedBy(*this, announcing) != shown) Q_EMIT changed();
    // With the account gone there is nothing more to compare; the checks below need the new view.
    if (!view) return;
    // A first view (no `before`) fires both signals, so the bindings that depend on the draft and
    // on demo read the new account.
    if (!before || before->site != view->site) Q_EMIT draftChanged();
    if (!before || before->isDemo != view->isDemo) Q_EMIT isDemoChanged();
    // Only a change from a known state that was not connected counts. A first view that is already
    // connected emits nothing.
    if (before && before->connection != ConnectionState::connected && view->connection == ConnectionState::connected) {
        Q_EMIT becameConnected();
    }
}

void ApiKeysEditor::setLanguage(const QString& code) {
    if (code == _language) return;
    // Only the error note is in the language here; the rest of the section stays untouched.
    const QString before = lastError();
    _language = code;
    if (lastError() != before) Q_EMIT changed();
}

QString ApiKeysEditor::lastError() const {
    return _view ? lastErrorText(lookupL(_language), *_view) : QString();
}

KeysStatus ApiKeysEditor::status() const {
    return _view ? keysStatusOf(_view->hasCredentials, _view->connection) : KeysStatus::notConfigured;
}

QStringList ApiKeysEditor::siteTextIds() const {
    QStringList ids;
    for (ExchangeSite::Region r : ExchangeSite::regions()) ids << siteTextIdOf(r);
    return ids;
}

int ApiKeysEditor::siteIndex() const {
    const auto& regions = ExchangeSite::regions();
    // With no view the picker shows the global site. A region missing from the list also falls
    // back to index 0.
    const ExchangeSite::Region region = _view ? _view->site.region : ExchangeSite::Region::global;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i] == region) return static_cast<int>(i);
    }
    return 0;
}

int ApiKeysEditor::otherSiteIndex() const {
    const auto& regions = ExchangeSite::regions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i] == ExchangeSite::Region::other) return static_cast<int>(i);
    }
    // -1 when `other` is not among the offered regions.
    return -1;
}

QString ApiKeysEditor::siteRest() const { return _view ? QString::fromStdString(_view->site.restBase) : QString(); }
QString ApiKeysEditor::siteStream() const {
    return _view ? QString::fromStdString(_view->site.streamUrl) : QString();
}

void ApiKeysEditor::_setBusy(bool busy) {
    if (_busy == busy) return;
    _busy = busy;
    Q_EMIT busyChanged();
}

void ApiKeysEditor::_setProblems(QString rest, QString stream) {
    // Equal texts emit nothing, so rechecking the same input does not redraw the messages.
    if (rest == _restProblem && stream == _streamProblem) return;
    _restProblem = std::move(rest);
    _streamProblem = std::move(stream);
    Q_EMIT siteProblemChanged();
}

void ApiKeysEditor::clearSiteProblems() { _setProblems({}, {}); }

QString ApiKeysEditor::talksTo() const {
    return _view ? QString::fromStdString(siteRestHost(_view->site, _view->isDemo)) : QString();
}

QString ApiKeysEditor::siteConfirmed() const {
    // Empty until something was confirmed, while the fields are hidden, and once the typed
    // addresses no longer match the account's site.
    if (_confirmed.isEmpty() || !_draft.shown || _draftPending()) return {};
    return _confirmed;
}

QString ApiKeysEditor::testBlockedTextId() const {
    if (!_draftPending()) return {};
    // Blocked only when addresses are pending and invalid. Valid pending addresses are applied by
    // testConnection instead.
    return checkOtherAddress(_draft.rest, _draft.stream).ok() ? QString() : QStringLiteral("siteTestBlocked");
}

QString ApiKeysEditor::secretStoreName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("Keychain");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Credential Manager");
#else
    return QStringLiteral("Secret Service");
#endif
}

bool ApiKeysEditor::_draftPending() const {
    if (!_draft.shown || !_view) return false;
    const SiteAddressCheck check = checkOtherAddress(_draft.rest, _draft.stream);
    // Pending when the fields are visible and either fail the check or read as a site other than
    // the stored one. Hidden fields, or no view, never count.
    return !check.ok() || *check.site != _view->site;
}

void ApiKeysEditor::_confirm(const ExchangeSite& site) {
    _confirmed = hostOf(site);
    Q_EMIT draftChanged();
}

void ApiKeysEditor::editOtherDraft(bool shown, const QString& restBase, const QString& streamUrl) {
    _draft = OtherDraft{shown, restBase.toStdString(), streamUrl.toStdString()};
    // Hiding the fields forgets the confirmation, so reopening them shows no confirmed host.
    if (!shown) _confirmed.clear();
    // A message leaves only when its field became valid, so the fields below do not move while
    // the user is still correcting it.
    const SiteAddressCheck check = checkOtherAddress(_draft.rest, _draft.stream);
    // An empty message stays empty and a shown one is replaced by the current check, so typing
    // never raises a new message while a corrected field clears its own. Example: a rest message
    // is shown and the rest field becomes valid, check.rest is none, and the id becomes empty.
    _setProblems(_restProblem.isEmpty() ? QString() : siteProblemTextId(check.rest, false),
                 _streamProblem.isEmpty() ? QString() : siteProblemTextId(check.stream, true));
    Q_EMIT draftChanged();
}

void ApiKeysEditor::_run(std::function<QCoro::Task<void>()> operation) {
    // Refused silently while busy, without a view or without commands.
    if (_busy || !_view || !_commands) return;
    _setBusy(true);
    // The finish step captures its own copy of the shared flag, so if it runs after destruction it
    // sees false and skips _setBusy.
    auto alive = _alive;
    auto done = [this, alive] {
        if (*alive) _setBusy(false);
    };
    async::startDetached(lcKeys(), runThenFinish(std::move(operation), std::move(done)), "keys operation");
}

void ApiKeysEditor::testConnection(const QString& apiKey, const QString& apiSecret, bool demo) {
    if (!_view) return;
    AccountCommands* commands = _commands;
    const std::string id = _view->id;
    // Both fields are trimmed. New keys are saved only when both are non-empty; otherwise the
    // stored keys are reconnected.
    std::string key = trimmed(apiKey);
    std::string secret = trimmed(apiSecret);
    std::function<QCoro::Task<void>()> keys;
    if (!key.empty() && !secret.empty()) {
        // Captures copies of the commands pointer, the id and the secrets rather than `this`, so
        // the task does not reach back into the editor.
        keys = [commands, id, key = std::move(key), secret = std::move(secret), demo] {
            return commands->saveCredentials(id, key, secret, demo);
        };
    } else {
        keys = [commands, id] { return commands->reconnect(id); };
    }
    // No pending draft: the keys step runs alone against the stored site.
    if (!_draftPending()) {
        _run(std::move(keys));
        return;
    }
    // Typed other addresses count as chosen: testing must not quietly use the site they replace.
    const SiteAddressCheck check = checkOtherAddress(_draft.rest, _draft.stream);
    if (!check.ok()) {
        _setProblems(siteProblemTextId(check.rest, false), siteProblemTextId(check.stream, true));
        return;
    }
    // Checked here as well as in _run, so a refused test does not leave the addresses marked
    // confirmed.
    if (_busy || !_commands) return;
    const ExchangeSite site = *check.site;
    _confirm(site);
    _run([commands, id, site, keys = std::move(keys)] { return applySiteThen(commands, id, site, keys); });
}

void ApiKeysEditor::removeKeys() {
    // A restricted account keeps its keys, so removal is refused then as well as with no view.
    if (!_view || restricted()) return;
    AccountCommands* commands = _commands;
    const std::string id = _view->id;
    _run([commands, id] { return commands->clearCredentials(id); });
}

void ApiKeysEditor::chooseSite(int index) {
    const auto& regions = ExchangeSite::regions();
    if (!_view || index < 0 || index >= static_cast<int>(regions.size())) return;
    // The `other` entry is not stored from here; its addresses go through chooseOtherSite.
    if (regions[index] == ExchangeSite::Region::other) return;
    // Picking a listed site discards the typed other addresses, their messages and the
    // confirmation, even when the site turns out unchanged below.
    _setProblems({}, {});
    _draft = OtherDraft{};
    _confirmed.clear();
    Q_EMIT draftChanged();
    AccountCommands* commands = _commands;
    const std::string id = _view->id;
    // Built with empty addresses. When it equals the stored site, no operation runs.
    const ExchangeSite site{regions[index], {}, {}};
    if (site == _view->site) return;
    _run([commands, id, site] { return commands->changeSite(id, site); });
}

bool ApiKeysEditor::chooseOtherSite(const QString& restBase, const QString& streamUrl) {
    if (!_view) return false;
    const SiteAddressCheck check = checkOtherAddress(restBase.toStdString(), streamUrl.toStdString());
    // The messages come from this check whether it passes or not, so a valid pair clears earlier
    // ones.
    _setProblems(siteProblemTextId(check.rest, false), siteProblemTextId(check.stream, true));
    if (!check.ok()) return false;
    AccountCommands* commands = _commands;
    const std::string id = _view->id;
    const ExchangeSite site = *check.site;
    // Confirmed even when the site is already stored, so the confirmation shows without an
    // operation.
    _confirm(site);
    if (site == _view->site) return true;
    _run([commands, id, site] { return commands->changeSite(id, site); });
    return true;
}

}  // namespace veltrane::ui
