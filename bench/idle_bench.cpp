// What the program costs while nothing happens: one account connected to a fake exchange on
// 127.0.0.1 (polled every 3 s, its stream open, one position and one order that stay as they
// are), the real window shown on the offscreen platform with that account's card.
//
//   bench_idle [seconds] [window|no-window]
//
// Prints the process's CPU time over the period (getrusage: user and system) as a share of one
// core, the frames the window rendered in it and the account views the registry published. The
// fake exchange answers in the same process, so its share is included; `no-window` runs the same
// without the interface for comparison.
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/event_log_impl.h"
#include "platform/settings_store_impl.h"
#include "runtime/accounts_notifier.h"
#include "runtime/settings_notifier.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/fake_stores.h"
#include "support/guard_rig.h"
#include "ui/app/veltrane_app.h"

using namespace veltrane;
using Json = nlohmann::json;

namespace {

// Runs the event loop (blocking, not spinning: the wait itself must cost nothing) until `done`
// holds, checked every 50 ms; false after `deadlineMs`.
bool waitUntil(const std::function<bool()>& done, int deadlineMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > deadlineMs) return false;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

bool anyVisible(QQuickItem* root, const QString& name) {
    if (!root) return false;
    if (root->objectName() == name && root->isVisible()) return true;
    for (QQuickItem* child : root->childItems()) {
        if (anyVisible(child, name)) return true;
    }
    return false;
}

Json positionRow() {
    return {{"symbol", "BTCUSDT"}, {"positionIdx", 0}, {"side", "Buy"}, {"size", "0.1"}, {"avgPrice", "30000"},
            {"markPrice", "30000"}, {"leverage", "10"}, {"positionValue", "3000"}, {"unrealisedPnl", "12.5"}};
}

// Within the entry limit: the guard leaves it alone.
Json orderRow() {
    return {{"orderId", "idle-1"}, {"orderLinkId", ""}, {"symbol", "BTCUSDT"}, {"side", "Buy"},
            {"orderType", "Limit"}, {"price", "29000"}, {"qty", "0.01"}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", ""}, {"triggerPrice", ""},
            {"reduceOnly", false}, {"positionIdx", 0}};
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const bool withWindow = !(argc > 2 && std::string(argv[2]) == "no-window");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);

    // The guard: one account with its keys, connected to the fake exchange.
    QTemporaryDir dir;
    testing::FakeBybit fake;
    if (!fake.start()) {
        std::fprintf(stderr, "bench_idle: the fake exchange could not listen\n");
        return 1;
    }
    testing::GuardRig rig(fake);
    rig.listBtcusdt();
    fake.putPosition(positionRow());
    fake.putOrder(orderRow());
    testing::MemorySettingsStore accountStore;
    testing::MemorySecureStore secure;
    FileAppendOnlyLog log(dir.filePath("events.jsonl"));
    const std::string id = "idle";
    accountStore.values["accounts"] =
        Json::array({{{"id", id}, {"exchange", "Bybit"}, {"label", "Idle desk"}, {"isDemo", false},
                      {"hasCredentials", true},
                      {"limits", {{"maxPositionValue", "100000"}, {"maxEntryValue", "1000"}, {"enabled", true},
                                  {"entryPolicy", "shrink"}}}}})
            .dump();
    rig.storeKeys(secure, id);
    std::unique_ptr<AccountsNotifier> registry = rig.start(accountStore, secure, log);
    int published = 0;
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, [&published] { ++published; });

    // The interface, built as the program builds it, on settings of its own.
    InMemorySettingsStore uiStore;
    SettingsNotifier settings(
        uiStore, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
    QQmlEngine engine;
    std::unique_ptr<ui::VeltraneApp> ui;
    std::unique_ptr<QQuickWindow> window;
    std::atomic<int> rendered{0};
    int swapped = 0;
    if (withWindow) {
        ui::VeltraneApp::prepareEngine(engine);
        ui = std::make_unique<ui::VeltraneApp>(engine, settings, registry.get(),
                                               ui::VeltraneApp::Options{{QStringLiteral("en")}, false});
        ui->accounts()->apply(registry->accounts());
        QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, ui.get(),
                         [u = ui.get()](const AccountViews& views) { u->accounts()->apply(views); });
        window.reset(ui::VeltraneApp::createWindow(engine, ui.get()));
        if (!window) {
            std::fprintf(stderr, "bench_idle: no window\n");
            return 1;
        }
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
        QObject::connect(
            window.get(), &QQuickWindow::afterRendering, window.get(), [&rendered] { ++rendered; },
            Qt::DirectConnection);
        window->resize(1200, 800);
        window->show();
    }

    const bool connected = waitUntil(
        [&] {
            const auto views = registry->accounts();
            return views && views->size() == 1 && views->front().connection == ConnectionState::connected &&
                   !views->front().positions.empty() && !views->front().openOrders.empty() &&
                   fake.subscribedStreams() >= 1;
        },
        20000);
    if (!connected) {
        std::fprintf(stderr, "bench_idle: the account did not connect with its position and order\n");
        return 1;
    }
    if (withWindow &&
        !waitUntil([&] { return anyVisible(window->contentItem(), QStringLiteral("positionRow")); }, 10000)) {
        std::fprintf(stderr, "bench_idle: the card shows no position\n");
        return 1;
    }
    // Whatever follows the first answers (history, instruments, the first frames) settles first.
    runFor(5000);

    const int publishedBefore = published;
    const int renderedBefore = rendered;
    const int swappedBefore = swapped;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;

    const auto views = registry->accounts();
    if (!views || views->empty() || views->front().connection != ConnectionState::connected) {
        std::fprintf(stderr, "bench_idle: the account was not connected at the end\n");
        return 1;
    }
    std::printf("idle_one_account_%s: %.3f %% of a core over %.1f s (cpu %.0f ms); frames rendered %d "
                "(frameSwapped %d); account views published %d\n",
                withWindow ? "window_shown" : "no_window", 100.0 * cpu / elapsed, elapsed, cpu * 1000.0,
                rendered - renderedBefore, swapped - swappedBefore, published - publishedBefore);
    return 0;
}
