/*
 * Tests for WindowManagerAppWindow. The static restoredSize and restoredPosition turn stored text
 * into a window size and an optional position, and tests check how they clamp or reject it. The
 * fixture tests drive a real offscreen QWindow through the service. They cover placement on first
 * start and after a restore, geometry saves that wait for moves to stop on the virtual clock, and
 * how minimizing and closing behave with the minimize-to-tray setting and tray availability. They
 * also cover dispose() and close(). Settings and trayAvailable must be set before start(), because
 * initialize() reads them.
 */
#include "platform/window_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/counting_settings_store.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

namespace veltrane {
namespace {

using testing::CountingSettingsStore;
using testing::VirtualClock;

// Lets the window system's geometry events arrive.
void settle() {
    // Two passes, so that events posted while the first pass runs, such as a geometry change
    // following a move, are also delivered before the test checks anything.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs the real event loop until done() returns true, and gives up after ms milliseconds of wall
// time, 3000 by default. Callers wrap it in ASSERT_TRUE, so a timeout fails the test instead of
// hanging it. It is used where the service finishes work through the event loop rather than on the
// virtual clock.
template <typename F>
bool pollUntil(F done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Each pass waits at most 20 ms for events, so the deadline is checked about every 20 ms
        // even when the queue stays empty.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Owns everything the service is built on: a counting settings store, the virtual clock that fires
// its timers, and the QWindow it manages. The service is made only in start(), so a test can seed
// settings or trayAvailable first.
class WindowTest : public ::testing::Test {
protected:
    WindowManagerAppWindow& start() {
        // The window provider returns the fixture's own window, so every call the service makes
        // lands on the object the test inspects.
        service = std::make_unique<WindowManagerAppWindow>(settings, clock, [this] { return &window; });
        // The lambda reads trayAvailable on every call, so a test may switch it after start(), as
        // MinimizedWindowIsNotSaved does to keep a minimized window from being hidden.
        service->setCanRestoreHidden([this] { return trayAvailable; });
        // closedCount lets tests tell a real end, which emits closed, from a close that only hides
        // or minimizes, where it stays 0.
        QObject::connect(service.get(), &WindowManagerAppWindow::closed, [this] { ++closedCount; });
        service->initialize(QStringLiteral("Veltrane"));
        return *service;
    }
    // Closes the window the way a user would. What that close does is decided by the service.
    void pressClose() { window.close(); }

    CountingSettingsStore settings;
    VirtualClock clock;
    QWindow window;
    std::unique_ptr<WindowManagerAppWindow> service;
    bool trayAvailable = true;
    int closedCount = 0;
};

// Each case gets a fresh store. Both keys missing, or only one present, gives the default
// 1100x780. 500x600 is raised to the 900x700 minimum, and 20000 is capped at 10000. Text that is
// not a finite number gives the default, which covers "abc", inf, nan, 1e400, -1e400 and 200000
// nines. Fractions round to nearest: 1000.6 becomes 1001 and 750.4 becomes 750.
TEST(WindowGeometry, StoredSizeIsClampedOrReplacedByTheDefault) {
    // Numbers beyond a double reach the window as their stored text (see parseStoredJson).
    static const std::string manyDigits(200000, '9');
    struct Case {
        const char* width;
        const char* height;
        QSize expected;
    } cases[] = {
        {nullptr, nullptr, {1100, 780}}, {"1200", nullptr, {1100, 780}}, {"500", "600", {900, 700}},
        {"20000", "20000", {10000, 10000}}, {"1280", "800", {1280, 800}}, {"abc", "800", {1100, 780}},
        {"inf", "800", {1100, 780}},     {"nan", "800", {1100, 780}},    {"1000.6", "750.4", {1001, 750}},
        {"1e400", "800", {1100, 780}},   {"1200", "-1e400", {1100, 780}}, {manyDigits.c_str(), "800", {1100, 780}},
    };
    for (const Case& c : cases) {
        // The width is cut to 20 characters so the 200000-digit case does not flood the failure
        // output.
        SCOPED_TRACE(std::string(c.width ? c.width : "-").substr(0, 20) + " x " + (c.height ? c.height : "-"));
        CountingSettingsStore s;
        if (c.width) s.put("window.width", c.width);
        if (c.height) s.put("window.height", c.height);
        EXPECT_EQ(WindowManagerAppWindow::restoredSize(s), c.expected);
    }
}

// Both coordinates must be present, numeric and within ±20000 inclusive. -20000 and 20000 pass.
// 25000 and -20001 fail, as do a missing y, nan and "left", and any failure gives nullopt.
TEST(WindowGeometry, StoredPositionMustLieWithinTwentyThousand) {
    struct Case {
        const char* x;
        const char* y;
        std::optional<QPoint> expected;
    } cases[] = {
        {"100", "50", QPoint(100, 50)},    {"-20000", "20000", QPoint(-20000, 20000)},
        {"25000", "50", std::nullopt},     {"100", "-20001", std::nullopt},
        {"100", nullptr, std::nullopt},    {"nan", "50", std::nullopt},
        {"left", "50", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x ? c.x : "-") + ", " + (c.y ? c.y : "-"));
        CountingSettingsStore s;
        if (c.x) s.put("window.x", c.x);
        if (c.y) s.put("window.y", c.y);
        EXPECT_EQ(WindowManagerAppWindow::restoredPosition(s), c.expected);
    }
}

// With no stored geometry the window opens at the default size, with the 900x700 minimum set, and
// centred in the available area of its screen.
TEST_F(WindowTest, FirstStartOpensACentredDefaultWindow) {
    start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.title(), QStringLiteral("Veltrane"));
    EXPECT_EQ(window.size(), QSize(1100, 780));
    EXPECT_EQ(window.minimumSize(), QSize(900, 700));
    // A tolerance of 1 pixel allows for centres that round differently when the size difference is
    // odd.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_NEAR(window.geometry().center().x(), area.center().x(), 1);
    EXPECT_NEAR(window.geometry().center().y(), area.center().y(), 1);
    // Two seconds is well past the 500 ms save delay, so a save scheduled by the initial placement
    // would already have written.
    clock.advance(std::chrono::seconds(2));
    EXPECT_EQ(settings.writes("window.x"), 0) << "placing the window is not a move to remember";
}

// Each dimension is clamped on its own: width 20000 becomes 10000 and height 500 rises to 700. The
// position -20000, 40 is at the edge of the accepted range and is used as stored.
TEST_F(WindowTest, StoredGeometryIsRestored) {
    settings.put("window.x", "-20000");
    settings.put("window.y", "40");
    settings.put("window.width", "20000");
    settings.put("window.height", "500");
    start();
    EXPECT_EQ(window.framePosition(), QPoint(-20000, 40));
    EXPECT_EQ(window.size(), QSize(10000, 700));
}

// Five moves 300 ms apart, then a resize. Each change restarts the 500 ms wait, so nothing is
// written until 500 ms after the resize, and then once. The last move puts x at 100 + 10 × 4 =
// 140.
TEST_F(WindowTest, GeometryIsSavedOnce500MsAfterTheLastMove) {
    start();
    for (int i = 0; i < 5; ++i) {
        window.setFramePosition(QPoint(100 + 10 * i, 60));
        settle();
        clock.advance(std::chrono::milliseconds(300));
    }
    window.resize(1300, 900);
    settle();
    // 499 ms after the resize, the save is still pending.
    clock.advance(std::chrono::milliseconds(499));
    EXPECT_EQ(settings.writes("window.x"), 0);
    clock.advance(std::chrono::milliseconds(1));
    // The timer fires on the virtual clock, but the writes finish through the event loop, so the
    // test polls. A single height write means one save covered every move.
    ASSERT_TRUE(pollUntil([&] { return settings.writes("window.height") == 1; }));
    EXPECT_EQ(settings.writes("window.x"), 1);
    EXPECT_EQ(settings.getString("window.x"), "140");
    EXPECT_EQ(settings.getString("window.y"), "60");
    EXPECT_EQ(settings.getString("window.width"), "1300");
    EXPECT_EQ(settings.getString("window.height"), "900");
}

TEST_F(WindowTest, MinimizedWindowIsNotSaved) {
    start();
    trayAvailable = false;  // keep it minimized rather than hidden
    window.showMinimized();
    // An explicit save is skipped while the window is minimized, so no x is written.
    AWAIT_TASK(service->saveGeometry());
    EXPECT_EQ(settings.writes("window.x"), 0);
}

// A missing value reads as on. Writes store the text "true" or "false". Any other stored text,
// such as "yes", reads as off.
TEST_F(WindowTest, MinimizeToTraySettingIsStoredAsText) {
    start();
    EXPECT_TRUE(service->minimizeToTray()) << "missing counts as on";
    AWAIT_TASK(service->setMinimizeToTray(false));
    EXPECT_EQ(settings.getString("window.minimize_to_tray"), "false");
    EXPECT_FALSE(service->minimizeToTray());
    AWAIT_TASK(service->setMinimizeToTray(true));
    EXPECT_EQ(settings.getString("window.minimize_to_tray"), "true");
    EXPECT_TRUE(service->minimizeToTray());
    settings.put("window.minimize_to_tray", "yes");
    EXPECT_FALSE(service->minimizeToTray());
}

// With the setting on by default, minimizing hides the window. show() makes it visible again and
// clears the minimized state.
TEST_F(WindowTest, MinimizingHidesToTheTrayAndShowBringsItBack) {
    start();
    window.showMinimized();
    ASSERT_TRUE(pollUntil([&] { return !window.isVisible(); }));
    service->show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.windowStates() & Qt::WindowMinimized);
}

TEST_F(WindowTest, MinimizingWithMinimizeToTrayOffOnlyMinimizes) {
    settings.put("window.minimize_to_tray", "false");
    start();
    window.showMinimized();
    // One pass is enough for the service to react to the state change, so a still-visible window
    // shows it did not hide it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowStates() & Qt::WindowMinimized);
}

// Closing with the setting on saves the geometry once and hides the window. It runs no exit
// action, emits no closed and leaves isClosed false, so show() can bring the window back.
TEST_F(WindowTest, CloseWithMinimizeToTraySavesAndHides) {
    int exits = 0;
    start();
    service->setBeforeExit([&]() -> QCoro::Task<void> {
        ++exits;
        co_return;
    });
    pressClose();
    ASSERT_TRUE(pollUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(settings.writes("window.width"), 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(closedCount, 0);
    EXPECT_FALSE(service->isClosed());
    service->show();
    EXPECT_TRUE(window.isVisible());
}

// Without a tray a hidden window could not be brought back, so closing minimizes instead, and the
// service still does not end.
TEST_F(WindowTest, CloseWithoutATrayMinimizesInsteadOfHiding) {
    trayAvailable = false;
    start();
    pressClose();
    ASSERT_TRUE(pollUntil([&] { return bool(window.windowStates() & Qt::WindowMinimized); }));
    EXPECT_TRUE(window.isVisible()) << "a hidden window could never be found again";
    EXPECT_EQ(closedCount, 0);
}

// With the setting off, closing ends the service for good. The geometry is saved before the exit
// action runs, and the exit action runs before closed is emitted.
TEST_F(WindowTest, CloseWithMinimizeToTrayOffSavesRunsTheExitActionAndEnds) {
    settings.put("window.minimize_to_tray", "false");
    std::vector<std::string> order;
    start();
    service->setBeforeExit([&]() -> QCoro::Task<void> {
        // Records how many height writes exist when the exit action runs. A 1 there proves the
        // save came first.
        order.push_back("exit action, geometry saved: " + std::to_string(settings.writes("window.height")));
        co_return;
    });
    QObject::connect(service.get(), &WindowManagerAppWindow::closed, [&] { order.push_back("closed"); });
    pressClose();
    ASSERT_TRUE(pollUntil([&] { return closedCount == 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"exit action, geometry saved: 1", "closed"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(service->isClosed());
}

// After dispose, a move whose save was still waiting is never written. Minimizing also no longer
// hides the window.
TEST_F(WindowTest, DisposeStopsListening) {
    start();
    window.setFramePosition(QPoint(300, 200));
    settle();
    AWAIT_TASK(service->dispose());
    clock.advance(std::chrono::seconds(1));
    // One second is past the 500 ms delay, so a save that had not been cancelled would have run.
    EXPECT_EQ(settings.writes("window.x"), 0) << "a pending save is cancelled";
    window.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible()) << "no longer hidden to the tray";
}

// close() ends the service even though minimize-to-tray is on: one save, one closed signal and a
// hidden window.
TEST_F(WindowTest, CloseSavesThenEndsForGood) {
    start();
    AWAIT_TASK(service->close());
    EXPECT_EQ(settings.writes("window.x"), 1);
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace veltrane
