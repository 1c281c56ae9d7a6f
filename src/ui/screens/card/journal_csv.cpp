/*
 * Exports the enforcement journal as CSV: one header row, then one CRLF-terminated line per event,
 * with every field passed through `csvField`. `writeJournalCsv` adds a UTF-8 byte order mark and
 * writes through QSaveFile, so a failed write leaves no partial file and returns the reason as
 * text. `exportPathOf` and `suggestedExportName` turn what the user typed, and the account label,
 * into the target path and a default file name.
 */
#include "ui/screens/card/journal_csv.h"

#include <chrono>

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

#include "ui/l10n/phrase_breaks.h"
#include "ui/screens/card/card_rules.h"

namespace veltrane::ui {

namespace {

QString utcText(Timestamp at) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    // ISO 8601 in UTC with milliseconds, so rows sort and compare the same on every computer.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

QString line(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields) quoted << csvField(f);
    // Fields joined by commas; each line ends in CRLF, as CSV expects.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

}  // namespace

QString csvField(const QString& value) {
    // Leading or trailing whitespace is quoted too, so spreadsheet programs do not trim it away.
    const bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
                       value.contains(u'\r') || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
    if (!quote) return value;
    QString doubled = value;
    doubled.replace(u'"', QStringLiteral("\"\""));
    // Example: a "b" becomes "a ""b""", with inner quotes doubled and the whole field wrapped in
    // quotes.
    return u'"' + doubled + u'"';
}

QString journalCsv(std::span<const EnforcementEvent> events, const L& texts) {
    QString out = line({QStringLiteral("time_utc"), QStringLiteral("symbol"), QStringLiteral("kind"),
                        QStringLiteral("success"), QStringLiteral("message"), QStringLiteral("message_ru"),
                        QStringLiteral("code")});
    for (const EnforcementEvent& e : events) {
        out += line({utcText(e.at), QString::fromStdString(e.symbol),
                     QString::fromLatin1(enumName(e.kind).data(), static_cast<qsizetype>(enumName(e.kind).size())),
                     e.success ? QStringLiteral("true") : QStringLiteral("false"), withoutBreakMarks(eventMessageOf(texts, e)),
                     QString::fromStdString(e.message), QString::fromStdString(e.messageData.code)});
    }
    return out;
}

QString exportPathOf(const QString& typed, const QString& folder) {
    const QString path = typed.trimmed();
    if (path.isEmpty()) return {};
    // Only "~" and a leading "~/" expand to the home folder; cleanPath then folds "." and ".."
    // away.
    if (path == u'~' || path.startsWith(QStringLiteral("~/"))) return QDir::cleanPath(QDir::homePath() + path.mid(1));
    // A relative path is resolved against `folder`, while an absolute one is kept as it stands.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

QString suggestedExportName(const QString& label, const QDate& day) {
    QString name;
    for (const QChar c : label) {
        // Each run of characters that are not letters or digits becomes one dash, and no dash
        // starts the name.
        if (c.isLetterOrNumber()) {
            name += c;
        } else if (!name.isEmpty() && !name.endsWith(u'-')) {
            name += u'-';
        }
    }
    while (name.endsWith(u'-')) name.chop(1);
    QString out = QStringLiteral("journal-");
    if (!name.isEmpty()) out += name + u'-';
    // Example: label "Main acct #2" gives journal-Main-acct-2- followed by the ISO date and
    // ".csv"; an empty label gives journal- followed by the date.
    return out + day.toString(Qt::ISODate) + QStringLiteral(".csv");
}

QString writeJournalCsv(const QString& path, std::span<const EnforcementEvent> events, const L& texts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // The byte order mark tells spreadsheet programs the file is UTF-8, so Russian, Japanese and
    // Hindi messages open readable.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + journalCsv(events, texts).toUtf8();
    // On a short write, cancelWriting stops the commit, so the target file keeps its earlier
    // contents.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    // An empty string means the file was written and committed.
    return {};
}

}  // namespace veltrane::ui
