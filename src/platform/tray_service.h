#pragma once

#include <functional>
#include <memory>

#include <QAction>
#include <QIcon>
#include <QCoro/QCoroTask>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

namespace veltrane {

// The words of the tray in the interface language: its two menu items, the status item (the
// protection summary the status bar shows) and the tooltip; and whether the icon wears the
// badge that says some account is not protected.
struct TrayTexts {
    QString show;
    QString status;
    QString exit;
    QString toolTip;
    bool alert = false;
    friend bool operator==(const TrayTexts&, const TrayTexts&) = default;
};

// The icon in the system tray with its small menu.
class AppTray {
public:
    virtual ~AppTray() = default;
    virtual void initialize(std::function<void()> exitAction, std::function<void()> showAction) = 0;
    // Replaces the words of the menu and the tooltip; kept for an icon created later.
    virtual void setTexts(const TrayTexts& texts) = 0;
    // Stops listening and removes the icon.
    virtual QCoro::Task<void> dispose() = 0;
};

// A QSystemTrayIcon with the menu "Показать", "Защита: определяется…" (disabled) and "Выход"
// until the program gives it the words of the interface language (setTexts);
// a left click on the icon shows the window. The picture is the icon theme's under
// `themeIconName` when the theme has one (the installed program's own icons; the tray of the
// desktop then gets the name and draws it at its size), else the built-in `iconAsset`. While the
// texts ask for the alert it is the built-in `alertIconAsset` (no theme has that one).
class TrayManagerAppTray final : public QObject, public AppTray {
    Q_OBJECT
public:
    static constexpr const char* defaultIconAsset = ":/assets/tray/tray_icon.ico";
    static constexpr const char* defaultAlertIconAsset = ":/assets/tray/tray_icon_alert.ico";

    explicit TrayManagerAppTray(QString iconAsset, QString themeIconName = {}, QObject* parent = nullptr,
                                QString alertIconAsset = QString::fromLatin1(defaultAlertIconAsset));
    ~TrayManagerAppTray() override;

    void initialize(std::function<void()> exitAction, std::function<void()> showAction) override;
    QCoro::Task<void> dispose() override;
    void setTexts(const TrayTexts& texts) override;
    const TrayTexts& texts() const { return _texts; }

    // Whether the icon exists.
    bool isCreated() const { return _created; }
    // Whether the icon can be seen: it exists and the desktop offers a tray.
    bool isAvailable() const;

    // The menu item with this key ("show", "status", "exit"), or none.
    QAction* menuItem(const QString& key) const;
    QSystemTrayIcon* icon() const { return _icon.get(); }

private:
    void _onActivated(QSystemTrayIcon::ActivationReason reason);
    void _choose(const QString& key);
    void _showTexts();

    QString _iconAsset;
    QString _themeIconName;
    QString _alertIconAsset;
    QIcon _image;
    QIcon _alertImage;
    bool _alertShown = false;
    TrayTexts _texts{QStringLiteral("Показать"), QStringLiteral("Защита: определяется…"), QStringLiteral("Выход"),
                     QStringLiteral("Veltrane")};
    std::function<void()> _exitAction;
    std::function<void()> _showAction;
    std::unique_ptr<QMenu> _menu;
    std::unique_ptr<QSystemTrayIcon> _icon;
    std::vector<QMetaObject::Connection> _connections;
    bool _created = false;
};

}  // namespace veltrane
