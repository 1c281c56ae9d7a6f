#include "ui/screens/card/api_keys_editor.h"

#include <QLoggingCategory>

#include "async/async_util.h"
#include "ui/app/account_list_model.h"
#include "ui/app/veltrane_app.h"
#include "ui/screens/card/protection_rules.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcKeys, "veltrane.ui.keys")

namespace {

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
    done();
}

}  // namespace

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

ApiKeysEditor::ApiKeysEditor(QObject* parent) : AccountFollower(parent) {}

ApiKeysEditor::~ApiKeysEditor() { *_alive = false; }

void ApiKeysEditor::_reload() {
    const AccountView* current = _listed();
    if (!current) {
        if (!_view) return;
        _view.reset();
        Q_EMIT changed();
        return;
    }
    if (_view && *_view == *current) return;
    const bool sameAccount = _view && _view->id == current->id;
    const bool demoChanged = !_view || _view->isDemo != current->isDemo;
    const bool nowConnected = sameAccount && _view->connection != ConnectionState::connected &&
                              current->connection == ConnectionState::connected;
    const QVariantList shown = _valuesAnnouncedBy(QMetaMethod::fromSignal(&ApiKeysEditor::changed));
    _view = *current;
    if (_valuesAnnouncedBy(QMetaMethod::fromSignal(&ApiKeysEditor::changed)) != shown) Q_EMIT changed();
    if (demoChanged) Q_EMIT isDemoChanged();
    if (nowConnected) Q_EMIT becameConnected();
}

QString ApiKeysEditor::lastError() const {
    return _view && _view->lastError ? QString::fromStdString(*_view->lastError) : QString();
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
    if (rest == _restProblem && stream == _streamProblem) return;
    _restProblem = std::move(rest);
    _streamProblem = std::move(stream);
    Q_EMIT siteProblemChanged();
}

void ApiKeysEditor::clearSiteProblems() { _setProblems({}, {}); }

AccountCommands* ApiKeysEditor::_commands() const {
    if (_commandsOverride) return _commandsOverride;
    return _app ? _app->accountCommands() : nullptr;
}

void ApiKeysEditor::_run(std::function<QCoro::Task<void>()> operation) {
    if (_busy || !_view || !_commands()) return;
    _setBusy(true);
    auto alive = _alive;
    auto done = [this, alive] {
        if (*alive) _setBusy(false);
    };
    async::startDetached(lcKeys(), runThenFinish(std::move(operation), std::move(done)), "keys operation");
}

void ApiKeysEditor::testConnection(const QString& apiKey, const QString& apiSecret, bool demo) {
    if (!_view || !_app) return;
    AccountCommands* commands = _commands();
    const std::string id = _view->id;
    std::string key = trimmed(apiKey);
    std::string secret = trimmed(apiSecret);
    if (!key.empty() && !secret.empty()) {
        _run([commands, id, key = std::move(key), secret = std::move(secret), demo] {
            return commands->saveCredentials(id, key, secret, demo);
        });
    } else {
        _run([commands, id] { return commands->reconnect(id); });
    }
}

void ApiKeysEditor::removeKeys() {
    if (!_view || !_app) return;
    AccountCommands* commands = _commands();
    const std::string id = _view->id;
    _run([commands, id] { return commands->clearCredentials(id); });
}

void ApiKeysEditor::chooseSite(int index) {
    const auto& regions = ExchangeSite::regions();
    if (!_view || !_app || index < 0 || index >= static_cast<int>(regions.size())) return;
    if (regions[index] == ExchangeSite::Region::other) return;
    _setProblems({}, {});
    AccountCommands* commands = _commands();
    const std::string id = _view->id;
    const ExchangeSite site{regions[index], {}, {}};
    if (site == _view->site) return;
    _run([commands, id, site] { return commands->changeSite(id, site); });
}

bool ApiKeysEditor::chooseOtherSite(const QString& restBase, const QString& streamUrl) {
    if (!_view || !_app) return false;
    const SiteAddressCheck check = checkOtherAddress(restBase.toStdString(), streamUrl.toStdString());
    _setProblems(siteProblemTextId(check.rest, false), siteProblemTextId(check.stream, true));
    if (!check.ok()) return false;
    AccountCommands* commands = _commands();
    const std::string id = _view->id;
    const ExchangeSite site = *check.site;
    if (site == _view->site) return true;
    _run([commands, id, site] { return commands->changeSite(id, site); });
    return true;
}

}  // namespace veltrane::ui
