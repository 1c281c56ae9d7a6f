// The interface's costs, each printed as one line to compare between builds:
//   bench_shell first-frame [runs]     start of the built program to its first frame, 10 stored accounts
//   bench_shell memory [seconds]       resident memory of the program with its window and 10 accounts
//   bench_shell view-update [updates]  a new AccountView (50 positions, 100 orders, 200 events)
//                                      applied to the list model plus the next frame, in process
// The program runs in a fresh sandbox (own home and data folders, offscreen platform, no session
// bus); its accounts have keys marked as stored, and nothing they could reach is reachable.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app_state/account_view.h"
#include "platform/settings_store_impl.h"
#include "runtime/settings_notifier.h"
#include "ui/app/veltrane_app.h"


using namespace veltrane;

namespace {

// Number of stored accounts in each sandbox used by the first-frame and memory modes; the printed
// metric names say "10_accounts", so they must change with it.
constexpr int kAccounts = 10;

// A sandbox whose settings file holds `accounts` accounts.
struct Sandbox {
    // QTemporaryDir removes the folder tree when the Sandbox is destroyed, so each run that builds
    // its own Sandbox starts with no files left by an earlier run.
    QTemporaryDir root;
    // Starts as a copy of this process's environment; the constructor then strips the display and
    // bus variables and points every per-user folder into the sandbox.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    explicit Sandbox(int accounts) {
        // The settings file is written under data/Veltrane, so that folder must exist before the
        // write below.
        for (const char* sub : {"/home", "/data/Veltrane", "/config", "/runtime"}) QDir().mkpath(root.path() + sub);
        // Restricts the runtime folder to its owner, since XDG_RUNTIME_DIR is expected to be
        // owner-only (0700).
        QFile::setPermissions(root.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Each AccountRecord is serialised with its own toJson; only the id, label, stored-key
        // flag and position ceiling differ from the defaults.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < accounts; ++i) {
            AccountRecord r;
            r.id = "bench-" + std::to_string(i);
            r.label = "Bybit " + std::to_string(i + 1);
            r.hasCredentials = true;
            r.limits.maxPositionValue = Decimal::fromString("10000");
            list.push_back(r.toJson());
        }
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        // The list is dumped to a string and stored as the string value of "accounts", so the
        // settings file holds JSON text inside a JSON string field.
        doc["accounts"] = list.dump();
        QFile f(root.path() + "/data/Veltrane/settings.json");
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(doc.dump(2)));

        // With these removed and the offscreen platform set, the child cannot reach a real display
        // or session bus.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Enables the startup logging category, whose info line on stderr is the frame line that
        // startToFirstFrame waits for.
        env.insert("QT_LOGGING_RULES", "veltrane.startup.info=true");
        env.insert("HOME", root.path() + "/home");
        env.insert("XDG_DATA_HOME", root.path() + "/data");
        env.insert("XDG_CONFIG_HOME", root.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
    }
};

// Asks the program to exit and allows it 10 s; only then is it killed, with a further 5 s to be
// reaped.
void stop(QProcess& p) {
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

// Starts the program and waits for its frame line; ms from start, or -1.
double startToFirstFrame(QProcess& p, Sandbox& box) {
    // The program path comes from the VELTRANE_PROGRAM build macro.
    p.setProgram(QStringLiteral(VELTRANE_PROGRAM));
    p.setProcessEnvironment(box.env);
    // Only stderr is read, so stdout is discarded to keep it from filling a pipe.
    p.setStandardOutputFile(QProcess::nullDevice());
    static const QRegularExpression frameLine(QStringLiteral("Startup: first frame after (\\d+) ms"));
    // The clock starts before start(), so the figure includes launching the process, not only the
    // time after its main().
    QElapsedTimer clock;
    clock.start();
    p.start();
    QByteArray err;
    const QDeadlineTimer deadline(30000);
    // The loop ends when the frame line appears, the 30 s deadline passes or the process exits;
    // the last two return -1.
    while (!deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(20);
        err += p.readAllStandardError();
        // All stderr gathered so far is matched on each pass, so a frame line split across two
        // reads still matches.
        if (frameLine.match(QString::fromUtf8(err)).hasMatch()) return double(clock.nsecsElapsed()) / 1e6;
    }
    return -1;
}

// Takes its vector by value, so sorting leaves the caller's order alone. An even count gives the
// upper middle: with 4 values, index 2 is the third smallest. An empty vector gives -1.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

int firstFrame(int runs) {
    std::vector<double> times;
    // Runs one more time than asked: with runs = 7 there are 8 launches and 7 kept times. Each
    // launch gets a fresh sandbox.
    for (int i = 0; i <= runs; ++i) {
        Sandbox box(kAccounts);
        QProcess p;
        const double ms = startToFirstFrame(p, box);
        stop(p);
        if (ms < 0) {
            std::fprintf(stderr, "bench_shell: no first frame within 30 s\n");
            return 1;
        }
        if (i > 0) times.push_back(ms);  // the first run warms the file cache
    }
    // times holds at least one value here, because main never passes fewer than 1 run, so
    // min_element and max_element are safe to dereference.
    std::printf("shell_first_frame_10_accounts: median %.0f ms (min %.0f, max %.0f) over %d runs; target under 400 ms\n",
                median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), runs);
    return 0;
}

// Reads the VmRSS line of /proc/<pid>/status, such as "VmRSS:\t  123456 kB": after the label it is
// trimmed to "123456 kB", and the first word gives 123456. Returns -1 if the file cannot be opened
// or has no such line.
long residentKb(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int memory(int seconds) {
    Sandbox box(kAccounts);
    QProcess p;
    if (startToFirstFrame(p, box) < 0) {
        std::fprintf(stderr, "bench_shell: the program showed no frame\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    // Counts from the first frame, not from the launch. waitForFinished(200) serves as a 200 ms
    // pause that ends early if the program exits, and stderr is drained on each pass.
    while (clock.elapsed() < seconds * 1000LL && p.state() == QProcess::Running) {
        p.waitForFinished(200);
        p.readAllStandardError();
    }
    // Memory is read only while the program still runs; otherwise -1 is reported as an early exit.
    const long kb = p.state() == QProcess::Running ? residentKb(p.processId()) : -1;
    stop(p);
    if (kb < 0) {
        std::fprintf(stderr, "bench_shell: the program ended early\n");
        return 1;
    }
    std::printf("shell_resident_memory_10_accounts: %.1f MB after %d s; target under 120 MB\n", kb / 1024.0, seconds);
    return 0;
}

// The generation shifts equity, mark prices and notionals by up to 6 through modulo 7, so
// consecutive views differ. For example, generation 8 gives position 0 a mark price of 101. The
// 100 orders cycle over the 50 symbols, and the 200 events are spaced one minute apart going back
// from now.
AccountView bigAccount(int generation) {
    AccountView v;
    v.id = "big";
    v.label = "Big desk";
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = Decimal::fromString("100000");
    v.equity = Decimal::fromString(std::to_string(100000 + generation));
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    for (int i = 0; i < 50; ++i) {
        Position p;
        p.symbol = "SYM" + std::to_string(i) + "USDT";
        p.size = Decimal::fromString("1.5");
        p.markPrice = Decimal::fromString(std::to_string(100 + i + generation % 7));
        p.notional = Decimal::fromString(std::to_string(1500 + i * 10 + generation % 7));
        v.positions.push_back(p);
    }
    for (int i = 0; i < 100; ++i) {
        OpenOrder o;
        o.orderId = "o" + std::to_string(i);
        o.symbol = "SYM" + std::to_string(i % 50) + "USDT";
        o.side = i % 2 ? OrderSide::buy : OrderSide::sell;
        o.qty = Decimal::fromString("0.5");
        o.price = Decimal::fromString(std::to_string(90 + i));
        v.openOrders.push_back(o);
    }
    for (int i = 0; i < 200; ++i) {
        v.events.push_back(EnforcementEvent{now - std::chrono::minutes(i), v.id, "SYM1USDT", EnforcementKind::orderShrunk,
                                            "Ордер уменьшен", true});
    }
    v.lastSyncAt = now;
    return v;
}

int viewUpdate(int updates) {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    InMemorySettingsStore store;
    SettingsNotifier settings(
        store, [](bool on) -> QCoro::Task<bool> { co_return on; }, [](bool) -> QCoro::Task<void> { co_return; });
    QQmlEngine engine;
    ui::VeltraneApp::prepareEngine(engine);
    // Built without a registry (nullptr): views reach the model only through apply.
    ui::VeltraneApp app(engine, settings, nullptr, ui::VeltraneApp::Options{{QStringLiteral("en")}, false});
    std::unique_ptr<QQuickWindow> window(ui::VeltraneApp::createWindow(engine, &app));
    if (!window) return 1;
    window->resize(1200, 800);
    window->show();
    // The first apply and grab build the delegates and draw the initial frame outside the timed
    // loop.
    std::vector<AccountView> list{bigAccount(0)};
    app.accounts()->apply(list);
    (void)window->grabWindow();

    // The views are built beforehand: only applying them and drawing is measured.
    std::vector<AccountView> next;
    for (int i = 1; i <= updates; ++i) next.push_back(bigAccount(i));
    std::vector<double> times;
    for (int i = 0; i < updates; ++i) {
        // The id stays "big" in every generation, so each apply replaces the same account's view.
        list[0] = std::move(next[static_cast<std::size_t>(i)]);
        QElapsedTimer t;
        t.start();
        app.accounts()->apply(list);
        (void)window->grabWindow();  // polish, sync and render of the next frame
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sorted for the p95 index: with 200 updates it reads index 190, and with 1 update index 0.
    std::sort(times.begin(), times.end());
    std::printf("view_update_50_positions_100_orders_200_events: median %.2f ms, p95 %.2f ms, max %.2f ms over %d updates; "
                "target within one 16 ms frame\n",
                median(times), times[times.size() * 95 / 100], times.back(), updates);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    // A count that is not a number gives atoi 0, which max raises to 1, so "first-frame abc" runs
    // once instead of using the default. A missing count gives 0, and each mode then uses its own
    // default.
    const int n = argc > 2 ? std::max(1, atoi(argv[2])) : 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The software renderer must be chosen before any window exists; it applies only to the
    // in-process view-update mode, since the other modes measure a separate program.
    if (mode == "view-update") QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    if (mode == "first-frame") return firstFrame(n ? n : 7);
    if (mode == "memory") return memory(n ? n : 60);
    if (mode == "view-update") return viewUpdate(n ? n : 200);
    std::fprintf(stderr, "usage: bench_shell first-frame [runs] | memory [seconds] | view-update [updates]\n");
    // Exit code 2 marks a usage error, 1 a failed measurement, and 0 a printed result.
    return 2;
}
