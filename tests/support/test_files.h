#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace veltrane::testing {

inline std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline void writeBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Identifies the file object behind a path: a rewrite through a temporary file and a rename
// gives a new one, an untouched file keeps it.
inline ino_t inodeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_ino;
}

// Every diagnostic line written while it lives, whatever its category or level.
class CapturedLog {
public:
    CapturedLog() {
        _current = this;
        _previous = qInstallMessageHandler(&CapturedLog::handle);
    }
    ~CapturedLog() {
        qInstallMessageHandler(_previous);
        _current = nullptr;
    }
    const std::vector<std::string>& lines() const { return _lines; }
    std::string all() const {
        std::string out;
        for (const auto& l : _lines) out += l + "\n";
        return out;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (_current) {
            _current->_lines.push_back(std::string(context.category ? context.category : "") + ": " +
                                       message.toStdString());
        }
    }
    static inline CapturedLog* _current = nullptr;
    QtMessageHandler _previous = nullptr;
    std::vector<std::string> _lines;
};

}  // namespace veltrane::testing
