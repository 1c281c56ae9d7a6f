// Start-up to the first shown frame of the built program, measured from outside, beside an empty
// Qt Quick window with the same size and font (bench_empty_window): each run starts one in a fresh
// sandbox (its own home, data and configuration folders), waits for the frame line it writes to
// its diagnostic console, reads its resident memory then, and ends it the way a logout does. The
// two alternate, program first. Prints the medians of both and their ratio.
//   bench_startup [runs] [offscreen|x] [other-program]   (default 7, offscreen; x uses the X
//   server in DISPLAY, as under scripts/x-session.sh). An other program, such as the binary of an
//   earlier build, runs in the same alternation, so a before and after share one run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Run {
    double external = -1;  // ms from starting the process to the frame line
    double internal = -1;  // ms the program itself reports from its main()
    double residentMb = -1;  // VmRSS when the frame line came
};

double residentMbOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

bool gOnX = false;

Run measureOnce(const char* program) {
    Run run;
    QTemporaryDir root;
    for (const char* sub : {"/home", "/data", "/config", "/runtime"}) QDir().mkpath(root.path() + sub);
    QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (gOnX) {
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");
    } else {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"}) env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    env.insert("QT_LOGGING_RULES", "veltrane.startup.info=true");
    env.insert("HOME", root.path() + "/home");
    env.insert("XDG_DATA_HOME", root.path() + "/data");
    env.insert("XDG_CONFIG_HOME", root.path() + "/config");
    env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");

    QProcess p;
    p.setProgram(QString::fromUtf8(program));
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    // The frame line comes on the error channel: wait on that one, or each wait runs its full
    // 50 ms and the figure moves in 50 ms steps.
    p.setReadChannel(QProcess::StandardError);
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
            run.residentMb = residentMbOf(p.processId());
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
    gOnX = argc > 2 && std::string(argv[2]) == "x";
    if (gOnX && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: x asks for an X server in DISPLAY (run it under scripts/x-session.sh)\n");
        return 2;
    }
    std::vector<std::string> programs = {VELTRANE_PROGRAM, EMPTY_WINDOW_PROGRAM};
    std::vector<std::string> names = {"program", "empty_window"};
    if (argc > 3) {
        programs.emplace_back(argv[3]);
        names.emplace_back("other");
    }
    const std::size_t n = programs.size();
    for (const auto& program : programs) measureOnce(program.c_str());  // warms the file cache; not counted
    std::vector<std::vector<double>> external(n), internal(n), resident(n);
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            const Run r = measureOnce(programs[k].c_str());
            if (r.external < 0) {
                std::fprintf(stderr, "bench_startup: %s showed no frame within 30 s in run %d\n", programs[k].c_str(), i + 1);
                return 1;
            }
            external[k].push_back(r.external);
            internal[k].push_back(r.internal);
            resident[k].push_back(r.residentMb);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        std::printf("startup_to_first_frame_%s_%s: median %.0f ms (min %.0f, max %.0f) over %d runs; from main() %.0f ms; "
                    "resident %.1f MB\n",
                    names[k].c_str(), gOnX ? "x" : "offscreen", median(external[k]),
                    *std::min_element(external[k].begin(), external[k].end()),
                    *std::max_element(external[k].begin(), external[k].end()), runs, median(internal[k]),
                    median(resident[k]));
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (k == 1) continue;
        std::printf("startup_ratio_%s_to_empty_window_%s: %.2f (first frame), %.2f (resident memory)\n",
                    names[k].c_str(), gOnX ? "x" : "offscreen", median(external[k]) / median(external[1]),
                    median(resident[k]) / median(resident[1]));
    }
    return 0;
}
