// Start-up to the first shown frame of the built program, measured from outside: each run starts
// the program in a fresh sandbox (its own home, data and configuration folders, offscreen
// platform), waits for the frame line the program writes to its diagnostic console, and ends it
// the way a logout does. Prints one line with the median over the runs.
//   bench_startup [runs]   (default 7)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Run {
    double external = -1;  // ms from starting the process to the frame line
    double internal = -1;  // ms the program itself reports from its main()
};

Run measureOnce() {
    Run run;
    QTemporaryDir root;
    for (const char* sub : {"/home", "/data", "/config", "/runtime"}) QDir().mkpath(root.path() + sub);
    QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) env.remove(name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_LOGGING_RULES", "veltrane.startup.info=true");
    env.insert("HOME", root.path() + "/home");
    env.insert("XDG_DATA_HOME", root.path() + "/data");
    env.insert("XDG_CONFIG_HOME", root.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");

    QProcess p;
    p.setProgram(QStringLiteral(VELTRANE_PROGRAM));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    static const QRegularExpression frameLine(QStringLiteral("Startup: first frame after (\\d+) ms"));

    QElapsedTimer clock;
    clock.start();
    p.start();
    QByteArray err;
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError();
        const auto m = frameLine.match(QString::fromUtf8(err));
        if (m.hasMatch()) {
            run.external = double(clock.nsecsElapsed()) / 1e6;
            run.internal = m.captured(1).toDouble();
            break;
        }
    }
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    measureOnce();  // warms the file cache; not counted
    std::vector<double> external;
    std::vector<double> internal;
    for (int i = 0; i < runs; ++i) {
        const Run r = measureOnce();
        if (r.external < 0) {
            std::fprintf(stderr, "bench_startup: run %d showed no frame within 30 s\n", i + 1);
            return 1;
        }
        external.push_back(r.external);
        internal.push_back(r.internal);
    }
    std::printf("startup_to_first_frame: median %.0f ms (min %.0f, max %.0f) over %d runs; "
                "from main() %.0f ms; target under 500 ms\n",
                median(external), *std::min_element(external.begin(), external.end()),
                *std::max_element(external.begin(), external.end()), runs, median(internal));
    return 0;
}
