/*
 * Fetches an update document from one configured address on a timer and keeps the last one read.
 * The constructor enables the feed only for an https address, or for http to a loopback host when
 * the test option allows it; otherwise no network manager or timers exist, and every call returns
 * early. `start` arms the first fetch after `firstDelay`, and the timer callback then makes it
 * periodic. Each fetch runs at most one reply at a time, follows no redirect and is bounded by
 * `timeLimit` and `maxBytes`. A parsed document emits `infoChanged` when it differs from the last
 * one, every finished fetch emits `fetched`, and each distinct failure is logged once.
 */
#include "platform/update_feed.h"

#include <algorithm>
#include <utility>

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace veltrane {

Q_LOGGING_CATEGORY(lcUpdate, "veltrane.update")

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

}  // namespace

bool UpdateFeed::acceptableAddress(const QUrl& address, bool allowPlainLoopback) {
    // An address carrying user info (credentials) is refused, whatever its scheme.
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty()) return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return allowPlainLoopback && scheme == QLatin1String("http") && isLoopbackHost(address.host());
}

UpdateFeed::UpdateFeed(Clock& clock, Options options, QObject* parent)
    : QObject(parent), _clock(clock), _options(std::move(options)) {
    // An empty address leaves the feed silently disabled, with no warning.
    if (_options.address.isEmpty()) return;
    _enabled = acceptableAddress(_options.address, _options.allowPlainLoopbackForTests);
    if (!_enabled) {
        qCWarning(lcUpdate).noquote() << "Update: address refused (only https is asked):"
                                      << _options.address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        return;
    }
    _http = std::make_unique<QNetworkAccessManager>();
    // The replies are owned here: `_onReplyFinished` deletes them later, and the destructor
    // deletes them at once.
    _http->setAutoDeleteReplies(false);
    _schedule = _clock.createTimer();
    _schedule->setCallback([this] {
        fetchNow();
        // The first fetch comes shortly after start, the rest at the interval.
        if (!_schedule->isActive()) _schedule->startPeriodic(_options.interval);
    });
    _limit = _clock.createTimer();
    // `_timedOut` is set before the abort, so `_onReplyFinished` reports `timeLimit` instead of
    // the abort's network error.
    _limit->setCallback([this] {
        if (!_reply || _reply->isFinished()) return;
        _timedOut = true;
        _reply->abort();
    });
}

UpdateFeed::~UpdateFeed() {
    if (_reply) {
        // `_reply` is cleared and the signals cut before the abort, so the abort's finished signal
        // never reaches `_onReplyFinished` on a dying object.
        QNetworkReply* reply = _reply;
        _reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void UpdateFeed::start() {
    if (!_enabled) return;
    _schedule->start(_options.firstDelay);
}

void UpdateFeed::fetchNow() {
    // A call while a reply is pending is ignored, so fetches never overlap.
    if (!_enabled || _reply) return;
    QNetworkRequest request(_options.address);
    // No redirect is followed: the document is taken only from the address configured, and
    // certificates are verified (Qt's default, never switched off).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    _timedOut = false;
    _tooLarge = false;
    QNetworkReply* reply = _http->get(request);
    _reply = reply;
    // Nothing much past the cap is held: Qt's thread keeps at most one small buffer, the rest is
    // read here as it comes and the reply dropped once the cap is passed.
    reply->setReadBufferSize(std::min<qint64>(_options.maxBytes + 1, 64 * 1024));
    _body.clear();
    // Aborts before the body arrives when the announced length is over the cap. An unknown length
    // comes as -1 and passes on to `_drain`.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64, qint64 total) {
        if (_tooLarge || reply != _reply || total <= _options.maxBytes) return;
        _tooLarge = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { _drain(reply); });
    connect(reply, &QNetworkReply::finished, this, &UpdateFeed::_onReplyFinished);
    _limit->start(_options.timeLimit);
}

void UpdateFeed::_drain(QNetworkReply* reply) {
    if (_tooLarge || reply != _reply) return;
    // Only what has come: read(n) reserves n bytes before reading.
    _body.append(reply->read(std::min(reply->bytesAvailable(), _options.maxBytes + 1 - _body.size())));
    if (_body.size() > _options.maxBytes) {
        _tooLarge = true;
        _body.clear();
        reply->abort();
    }
}

void UpdateFeed::_onReplyFinished() {
    QNetworkReply* reply = _reply;
    if (!reply) return;
    // Picks up bytes still buffered when the reply ends.
    _drain(reply);
    _reply = nullptr;
    _limit->stop();
    // Deferred because `attribute` and `error` are still read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Timeout and size are checked first, since both end in an abort that would otherwise look
    // like a network error.
    if (_timedOut) return _finish(Outcome::timeLimit, QStringLiteral("no answer within the time limit"));
    if (_tooLarge) return _finish(Outcome::tooLarge, QStringLiteral("document larger than %1 bytes").arg(_options.maxBytes));
    // Transport errors, or any error without an HTTP status, count as network failures. Errors
    // from `ContentAccessDenied` upward that carry a status fall through, to be reported by that
    // status.
    if (reply->error() != QNetworkReply::NoError && (!status.isValid() || reply->error() < QNetworkReply::ContentAccessDenied)) {
        return _finish(Outcome::network, reply->errorString());
    }
    const int code = status.toInt();
    // Redirects arrive unfollowed because of the manual policy. The target is logged without user
    // info and cut to 200 characters.
    if (code >= 300 && code <= 399) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        return _finish(Outcome::httpStatus, QStringLiteral("redirect to %1 refused")
                                                .arg(target.isEmpty() ? QStringLiteral("(no address)")
                                                                      : target.toString(QUrl::RemoveUserInfo).left(200)));
    }
    if (code < 200 || code > 299) return _finish(Outcome::httpStatus, QStringLiteral("HTTP status %1").arg(code));
    const QByteArray body = std::exchange(_body, QByteArray());
    if (body.size() > _options.maxBytes) {
        return _finish(Outcome::tooLarge, QStringLiteral("document larger than %1 bytes").arg(_options.maxBytes));
    }
    auto info = AppUpdateInfo::fromText(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    // A document that cannot be read leaves the previous `_info` in place.
    if (!info) return _finish(Outcome::unreadable, QStringLiteral("no latest version or download address in the document"));
    const bool changed = info != _info;
    _info = std::move(info);
    // Cleared so that a later failure repeating the last logged one is written again.
    _lastLogged.clear();
    if (changed) Q_EMIT infoChanged();
    Q_EMIT fetched(Outcome::updated);
}

void UpdateFeed::_finish(Outcome outcome, const QString& detail) {
    // A failure that repeats every six hours is written once, until a fetch succeeds again.
    if (detail != _lastLogged) {
        qCInfo(lcUpdate).noquote() << "Update: check failed, keeping what was known:" << detail;
        _lastLogged = detail;
    }
    Q_EMIT fetched(outcome);
}

}  // namespace veltrane
