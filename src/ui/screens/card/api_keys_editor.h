#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include "app_state/account_view.h"
#include "domain/ports/exchange_site.h"
#include "runtime/account_commands.h"
#include "ui/screens/card/protection_rules.h"

namespace veltrane::ui {

// Text ids of the other-address messages under a field ("" when the address is fine).
QString siteProblemTextId(SiteAddressProblem problem, bool stream);

// The API-keys section of one account, part of its card: the header status, the exchange site and
// the operations (save or reconnect, remove keys, change site), one at a time. The typed key and
// secret pass through here straight to AccountCommands; nothing keeps, logs or shows them, and
// stored keys are never read back.
class ApiKeysEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account card")
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(bool hasCredentials READ hasCredentials NOTIFY changed)
    Q_PROPERTY(bool isDemo READ isDemo NOTIFY isDemoChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    // The account is restricted: its keys stay until the restriction ends (the runtime ends it at
    // its instant and publishes the account without it).
    Q_PROPERTY(bool restricted READ restricted NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    // The header's state, its colour and the text id of its words.
    Q_PROPERTY(veltrane::ui::CardKinds::KeysStatus status READ status NOTIFY changed)
    Q_PROPERTY(veltrane::ui::ToneKind::Tone statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(QString statusTextId READ statusTextId NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The sites offered, as text ids, in order; "siteOther" last.
    Q_PROPERTY(QStringList siteTextIds READ siteTextIds CONSTANT)
    Q_PROPERTY(int siteIndex READ siteIndex NOTIFY changed)
    Q_PROPERTY(int otherSiteIndex READ otherSiteIndex CONSTANT)
    Q_PROPERTY(QString siteRest READ siteRest NOTIFY changed)
    Q_PROPERTY(QString siteStream READ siteStream NOTIFY changed)
    // Text ids of the messages under the other-address fields ("" when fine or not checked).
    Q_PROPERTY(QString restProblem READ restProblem NOTIFY siteProblemChanged)
    Q_PROPERTY(QString streamProblem READ streamProblem NOTIFY siteProblemChanged)
    // The host (and port) the account's connection really uses: "api.bybit.nl", "127.0.0.1:8080".
    Q_PROPERTY(QString talksTo READ talksTo NOTIFY changed)
    // After "Use these addresses" (or a test that applied them), the host now in use; "" otherwise
    // and again once the typed addresses differ from the stored ones.
    Q_PROPERTY(QString siteConfirmed READ siteConfirmed NOTIFY draftChanged)
    // Why Test connection cannot run now ("" when it can): other addresses typed, not applied and
    // not valid.
    Q_PROPERTY(QString testBlockedTextId READ testBlockedTextId NOTIFY draftChanged)
    // The keys note's words: which secret store this platform keeps the keys in.
    Q_PROPERTY(QString secretStoreName READ secretStoreName CONSTANT)

public:
    // Without `commands` (a rig with no registry) the operations do nothing.
    explicit ApiKeysEditor(AccountCommands* commands = nullptr, QObject* parent = nullptr);
    ~ApiKeysEditor() override;

    // The account's view from its card (AccountListener::takeView): the list's row, or null once
    // the account is gone; `before` is the view shown until now.
    void takeView(const AccountView* view, const AccountView* before);
    // The interface language of the error note (a language code of the sixteen).
    void setLanguage(const QString& code);

    bool known() const { return _view != nullptr; }
    bool hasCredentials() const { return _view && _view->hasCredentials; }
    bool isDemo() const { return _view ? _view->isDemo : true; }
    bool connected() const { return _view && _view->connection == ConnectionState::connected; }
    bool restricted() const { return _view && _view->day.restriction.has_value(); }
    QString lastError() const;
    KeysStatus status() const;
    Tone statusTone() const { return keysStatusTone(status()); }
    QString statusTextId() const { return QString::fromLatin1(keysStatusTextId(status())); }
    bool busy() const { return _busy; }
    QStringList siteTextIds() const;
    int siteIndex() const;
    int otherSiteIndex() const;
    QString siteRest() const;
    QString siteStream() const;
    QString restProblem() const { return _restProblem; }
    QString streamProblem() const { return _streamProblem; }
    QString talksTo() const;
    QString siteConfirmed() const;
    QString testBlockedTextId() const;
    static QString secretStoreName();

    // Test connection: other addresses typed and not applied yet are applied first (refused, and
    // nothing else done, when they are not valid); then both trimmed fields filled saves them (and
    // the demo flag), which reconnects with them; otherwise reconnects with the stored keys.
    Q_INVOKABLE void testConnection(const QString& apiKey, const QString& apiSecret, bool demo);
    Q_INVOKABLE void removeKeys();
    // A listed site: stored and connected at once.
    Q_INVOKABLE void chooseSite(int index);
    // The other address: checked first; refused addresses set the messages and store nothing.
    // True when accepted.
    Q_INVOKABLE bool chooseOtherSite(const QString& restBase, const QString& streamUrl);
    Q_INVOKABLE void clearSiteProblems();
    // What the other-address fields hold now, and whether they are on screen. A message under a
    // field stays until that field holds a valid address.
    Q_INVOKABLE void editOtherDraft(bool shown, const QString& restBase, const QString& streamUrl);

    // Acts through `commands` from now on (the screen rig, whose registry has none).
    void setCommands(AccountCommands* commands) { _commands = commands; }

Q_SIGNALS:
    void changed();
    void isDemoChanged();
    void busyChanged();
    void siteProblemChanged();
    void draftChanged();
    // The connection turned to connected from any other state.
    void becameConnected();

private:
    void _setBusy(bool busy);
    // Runs one operation unless one is already running.
    void _run(std::function<QCoro::Task<void>()> operation);
    void _setProblems(QString rest, QString stream);
    // The typed other addresses differ from the account's site (or cannot be read at all).
    bool _draftPending() const;
    void _confirm(const ExchangeSite& site);

    struct OtherDraft {
        bool shown = false;
        std::string rest;
        std::string stream;
    };
    OtherDraft _draft;
    // The host "Use these addresses" put in use, until the fields change again.
    QString _confirmed;

    AccountCommands* _commands;
    QString _language = QStringLiteral("en");
    const AccountView* _view = nullptr;
    bool _busy = false;
    QString _restProblem;
    QString _streamProblem;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane::ui
