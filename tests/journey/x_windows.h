#pragma once

#include <optional>
#include <vector>

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace veltrane::testing {

// The top-level windows of the X server as its own tools report them (xwininfo), so a test sees
// what the server shows rather than what a client believes it shows.
struct XWindow {
    QString id;
    QString title;
    QString windowClass;  // WM_CLASS, "name class"; empty for a toolkit's helper windows
};

inline QString xwininfo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xwininfo"), args);
    if (!p.waitForFinished(10000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The root's children from the top of the stack down, as xwininfo lists them.
inline std::vector<XWindow> xStack() {
    std::vector<XWindow> windows;
    static const QRegularExpression line(
        QStringLiteral(R"re(^\s+(0x[0-9a-f]+) "(.*)": \((?:"([^"]*)" "([^"]*)")?\))re"));
    for (const QString& l : xwininfo({QStringLiteral("-root"), QStringLiteral("-children")}).split('\n')) {
        const auto m = line.match(l);
        if (!m.hasMatch()) continue;
        const QString windowClass = m.captured(3).isEmpty() ? QString() : m.captured(3) + ' ' + m.captured(4);
        windows.push_back({m.captured(1), m.captured(2), windowClass});
    }
    return windows;
}

// The application window of this title: one with a class, not a toolkit's 1x1 helper of the same name.
inline std::optional<XWindow> xWindow(const QString& title) {
    for (const XWindow& w : xStack()) {
        if (w.title == title && !w.windowClass.isEmpty()) return w;
    }
    return std::nullopt;
}

// Depth in the stack (0 is on top) of the application window of this title.
inline std::optional<int> stackDepth(const QString& title) {
    const auto windows = xStack();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].title == title && !windows[i].windowClass.isEmpty()) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Whether the server shows the application window of this title (mapped, with mapped ancestors).
inline bool isViewable(const QString& title) {
    const auto w = xWindow(title);
    return w && xwininfo({QStringLiteral("-id"), w->id}).contains(QStringLiteral("Map State: IsViewable"));
}

}  // namespace veltrane::testing
