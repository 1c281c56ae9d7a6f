/*
 * Builds the interface root and wires its view models to the settings state, the theme singleton
 * and each other. The constructor makes an account card per shown account, keeps the status
 * summary updated from the account list, marks the list unsupported when the update notice says
 * so, then applies the stored theme and language before returning. Later settings changes go
 * through _apply, and a language switch fans out to the settings model, the notices, the summary
 * and each card through languageChanged. Static helpers prepare an engine and create the main
 * window, which receives this object as its app property.
 */
#include "ui/app/veltrane_app.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "ui/screens/card/account_card_model.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/system_color_scheme.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcUi, "veltrane.ui")

AppTheme* VeltraneApp::themeOf(QQmlEngine& engine) {
    // qmlTypeId is negative until the module has registered its types; compiling a throwaway
    // component that imports it forces registration, and the lookup is retried once.
    int typeId = qmlTypeId("Veltrane.Ui", 1, 0, "Theme");
    if (typeId < 0) {
        // The module registers its types when it is first imported.
        QQmlComponent importer(&engine);
        importer.setData("import QtQml\nimport Veltrane.Ui\nQtObject {}", QUrl());
        typeId = qmlTypeId("Veltrane.Ui", 1, 0, "Theme");
        if (typeId < 0) qCCritical(lcUi) << "the module Veltrane.Ui did not load:" << importer.errors();
    }
    return typeId < 0 ? nullptr : engine.singletonInstance<AppTheme*>(typeId);
}

VeltraneApp::VeltraneApp(QQmlEngine& engine, SettingsNotifier& settings, AccountCommands* accountCommands,
                         Options options, QObject* parent)
    : QObject(parent),
      _engine(engine),
      _settings(settings),
      _accountCommands(accountCommands),
      _options(std::move(options)),
      _settingsModel(settings, _options.systemLanguages.isEmpty() ? systemPreferredLanguages() : _options.systemLanguages),
      _update(QCoreApplication::applicationVersion(),
              _options.urlOpener ? _options.urlOpener
                                  : UpdateNotice::UrlOpener([](const QUrl& url) { QDesktopServices::openUrl(url); })) {
    // Keeps the resolved list so _apply resolves the interface language from the same list the
    // settings model was given.
    if (_options.systemLanguages.isEmpty()) _options.systemLanguages = systemPreferredLanguages();
    // A card for each account the workspace shows, in the interface language.
    _accounts.setListenerFactory([this](const AccountView& view) {
        auto card = std::make_unique<AccountCardModel>(QString::fromStdString(view.id), _accountCommands);
        // The card's protection state reads the list's clock and version flag, and follows them.
        card->setContext([this] { return _accounts.protectionContext(); });
        connect(&_accounts, &AccountListModel::protectionContextChanged, card.get(), &AccountCardModel::contextMoved);
        // Keeps QML's collector from deleting a card that the returned unique_ptr owns.
        QQmlEngine::setObjectOwnership(card.get(), QQmlEngine::CppOwnership);
        card->setLanguage(language());
        // With the card as the connection context, the connection ends when the card is destroyed,
        // so the captured raw pointer is not used afterwards.
        connect(this, &VeltraneApp::languageChanged, card.get(), [this, c = card.get()] { c->setLanguage(language()); });
        return card;
    });
    const auto showStatus = [this] { _status.show(_accounts.views(), _accounts.protectionContext()); };
    connect(&_accounts, &AccountListModel::listChanged, this, showStatus);
    connect(&_accounts, &AccountListModel::protectionContextChanged, this, showStatus);
    // An unsafe running version makes running protection unreliable on every surface.
    connect(&_update, &UpdateNotice::changed, this,
            [this] { _accounts.setVersionUnsupported(_update.prompt() == UpdateNotice::Unsupported); });
    if (_options.now) _accounts.setClock(_options.now);
    _workspace.attach(&_accounts, _accountCommands);
    _language.setEngine(&engine);
    _theme = themeOf(engine);
    if (_options.followDesktopScheme) {
        _scheme = std::make_unique<SystemColorScheme>();
        if (_theme) {
            _theme->setSystemDark(_scheme->dark());
            connect(_scheme.get(), &SystemColorScheme::darkChanged, _theme, &AppTheme::setSystemDark);
        }
    }
    _saveNotice.follow(_settings.saveHealth());
    connect(&_language, &InterfaceLanguage::changed, this, [this] {
        _settingsModel.retranslate();
        _saveNotice.setLanguage(_language.code());
        _status.setLanguage(_language.code());
        Q_EMIT languageChanged();
    });
    connect(&_settings, &SettingsNotifier::settingsChanged, this, &VeltraneApp::_apply);
    // Runs after the language connection above is made, so the initial switch already reaches the
    // settings model, the notices and the summary through it.
    _apply(_settings.view());
    _saveNotice.setLanguage(_language.code());
    _status.setLanguage(_language.code());
    if (_theme) _theme->finishAnimation();
}

VeltraneApp::~VeltraneApp() = default;

AppTheme* VeltraneApp::theme() const { return _theme.data(); }

void VeltraneApp::_apply(const SettingsView& view) {
    if (_theme) _theme->setThemeMode(view.themeMode);
    // A stored "system" or unknown code falls back through the same stored list on each change.
    _language.apply(interfaceLanguageFor(QString::fromStdString(view.locale), _options.systemLanguages));
}

void VeltraneApp::prepareEngine(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

QQuickWindow* VeltraneApp::createWindow(QQmlEngine& engine, VeltraneApp* app) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Veltrane/Ui/app/Main.qml")));
    if (component.isError()) {
        qCCritical(lcUi) << component.errors();
        return nullptr;
    }
    QVariantMap initial;
    if (app) initial.insert(QStringLiteral("app"), QVariant::fromValue(app));
    QObject* object = component.createWithInitialProperties(initial);
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        qCCritical(lcUi) << "the main window did not load:" << component.errors();
        // The created object is not a window, so it is deleted here rather than left without an
        // owner.
        delete object;
        return nullptr;
    }
    // Marks the window as owned by the caller so the QML engine does not collect it.
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}

void VeltraneApp::show(QQuickWindow& window) { window.setProperty("app", QVariant::fromValue(this)); }

}  // namespace veltrane::ui
