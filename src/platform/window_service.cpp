/*
 * Keeps the main window's size and position in the settings store and decides what closing and
 * minimizing do. initialize makes the window through the factory once, places it from the stored
 * geometry, then starts watching it. Geometry changes arm a timer whose callback saves the
 * geometry. An event filter turns each close request into _handleClose, which either hides the
 * window or runs the exit action and then _destroyWindow. _connections and _listening record every
 * hook on the window, so _stopListening can undo them.
 */
#include "platform/window_service.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QEvent>
#include <QLoggingCategory>
#include <QScreen>

#include "platform/shell_tasks.h"

Q_LOGGING_CATEGORY(lcVeltraneWindow, "veltrane.window")

namespace veltrane {

namespace {

// Reads a setting as a number after trimming: text that is not a number, or is infinite or NaN,
// gives none. For example, " 812 " gives 812 and "wide" gives none.
std::optional<double> storedNumber(const SettingsStore& settings, const char* key) {
    const auto text = settings.getString(key);
    if (!text) return std::nullopt;
    bool ok = false;
    const double v = QString::fromStdString(*text).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString textOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

WindowManagerAppWindow::WindowManagerAppWindow(SettingsStore& settings, Clock& clock, WindowFactory createWindow,
                                               QObject* parent)
    : QObject(parent), _settings(settings), _clock(clock), _createWindow(std::move(createWindow)) {}

WindowManagerAppWindow::~WindowManagerAppWindow() { _stopListening(); }

QSize WindowManagerAppWindow::restoredSize(const SettingsStore& settings) {
    const auto w = storedNumber(settings, keyWidth);
    const auto h = storedNumber(settings, keyHeight);
    if (!w || !h) return {defaultWidth, defaultHeight};
    // Each side is clamped on its own and rounded, e.g. a stored 500 × 12000.6 gives 900 × 10000;
    // if either side is missing, both fall back to the defaults.
    const double cw = std::clamp(*w, double(minimumWidth), double(largestSize));
    const double ch = std::clamp(*h, double(minimumHeight), double(largestSize));
    return {int(std::lround(cw)), int(std::lround(ch))};
}

std::optional<QPoint> WindowManagerAppWindow::restoredPosition(const SettingsStore& settings) {
    const auto x = storedNumber(settings, keyX);
    const auto y = storedNumber(settings, keyY);
    if (!x || !y) return std::nullopt;
    const auto inRange = [](double v) { return v >= -positionLimit && v <= positionLimit; };
    // One coordinate out of range discards the whole position, e.g. x = -25000 makes initialize
    // centre the window.
    if (!inRange(*x) || !inRange(*y)) return std::nullopt;
    return QPoint(int(std::lround(*x)), int(std::lround(*y)));
}

void WindowManagerAppWindow::setBeforeExit(std::function<QCoro::Task<void>()> action) { _beforeExit = std::move(action); }

void WindowManagerAppWindow::setCanRestoreHidden(std::function<bool()> check) { _canRestoreHidden = std::move(check); }

bool WindowManagerAppWindow::_canHide() const { return !_canRestoreHidden || _canRestoreHidden(); }

void WindowManagerAppWindow::initialize(const QString& title) {
    // Set before the factory runs, so a failed creation is not retried by a later call.
    if (_initialized) return;
    _initialized = true;
    _window = _createWindow ? _createWindow() : nullptr;
    if (!_window) {
        qCWarning(lcVeltraneWindow).noquote() << "Window: окно не создано";
        return;
    }
    // Listening starts before the window is shown, so a close or minimize is handled from the
    // first frame on.
    _listen();

    const QSize size = restoredSize(_settings);
    const auto position = restoredPosition(_settings);
    _window->setTitle(title);
    // A normal title bar with the system's own buttons.
    _window->setFlags((_window->flags() & ~(Qt::FramelessWindowHint | Qt::CustomizeWindowHint)) | Qt::Window);
    _window->setMinimumSize(QSize(minimumWidth, minimumHeight));
    _window->resize(size);
    if (position) {
        // saveGeometry stores the frame position, so it is put back as a frame position.
        _window->setFramePosition(*position);
    } else if (QScreen* screen = _window->screen()) {
        const QRect area = screen->availableGeometry();
        // Centred in the screen's free area, e.g. an area at 0,0 of 1920 × 1040 has centre
        // 959,519, and a 1100 × 780 window goes to 409,129; with no screen the position is not
        // set.
        _window->setPosition(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    _window->show();
    _window->requestActivate();

    // Placing and showing the window are not the user's moves: only later ones are saved.
    _connections.push_back(connect(_window, &QWindow::xChanged, this, &WindowManagerAppWindow::_onGeometryChanged));
    _connections.push_back(connect(_window, &QWindow::yChanged, this, &WindowManagerAppWindow::_onGeometryChanged));
    _connections.push_back(connect(_window, &QWindow::widthChanged, this, &WindowManagerAppWindow::_onGeometryChanged));
    _connections.push_back(connect(_window, &QWindow::heightChanged, this, &WindowManagerAppWindow::_onGeometryChanged));
}

void WindowManagerAppWindow::_listen() {
    if (!_window || _listening) return;
    _listening = true;
    _window->installEventFilter(this);
    _connections.push_back(
        connect(_window, &QWindow::windowStateChanged, this, &WindowManagerAppWindow::_onWindowStateChanged));
}

void WindowManagerAppWindow::_stopListening() {
    for (const auto& c : _connections) disconnect(c);
    _connections.clear();
    if (_window && _listening) _window->removeEventFilter(this);
    _listening = false;
}

void WindowManagerAppWindow::show() {
    if (!_window || _closed) return;
    // Clearing only the minimized flag keeps a maximized state.
    _window->setWindowStates(_window->windowStates() & ~Qt::WindowMinimized);
    _window->show();
    _window->raise();
    _window->requestActivate();
}

QCoro::Task<void> WindowManagerAppWindow::close() {
    QPointer<WindowManagerAppWindow> self(this);
    co_await saveGeometry();
    // The await can outlive this object; the guard stops any use of it once destroyed.
    if (!self) co_return;
    _destroyWindow();
}

void WindowManagerAppWindow::_destroyWindow() {
    if (_closed) return;
    _closed = true;
    // Set before the window is closed, so the event filter lets this close event through instead
    // of starting another _handleClose.
    _closingAllowed = true;
    // A pending save is stopped so nothing writes geometry after the close.
    if (_pendingSave) _pendingSave->stop();
    _stopListening();
    if (_window) _window->close();
    Q_EMIT closed();
}

QCoro::Task<void> WindowManagerAppWindow::saveGeometry() {
    try {
        // Nothing is stored while minimized, so the last normal geometry is kept. A failure is
        // logged, never thrown, and keys written before it stay written.
        if (!_window || (_window->windowStates() & Qt::WindowMinimized)) co_return;
        const QPoint pos = _window->framePosition();
        const int w = _window->width();
        const int h = _window->height();
        co_await _settings.setString(keyX, std::to_string(pos.x()));
        co_await _settings.setString(keyY, std::to_string(pos.y()));
        co_await _settings.setString(keyWidth, std::to_string(w));
        co_await _settings.setString(keyHeight, std::to_string(h));
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneWindow).noquote() << "Window: не смог сохранить геометрию: " + textOf(e);
    }
}

QCoro::Task<void> WindowManagerAppWindow::setMinimizeToTray(bool on) {
    co_await _settings.setString(keyMinimizeToTray, on ? "true" : "false");
}

bool WindowManagerAppWindow::minimizeToTray() const {
    const auto v = _settings.getString(keyMinimizeToTray);
    // Absent means on; any stored text other than "true" means off.
    return !v || *v == "true";
}

QCoro::Task<void> WindowManagerAppWindow::dispose() {
    if (_pendingSave) {
        _pendingSave->stop();
        _pendingSave.reset();
    }
    _stopListening();
    co_return;
}

void WindowManagerAppWindow::_onGeometryChanged() {
    if (!_window || _closed) return;
    if (!_pendingSave) {
        // Made on the first change and reused; each later change calls start with saveDelay again.
        // The callback runs the save detached, and a failure is logged.
        _pendingSave = _clock.createTimer();
        _pendingSave->setCallback([this] {
            shell::runDetached(lcVeltraneWindow(), saveGeometry(), QStringLiteral("Window: не смог сохранить геометрию: "));
        });
    }
    _pendingSave->start(saveDelay);
}

void WindowManagerAppWindow::_onWindowStateChanged(Qt::WindowState state) {
    // The window is hidden only on a change to minimized with the setting on and a way to bring it
    // back; otherwise the minimize stays as it is.
    if (state != Qt::WindowMinimized || !minimizeToTray() || !_canHide()) return;
    _hideToTray();
}

void WindowManagerAppWindow::_hideToTray() {
    try {
        if (!_window) return;
        if (_canHide()) {
            _window->hide();
        } else if (!(_window->windowStates() & Qt::WindowMinimized)) {
            // Nothing could bring a hidden window back: keep it reachable from the task bar.
            _window->showMinimized();
        }
    } catch (const std::exception& e) {
        qCWarning(lcVeltraneWindow).noquote() << "Window: не удалось убрать в трей: " + textOf(e);
    }
}

bool WindowManagerAppWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only _destroyWindow sets _closingAllowed, so every other close of the watched window is
    // refused here.
    if (watched == _window && event->type() == QEvent::Close && !_closingAllowed) {
        event->ignore();
        // Handled after this event: the window cannot be closed from inside its own close event.
        QMetaObject::invokeMethod(
            this,
            [this] {
                shell::runDetached(lcVeltraneWindow(), _handleClose(), QStringLiteral("Window: закрытие не удалось: "));
            },
            Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QCoro::Task<void> WindowManagerAppWindow::_handleClose() {
    // A second close request while one runs, or after the window is gone, does nothing.
    if (_closing || _closed) co_return;
    _closing = true;
    QPointer<WindowManagerAppWindow> self(this);
    co_await saveGeometry();
    if (!self) co_return;
    if (minimizeToTray()) {
        // Cleared so the next close request is handled again; only the exit path keeps it set.
        _closing = false;
        _hideToTray();
        co_return;
    }
    if (_beforeExit) {
        try {
            // A failing exit action is logged, and the window is still destroyed.
            co_await _beforeExit();
        } catch (const std::exception& e) {
            qCWarning(lcVeltraneWindow).noquote() << "Window: завершение не удалось: " + textOf(e);
        }
        if (!self) co_return;
    }
    _destroyWindow();
}

}  // namespace veltrane
