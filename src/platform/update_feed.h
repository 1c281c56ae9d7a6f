#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "app_state/update_info.h"
#include "domain/ports/clock.h"

class QNetworkAccessManager;
#include <QNetworkReply>

namespace veltrane {

// Where the update information comes from: one JSON document (see AppUpdateInfo) at an HTTPS
// address fixed when the program is built. It is fetched shortly after start and then every six
// hours. A fetch that fails in any way (network, TLS, HTTP status, time limit, a body too large,
// a document without the version or the download address) keeps the last good information and
// writes one diagnostic line; it is never shown to the user. Without an address nothing is ever
// requested.
class UpdateFeed : public QObject {
    Q_OBJECT

public:
    struct Options {
        // Empty: no request is ever made.
        QUrl address;
        Duration firstDelay = std::chrono::seconds(20);
        Duration interval = std::chrono::hours(6);
        Duration timeLimit = std::chrono::seconds(10);
        qint64 maxBytes = 64 * 1024;
        // Lets a plain-HTTP address on the loopback interface through. Tests only: the program
        // never sets it, so the document always comes over verified TLS.
        bool allowPlainLoopbackForTests = false;
    };

    // The outcome of one fetch, for the log line and for tests.
    enum class Outcome { updated, network, timeLimit, tooLarge, httpStatus, unreadable };
    Q_ENUM(Outcome)

    UpdateFeed(Clock& clock, Options options, QObject* parent = nullptr);
    ~UpdateFeed() override;

    // Whether the address is one the feed will ask (https, or loopback http when allowed).
    bool enabled() const { return _enabled; }
    // Schedules the first fetch and the periodic ones; nothing when not enabled.
    void start();
    // Fetches now unless a fetch is already running (for tests; the schedule calls it too).
    void fetchNow();

    const std::optional<AppUpdateInfo>& info() const { return _info; }
    bool fetching() const { return _reply != nullptr; }

    // Whether `address` may be asked: https with a host, or, when `allowPlainLoopback`, http on
    // 127.0.0.1, ::1 or localhost.
    static bool acceptableAddress(const QUrl& address, bool allowPlainLoopback);

Q_SIGNALS:
    // The information changed (a good document that differs from the last one).
    void infoChanged();
    // A fetch ended.
    void fetched(veltrane::UpdateFeed::Outcome outcome);

private:
    void _finish(Outcome outcome, const QString& detail);
    void _onReplyFinished();
    void _drain(QNetworkReply* reply);

    Clock& _clock;
    Options _options;
    bool _enabled = false;
    std::unique_ptr<QNetworkAccessManager> _http;
    std::unique_ptr<Timer> _schedule;
    std::unique_ptr<Timer> _limit;
    QPointer<QNetworkReply> _reply;
    // What was read of the current answer, never more than maxBytes + 1.
    QByteArray _body;
    bool _timedOut = false;
    bool _tooLarge = false;
    std::optional<AppUpdateInfo> _info;
    QString _lastLogged;
};

}  // namespace veltrane
