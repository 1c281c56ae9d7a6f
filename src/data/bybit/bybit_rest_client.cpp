#include "data/bybit/bybit_rest_client.h"

#include <algorithm>
#include <cstring>

#include <QLoggingCategory>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrl>

#include "domain/messages/message_catalogue.h"

namespace veltrane {

Q_LOGGING_CATEGORY(lcRest, "veltrane.bybit.rest")

namespace {

std::int64_t epochMs(Timestamp t) {
    const auto us = t.time_since_epoch().count();
    // Round down, also before 1970.
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}

// The body as text: the declared charset, Latin-1 when none is declared.
std::string decodeBody(const QByteArray& bytes, const QByteArray& contentType) {
    QByteArray charset;
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            charset = p.mid(8).trimmed();
            if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2) {
                charset = charset.mid(1, charset.size() - 2);
            }
        }
    }
    if (charset.isEmpty()) return QString::fromLatin1(bytes).toStdString();
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) return QString::fromLatin1(bytes).toStdString();
    const QString text = decoder(bytes);
    return text.toStdString();
}

std::string redactKeys(std::string text, const std::optional<ExchangeCredentials>& credentials) {
    if (!credentials) return text;
    return redactCredentials(std::move(text), credentials->apiKey, credentials->apiSecret);
}


// A request body that can be read once and never rewound. Qt's HTTP layer quietly sends a
// request again when its connection closes before the answer; it does so by rewinding the body.
// For an order action that repeat may be a second, unchecked action (the first may already be
// carried out), so POST bodies are given in this form: a connection lost mid-request ends the
// request with an error instead, and the caller asks the exchange what became of it.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _bytes.size() - _at + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return _at >= _bytes.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min<qint64>(maxSize, _bytes.size() - _at);
        if (n <= 0) return _at >= _bytes.size() ? -1 : 0;
        std::memcpy(data, _bytes.constData() + _at, static_cast<std::size_t>(n));
        _at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
    qint64 _at = 0;
};

}  // namespace

BybitRestClient::BybitRestClient(Clock& clock, BybitEndpoints endpoints, Duration requestTimeout)
    : _clock(clock),
      _endpoints(std::move(endpoints)),
      _requestTimeout(requestTimeout),
      _http(new QNetworkAccessManager()) {
    // A redirect would carry the signed headers, the API key among them, to whatever host the
    // answer names: every request is answered by the host asked, or fails.
    _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

BybitRestClient::~BybitRestClient() {
    dispose();
    *_alive = false;
    _http->deleteLater();
}

void BybitRestClient::setCredentials(std::optional<ExchangeCredentials> credentials) {
    auto flavour = [](const std::optional<ExchangeCredentials>& c) { return c ? (c->demo ? 1 : 2) : 0; };
    if (flavour(credentials) != flavour(_credentials)) {
        _offsetMs = 0;
        _synced = false;
    }
    _credentials = std::move(credentials);
}

std::string BybitRestClient::baseUrl() const {
    if (!_credentials || _credentials->demo) return _endpoints.restDemo;
    return _endpoints.restLive;
}

std::int64_t BybitRestClient::nowMs() const { return epochMs(_clock.now()) + _offsetMs; }

Duration BybitRestClient::retryDelay(int failedAttempt) {
    return std::chrono::milliseconds(200LL * failedAttempt * failedAttempt);
}

QCoro::Task<void> BybitRestClient::syncTime() {
    auto alive = _alive;
    const Timestamp before = _clock.now();
    try {
        // Tasks are made in their own statements: g++ 12 mishandles temporaries that live across
        // a co_await in the same full-expression.
        Request request{"GET", "/v5/market/time", {}, false, std::nullopt};
        auto sending = _send(request);
        Json answer = co_await std::move(sending);
        if (!*alive) co_return;
        const Timestamp after = _clock.now();
        std::int64_t serverMs = 0;
        const Json* result = BybitJson::member(answer, "result");
        const Json empty = Json::object();
        const std::int64_t seconds =
            BybitJson::integer(result && result->is_object() ? *result : empty, "timeSecond", 0);
        serverMs = seconds > 0 ? seconds * 1000 : BybitJson::integer(answer, "time", 0);
        if (serverMs < 1) co_return;
        _offsetMs = serverMs - (epochMs(before) + epochMs(after)) / 2;
        _synced = true;
    } catch (const BybitException& e) {
        if (!*alive) co_return;
        qCWarning(lcRest).noquote() << "time sync failed:" << QString::fromStdString(e.displayMessage());
    }
}

QCoro::Task<void> BybitRestClient::ensureTimeSynced() {
    if (_synced) co_return;
    // Held here before the sync starts: a sync that ends at once (a closed client) clears
    // _syncInFlight before we would read it back.
    auto done = _syncInFlight;
    if (!done) {
        done = std::make_shared<async::Event>();
        _syncInFlight = done;
        async::startDetached(_runSync(done), "time sync");
    }
    auto waiting = done->wait();
    co_await std::move(waiting);
}

QCoro::Task<void> BybitRestClient::_runSync(std::shared_ptr<async::Event> done) {
    auto alive = _alive;
    auto syncing = syncTime();
    co_await std::move(syncing);
    if (*alive && _syncInFlight == done) _syncInFlight.reset();
    done->resolve(async::Done{});
}

QCoro::Task<Json> BybitRestClient::get(std::string path, QueryParams query, bool signed_) {
    return _withRetry(Request{"GET", std::move(path), std::move(query), signed_, std::nullopt});
}

QCoro::Task<Json> BybitRestClient::post(std::string path, nlohmann::ordered_json body) {
    return _withRetry(Request{"POST", std::move(path), {}, true, body.dump()});
}

QCoro::Task<Json> BybitRestClient::_withRetry(Request request) {
    auto alive = _alive;
    for (int attempt = 1;; ++attempt) {
        std::optional<BybitException> failure;
        try {
            auto sending = _send(request);
            Json answer = co_await std::move(sending);
            co_return answer;
        } catch (const BybitException& e) {
            if (!*alive || _disposed) throw;
            if (e.kind() == BybitErrorKind::auth || e.kind() == BybitErrorKind::business ||
                attempt >= 3) {
                throw;
            }
            // A POST that may have reached the exchange is never sent again unchecked: the
            // caller looks the order up first and repeats only what is verifiably not done.
            if (request.method == "POST" && e.isUnanswered()) throw;
            failure = e;
        }
        if (failure->kind() == BybitErrorKind::timestamp) {
            _synced = false;
            auto syncing = syncTime();
            co_await std::move(syncing);
            if (!*alive) throw *failure;
        }
        auto waiting = sleepFor(_clock, retryDelay(attempt));
        co_await std::move(waiting);
        if (!*alive) throw *failure;
    }
}

QCoro::Task<Json> BybitRestClient::_send(Request request) {
    auto alive = _alive;
    const std::string path = request.path;
    if (request.signed_) {
        auto syncing = ensureTimeSynced();
        co_await std::move(syncing);
        if (!*alive) throw BybitException::closed(path);
    }
    if (_disposed) throw BybitException::closed(path);
    if (request.signed_ && (!_credentials || !_credentials->isFilled())) {
        throw BybitException(Message(std::string(msg::exchangeNoKey)), BybitErrorKind::auth, path);
    }

    const std::string queryText = BybitSignature::buildQuery(request.query);
    const std::string bodyText = request.body.value_or(std::string());
    std::string urlText = baseUrl() + path;
    if (!queryText.empty()) urlText += "?" + queryText;

    QNetworkRequest req(QUrl::fromEncoded(QByteArray::fromStdString(urlText), QUrl::StrictMode));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (request.signed_) {
        const std::string timestamp = std::to_string(nowMs());
        const std::string& payload = request.method == "GET" ? queryText : bodyText;
        req.setRawHeader("X-BAPI-API-KEY", QByteArray::fromStdString(_credentials->apiKey));
        req.setRawHeader("X-BAPI-TIMESTAMP", QByteArray::fromStdString(timestamp));
        req.setRawHeader("X-BAPI-RECV-WINDOW", BybitSignature::kRecvWindow);
        req.setRawHeader("X-BAPI-SIGN",
                         QByteArray::fromStdString(BybitSignature::signRest(
                             _credentials->apiKey, _credentials->apiSecret, payload, timestamp)));
    }

    QNetworkReply* reply = nullptr;
    if (request.method == "GET") {
        reply = _http->get(req);
    } else {
        const QByteArray bytes = QByteArray::fromStdString(bodyText);
        req.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
        // Streamed as it is read: a buffered copy would let Qt rewind and resend it.
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneShotBody(bytes, nullptr);
        reply = _http->post(req, body);
        body->setParent(reply);
    }
    // No answer is read past the cap: a peer sending without end would otherwise fill memory
    // for as long as the time limit lets it. Qt's thread holds at most one read buffer; the rest
    // is read here as it comes, so the cap counts what is really held.
    reply->setReadBufferSize(readBufferBytes);
    auto tooLarge = std::make_shared<bool>(false);
    auto body = std::make_shared<QByteArray>();
    const auto drain = [reply, tooLarge, body] {
        if (*tooLarge) return;
        // Only what has come: read(n) sizes its result for n bytes before reading, so asking for
        // the whole cap reserved 8 MiB per answer, and the buffer kept that capacity while the
        // answer was decoded.
        body->append(reply->read(std::min(reply->bytesAvailable(), maxAnswerBytes + 1 - body->size())));
        if (body->size() > maxAnswerBytes) {
            *tooLarge = true;
            body->clear();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64, qint64 total) {
        if (*tooLarge || total <= maxAnswerBytes) return;
        *tooLarge = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    _inFlight.append(QPointer<QNetworkReply>(reply));
    // The limit runs on the injected clock like every other wait of the client.
    auto timedOut = std::make_shared<bool>(false);
    auto limit = _clock.createTimer();
    QPointer<QNetworkReply> watched(reply);
    limit->setCallback([watched, timedOut] {
        if (!watched || watched->isFinished()) return;
        *timedOut = true;
        watched->abort();
    });
    limit->start(_requestTimeout);

    auto finished = std::make_shared<async::Event>();
    QObject::connect(reply, &QNetworkReply::finished, reply, [finished, drain] {
        drain();
        finished->resolve(async::Done{});
    });
    if (reply->isFinished()) {
        drain();
        finished->resolve(async::Done{});
    }
    auto finishing = finished->wait();
    co_await std::move(finishing);
    limit->stop();
    // The reply is ours to free; later lines only read what we copy out of it now.
    reply->deleteLater();
    if (!*alive) throw BybitException::closed(path);
    _inFlight.removeAll(QPointer<QNetworkReply>(reply));
    if (*tooLarge) {
        throw BybitException(Message(std::string(msg::exchangeAnswerTooLarge))
                                 .withInteger("mebibytes", static_cast<long long>(maxAnswerBytes / (1024 * 1024))),
                             BybitErrorKind::transient, path);
    }

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (*timedOut) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(_requestTimeout).count();
        throw BybitException(Message(std::string(msg::exchangeTimeout)).withDuration("timeout", ms),
                             BybitErrorKind::transient, path);
    }
    // Transport-level errors (connection, TLS, proxy, abort) come before any HTTP status: the
    // answer, if one started, is incomplete. Content and protocol errors carry a real status.
    if (!statusAttr.isValid() ||
        (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)) {
        throw BybitException::network(reply->errorString().toStdString(), path);
    }
    const int status = statusAttr.toInt();
    if (status >= 300 && status <= 399) {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QString shown = target.isEmpty() ? QStringLiteral("(no address)")
                                               : reply->url().resolved(target).toString(QUrl::RemoveUserInfo).left(200);
        throw BybitException(Message(std::string(msg::exchangeRedirect))
                                 .withText("target", redactKeys(shown.toStdString(), _credentials)),
                             BybitErrorKind::transient, path, std::nullopt, status);
    }
    const std::string text = decodeBody(*body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    if (status < 200 || status > 299) {
        throw BybitException::http(status, redactKeys(text, _credentials), path);
    }

    if (jsonNestsDeeperThan(text)) {
        throw BybitException(Message(std::string(msg::exchangeAnswerTooDeep)).withInteger("depth", kMaxJsonDepth),
                             BybitErrorKind::transient, path);
    }
    Json answer = Json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        throw BybitException(Message(std::string(msg::exchangeBadAnswer)), BybitErrorKind::transient, path);
    }
    const std::int64_t retCode = BybitJson::integer(answer, "retCode", -1);
    if (retCode != 0) {
        throw BybitException::api(path, retCode,
                                  redactKeys(BybitJson::str(answer, "retMsg", "Bybit error"), _credentials));
    }
    co_return answer;
}

void BybitRestClient::dispose() {
    if (_disposed) return;
    _disposed = true;
    const auto replies = _inFlight;
    _inFlight.clear();
    for (const auto& r : replies) {
        if (r && !r->isFinished()) r->abort();
    }
}

}  // namespace veltrane
