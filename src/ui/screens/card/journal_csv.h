#pragma once

#include <span>

#include <QDate>
#include <QString>

#include "domain/models/enforcement_event.h"
#include "ui/l10n/texts.h"

// The account's journal as a CSV file the user keeps or hands on: one line per event, in the
// order given, with the UTC time, symbol, kind, success, the message in the interface language,
// the stored Russian sentence and the message id.
namespace veltrane::ui {

// One field quoted for CSV (RFC 4180): a field holding a comma, a quote, a line break or a blank
// at either end is put in double quotes, its quotes doubled; any other is written as it is.
QString csvField(const QString& value);

// The whole file: a header line, then the events; lines end in CRLF.
QString journalCsv(std::span<const EnforcementEvent> events, const L& texts);

// The file a typed path names: "~/" is the home folder, a relative path is taken in `folder` (the
// Documents folder); "" for a path that is only blanks.
QString exportPathOf(const QString& typed, const QString& folder);
// The file name offered for an account's journal: "journal-<label>-<date>.csv", the label's
// letters and digits kept and every other run of characters made one "-".
QString suggestedExportName(const QString& label, const QDate& day);

// Writes journalCsv as UTF-8 (with a byte order mark) to `path`, replacing it only once all of it is written. The reason
// it could not (the system's words), or "" when it was written.
QString writeJournalCsv(const QString& path, std::span<const EnforcementEvent> events, const L& texts);

}  // namespace veltrane::ui
