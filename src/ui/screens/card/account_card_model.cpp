/*
 * Drives one account's card from the list row handed to takeView. Each new view refreshes the
 * three table models, passes the view on to the protection and keys editors, and recomputes a
 * Summary of the header values, emitting viewChanged only when it differs from the one last shown.
 * The last-update text and the stale notice have their own signals, so a new sync time alone does
 * not make the rest re-read. A coarse timer drives the stale notice: each second while it shows,
 * once at the moment fresh data turns stale, stopped without a sync time. The context function is
 * the clock for all of this, and is shared with the protection editor.
 */
#include "ui/screens/card/account_card_model.h"

#include <chrono>

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "async/async_util.h"
#include "runtime/account_commands.h"
#include "ui/format/formatters.h"
#include "ui/format/limit_sentences.h"
#include "ui/l10n/app_language.h"
#include "ui/screens/card/journal_csv.h"

namespace veltrane::ui {

Q_LOGGING_CATEGORY(lcCard, "veltrane.ui.card")

namespace {

// Turns the column layout into maps QML reads: the column enum as an int and its width.
QVariantList columnsOf(const std::vector<MiniColumn>& columns) {
    QVariantList out;
    for (const auto& c : columns) {
        out.append(QVariantMap{{QStringLiteral("column"), static_cast<int>(c.key)}, {QStringLiteral("width"), c.width}});
    }
    return out;
}

}  // namespace

AccountCardModel::AccountCardModel(QString accountId, AccountCommands* commands, QObject* parent)
    : AccountListener(parent),
      _accountId(std::move(accountId)),
      _commands(commands),
      _protection(commands),
      _keys(commands),
      _context([] { return ProtectionContext{std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now())}; }) {
    // Coarse timing is enough for a notice counted in seconds.
    _staleTimer.setTimerType(Qt::CoarseTimer);
    connect(&_staleTimer, &QTimer::timeout, this, &AccountCardModel::refreshStale);
}

void AccountCardModel::setLanguage(const QString& code) {
    // The same code or an unknown one is ignored.
    if (code == _language || !languageByCode(code)) return;
    _language = code;
    _protection.setLanguage(code);
    _keys.setLanguage(code);
    Q_EMIT languageChanged();
    // Table texts are in the language, so the tables are rebuilt.
    _showTables();
    // Once, whatever the summary says: the error note is said in the language too.
    _shown = _summary();
    _lastUpdate = _view ? lastUpdateText(_texts(), _view->lastSyncAt, _context().now) : QString();
    Q_EMIT viewChanged();
    // Sent even when the age is unchanged: the notice's text and tooltip are language-dependent.
    Q_EMIT staleChanged();
    Q_EMIT lastUpdateChanged();
}

void AccountCardModel::setContext(std::function<ProtectionContext()> context) {
    _context = std::move(context);
    // The editor gets the same function, so both read one clock.
    _protection.setContext(_context);
    // Which events are of today depends on it.
    _showTables();
    contextMoved();
}

void AccountCardModel::contextMoved() {
    // The protection editor is updated first, then the header summary, then the stale notice.
    _protection.contextMoved();
    _announce();
    refreshStale();
}

void AccountCardModel::_announce() {
    QString update = _view ? lastUpdateText(_texts(), _view->lastSyncAt, _context().now) : QString();
    // Compared first so an unchanged text emits nothing.
    if (update != _lastUpdate) {
        _lastUpdate = std::move(update);
        Q_EMIT lastUpdateChanged();
    }
    Summary now = _summary();
    // Summary's default equality compares every field, so only a visible difference is announced.
    if (now == _shown) return;
    _shown = std::move(now);
    Q_EMIT viewChanged();
}

L AccountCardModel::_texts() const { return lookupL(_language); }

AccountCardModel::Summary AccountCardModel::_summary() const {
    // Aggregate order follows Summary's field declarations.
    return {present(),       equity(),        label(),         demo(),       equityText(),
            showErrorNote(), lastError(),     positionCount(), orderCount(), eventCount(),
            positionsHidden(), ordersHidden()};
}

void AccountCardModel::takeView(const AccountView* view, const AccountView* before) {
    // A null view means the account has left the list; every getter then returns its empty value.
    _view = view;
    _showTables();
    _protection.takeView(view, before);
    _keys.takeView(view, before);
    _announce();
    refreshStale();
}

QString AccountCardModel::_hidden(QString (L::*say)(const QString&) const) const {
    if (!_view) return {};
    const L texts = _texts();
    const std::optional<QString> why = dataBlindReason(texts, *_view, _context().now);
    // No reason means the data is live, and the line is "".
    if (!why) return {};
    // `say` picks the sentence, e.g. positionsNotVisible for the positions table.
    QString line = (texts.*say)(*why);
    if (_view->lastSyncAt) line += QStringLiteral(" · ") + texts.lastSeenAt(formatTime(*_view->lastSyncAt));
    return line;
}

QString AccountCardModel::positionsHidden() const { return _hidden(&L::positionsNotVisible); }
QString AccountCardModel::ordersHidden() const { return _hidden(&L::ordersNotVisible); }

void AccountCardModel::reconnect() {
    // Without commands or an account id, Retry does nothing.
    if (!_commands || _accountId.isEmpty()) return;
    // Not awaited: the command runs detached, under the card's log category and a name.
    async::startDetached(lcCard(), _commands->reconnect(_accountId.toStdString()), "reconnect");
}

void AccountCardModel::_showTables() {
    const L texts = _texts();
    // One reading of the clock for all three tables, so they agree.
    const Timestamp now = _context().now;
    _positions.show(_view, texts, now);
    _orders.show(_view, texts, now);
    _events.show(_view, texts, now);
}

QString AccountCardModel::equity() const { return _view && _view->equity ? formatMoney(*_view->equity) : QString(); }

QString AccountCardModel::label() const { return _view ? displayLabel(QString::fromStdString(_view->label)) : QString(); }

QString AccountCardModel::equityText() const { return _view ? ui::equityText(_texts(), _view->equity) : QString(); }


bool AccountCardModel::showErrorNote() const {
    // The note needs credentials, an error state and a non-empty message.
    return _view && _view->hasCredentials && _view->connection == ConnectionState::error && _view->lastError &&
           !_view->lastError->empty();
}

QString AccountCardModel::lastError() const { return _view ? lastErrorText(_texts(), *_view) : QString(); }

void AccountCardModel::refreshStale() {
    const Timestamp now = _context().now;
    const std::optional<Timestamp> lastSync = _view ? _view->lastSyncAt : std::nullopt;
    // A value means the notice shows, with that age in seconds.
    const auto seconds = staleSeconds(lastSync, now);
    if (seconds) {
        // Re-rendered once a second while the notice shows.
        if (!_staleTimer.isActive() || _staleTimer.interval() != 1000) _staleTimer.start(1000);
    } else if (lastSync) {
        // Fresh data: wake up once, when it turns stale.
        const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(*lastSync + kStaleAfter - now).count();
        // Example: if the data turns stale in 4200 ms, the timer waits 4201, so on waking it is
        // already past the limit; the value is kept between 1 ms and one day.
        _staleTimer.start(static_cast<int>(std::clamp<long long>(due + 1, 1, 24 * 3600 * 1000)));
    } else {
        _staleTimer.stop();
    }
    // Each change of the age, such as each one-second tick, emits once.
    if (seconds == _staleSeconds) return;
    _staleSeconds = seconds;
    Q_EMIT staleChanged();
}

QString AccountCardModel::staleText() const {
    return _staleSeconds ? _texts().staleFor(ageText(_texts(), *_staleSeconds)) : QString();
}

QString AccountCardModel::staleTooltip() const {
    return _staleSeconds && _view && _view->lastSyncAt ? _texts().staleTooltip(formatDateTime(*_view->lastSyncAt))
                                                       : QString();
}

namespace {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no Documents location is known.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace

QString AccountCardModel::suggestedExportPath() const {
    const QString label = _view ? QString::fromStdString(_view->label) : QString();
    // The date comes from the context clock, so a set clock also fixes the suggested name.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(_context().now.time_since_epoch()).count();
    return QDir(documentsFolder()).filePath(suggestedExportName(label, QDateTime::fromMSecsSinceEpoch(ms).date()));
}

QString AccountCardModel::exportJournal(const QString& typedPath) const {
    const L texts = _texts();
    const QString path = exportPathOf(typedPath, documentsFolder());
    std::span<const EnforcementEvent> events;
    // With no view the export gets no events.
    if (_view) events = _view->events;
    const QString reason = writeJournalCsv(path, events, texts);
    // An empty reason means the file was written.
    if (reason.isEmpty()) return {};
    qCWarning(lcCard) << "journal export to" << path << "failed:" << reason;
    return texts.text(QT_TRID_NOOP("exportJournalFailed")).arg(path, reason);
}

// The layout for this width comes from ui::positionColumns, then is converted for QML.
QVariantList AccountCardModel::positionColumns(double sectionWidth) const {
    return columnsOf(ui::positionColumns(sectionWidth));
}

QVariantList AccountCardModel::orderColumns(double sectionWidth) const { return columnsOf(ui::orderColumns(sectionWidth)); }

}  // namespace veltrane::ui
