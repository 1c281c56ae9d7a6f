#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWindow>

#include "domain/ports/clock.h"
#include "domain/ports/settings_store.h"

namespace veltrane {

// The main window's frame as the host sees it.
class AppWindow {
public:
    virtual ~AppWindow() = default;
    // Once: restores the stored size and position and shows the window.
    virtual void initialize(const QString& title) = 0;
    // Shows the window, restored if minimized, and gives it focus.
    virtual void show() = 0;
    // Saves the geometry, then closes the window for good.
    virtual QCoro::Task<void> close() = 0;
    virtual QCoro::Task<void> saveGeometry() = 0;
    virtual QCoro::Task<void> setMinimizeToTray(bool on) = 0;
    virtual bool minimizeToTray() const = 0;
    // Cancels a pending geometry save and stops listening to the window.
    virtual QCoro::Task<void> dispose() = 0;
};

// The window's size and position kept in the settings store, and what closing and minimizing
// do: with minimize-to-tray on (the default) both only hide the window, so enforcement runs on
// in the background. When nothing could bring a hidden window back (no system tray), the window
// is minimized instead of hidden.
class WindowManagerAppWindow final : public QObject, public AppWindow {
    Q_OBJECT
public:
    static constexpr int minimumWidth = 900;
    static constexpr int minimumHeight = 700;
    static constexpr int defaultWidth = 1100;
    static constexpr int defaultHeight = 780;
    static constexpr int largestSize = 10000;
    static constexpr int positionLimit = 20000;
    static constexpr Duration saveDelay = std::chrono::milliseconds(500);

    static constexpr const char* keyX = "window.x";
    static constexpr const char* keyY = "window.y";
    static constexpr const char* keyWidth = "window.width";
    static constexpr const char* keyHeight = "window.height";
    static constexpr const char* keyMinimizeToTray = "window.minimize_to_tray";

    // Makes the window (not yet shown). The window stays owned by whoever made it.
    using WindowFactory = std::function<QWindow*()>;

    WindowManagerAppWindow(SettingsStore& settings, Clock& clock, WindowFactory createWindow,
                           QObject* parent = nullptr);
    ~WindowManagerAppWindow() override;

    void initialize(const QString& title) override;
    void show() override;
    QCoro::Task<void> close() override;
    QCoro::Task<void> saveGeometry() override;
    QCoro::Task<void> setMinimizeToTray(bool on) override;
    bool minimizeToTray() const override;
    QCoro::Task<void> dispose() override;

    // Runs when a close request ends the program (minimize-to-tray off), before the window goes.
    void setBeforeExit(std::function<QCoro::Task<void>()> action);
    // Whether a hidden window can be brought back (a tray icon exists).
    void setCanRestoreHidden(std::function<bool()> check);

    QWindow* window() const { return _window; }
    bool isClosed() const { return _closed; }

    // The stored size clamped to 900…10000 × 700…10000, or 1100 × 780 when none is stored.
    static QSize restoredSize(const SettingsStore& settings);
    // The stored position when both coordinates lie within ±20000, else none (centre the window).
    static std::optional<QPoint> restoredPosition(const SettingsStore& settings);

Q_SIGNALS:
    // The window was closed for good; the program ends with it.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<void> _handleClose();
    void _hideToTray();
    void _onGeometryChanged();
    void _onWindowStateChanged(Qt::WindowState state);
    void _listen();
    void _stopListening();
    void _destroyWindow();
    bool _canHide() const;

    SettingsStore& _settings;
    Clock& _clock;
    WindowFactory _createWindow;
    QPointer<QWindow> _window;
    std::unique_ptr<Timer> _pendingSave;
    std::function<QCoro::Task<void>()> _beforeExit;
    std::function<bool()> _canRestoreHidden;
    std::vector<QMetaObject::Connection> _connections;
    bool _initialized = false;
    bool _listening = false;
    bool _closingAllowed = false;
    bool _closing = false;
    bool _closed = false;
};

}  // namespace veltrane
