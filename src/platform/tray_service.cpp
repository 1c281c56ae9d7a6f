/*
 * Puts an icon in the system tray with a three-item menu built from the current `TrayTexts`, and
 * routes clicks to the two actions that `initialize` receives. `initialize` builds the icon once.
 * If the picture cannot be read, it only logs a warning, and `_created` stays false, so the
 * program runs without a tray. `setTexts` can be called before or after that: it stores the words,
 * and once the icon exists it writes them onto the menu items, which it finds by object name.
 * `dispose` disconnects everything and hands the icon and menu to the event loop for deletion.
 */
#include "platform/tray_service.h"

#include <stdexcept>

#include <QIcon>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVeltraneTray, "veltrane.tray")

namespace veltrane {

TrayManagerAppTray::TrayManagerAppTray(QString iconAsset, QString themeIconName, QObject* parent, QString alertIconAsset)
    : QObject(parent),
      _iconAsset(std::move(iconAsset)),
      _themeIconName(std::move(themeIconName)),
      _alertIconAsset(std::move(alertIconAsset)) {}

TrayManagerAppTray::~TrayManagerAppTray() {
    // When `dispose` was not called, the members go in reverse declaration order, so `_icon` is
    // destroyed before the `_menu` it points to.
    for (const auto& c : _connections) disconnect(c);
    if (_icon) _icon->hide();
}

void TrayManagerAppTray::initialize(std::function<void()> exitAction, std::function<void()> showAction) {
    _exitAction = std::move(exitAction);
    _showAction = std::move(showAction);
    try {
        const QIcon builtIn(_iconAsset);
        const QIcon image = _themeIconName.isEmpty() ? builtIn : QIcon::fromTheme(_themeIconName, builtIn);
        // A theme or asset icon that offers no size counts as unreadable, just like a null one.
        if (image.isNull() || image.availableSizes().isEmpty()) {
            throw std::runtime_error("icon asset " + _iconAsset.toStdString() + " cannot be read");
        }
        auto menu = std::make_unique<QMenu>();
        // The object name set here is the key that `menuItem` and `_showTexts` search for. The
        // disabled status item gets no connection, so choosing it does nothing.
        const auto addItem = [&](const char* key, const QString& label, bool enabled) {
            QAction* item = menu->addAction(label);
            item->setObjectName(QString::fromLatin1(key));
            item->setEnabled(enabled);
            if (enabled) {
                const QString k = QString::fromLatin1(key);
                _connections.push_back(connect(item, &QAction::triggered, this, [this, k] { _choose(k); }));
            }
        };
        addItem("show", _texts.show, true);
        menu->addSeparator();
        addItem("status", _texts.status, false);
        menu->addSeparator();
        addItem("exit", _texts.exit, true);

        // Without its own picture the alert still shows: the plain icon is better than none.
        const QIcon alert(_alertIconAsset);
        _image = image;
        _alertImage = alert.availableSizes().isEmpty() ? image : alert;
        // When `setTexts` asked for the alert before the icon existed, the icon starts with the
        // alert picture. `_alertShown` records which picture is on, so `_showTexts` swaps it only
        // on a change.
        auto icon = std::make_unique<QSystemTrayIcon>(_texts.alert ? _alertImage : _image);
        _alertShown = _texts.alert;
        icon->setToolTip(_texts.toolTip);
        icon->setContextMenu(menu.get());
        _connections.push_back(connect(icon.get(), &QSystemTrayIcon::activated, this, &TrayManagerAppTray::_onActivated));
        icon->show();
        // Moved into the members only after every step has succeeded. `_menu` keeps alive the menu
        // that the icon shows.
        _menu = std::move(menu);
        _icon = std::move(icon);
        _created = true;
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneTray).noquote() << "Tray: не смог создать иконку в трее: " + QString::fromUtf8(e.what());
    }
}

void TrayManagerAppTray::setTexts(const TrayTexts& texts) {
    // Equal texts return early, so repeated identical status updates touch neither the menu nor
    // the icon.
    if (texts == _texts) return;
    _texts = texts;
    _showTexts();
}

void TrayManagerAppTray::_showTexts() {
    // Before the icon exists, the texts are only stored, and `initialize` reads them from
    // `_texts`.
    if (!_created) return;
    const auto label = [this](const char* key, const QString& text) {
        if (QAction* item = menuItem(QString::fromLatin1(key))) item->setText(text);
    };
    label("show", _texts.show);
    label("status", _texts.status);
    label("exit", _texts.exit);
    _icon->setToolTip(_texts.toolTip);
    if (_texts.alert != _alertShown) _icon->setIcon(_texts.alert ? _alertImage : _image);
    _alertShown = _texts.alert;
}

bool TrayManagerAppTray::isAvailable() const { return _created && QSystemTrayIcon::isSystemTrayAvailable(); }

QAction* TrayManagerAppTray::menuItem(const QString& key) const {
    if (!_menu) return nullptr;
    for (QAction* a : _menu->actions()) {
        if (a->objectName() == key) return a;
    }
    return nullptr;
}

void TrayManagerAppTray::_onActivated(QSystemTrayIcon::ActivationReason reason) {
    // A left click shows the window; the right button opens the menu by itself.
    if (reason == QSystemTrayIcon::Trigger && _showAction) _showAction();
}

// Keys other than "show" and "exit", such as "status", do nothing.
void TrayManagerAppTray::_choose(const QString& key) {
    if (key == QLatin1String("show")) {
        if (_showAction) _showAction();
    } else if (key == QLatin1String("exit")) {
        if (_exitAction) _exitAction();
    }
}

QCoro::Task<void> TrayManagerAppTray::dispose() {
    for (const auto& c : _connections) disconnect(c);
    // Cleared so that the destructor does not disconnect these again.
    _connections.clear();
    if (_created) {
        try {
            _icon->hide();
            // The exit item may be the one whose signal is running now: let the loop delete them.
            _icon.release()->deleteLater();
            _menu.release()->deleteLater();
        } catch (const std::exception& e) {
            qCWarning(lcVeltraneTray).noquote() << "Tray: не смог убрать иконку: " + QString::fromUtf8(e.what());
        }
        // After this, `_icon` and `_menu` are null. So a second `dispose` does nothing, `menuItem`
        // returns null and `isAvailable` is false.
        _created = false;
    }
    co_return;
}

}  // namespace veltrane
