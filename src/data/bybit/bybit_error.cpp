/*
 * Turns exchange failures into classified exceptions and into the message data the user sees. Free
 * functions map a retCode to a failure class, to an order-gone test and to a message id, and map a
 * request path to the key permission it needs. The api, http, network and closed factories build a
 * BybitException for each kind of failure. Each constructor stores the reason as Message data and
 * its Russian sentence as _message, and fixes what() once. displayData and the predicates later
 * read the stored retCode, HTTP status, kind and path.
 */
#include "data/bybit/bybit_error.h"

#include <QList>
#include <QString>

#include "domain/messages/message_catalogue.h"
#include "domain/messages/russian_text.h"

namespace veltrane {

// Only 10002 yields timestamp. Any unlisted code, including 0 or a negative value, falls to
// business, which is not retried.
BybitErrorKind classifyRetCode(long long retCode) {
    switch (retCode) {
        case 10002:
            return BybitErrorKind::timestamp;
        case 10003:
        case 10004:
        case 10005:
        case 10010:
        case 33004:
            return BybitErrorKind::auth;
        case 10006:
        case 10016:
        case 10018:
        case 10429:
        case 131204:
        case 170007:
            return BybitErrorKind::transient;
        default:
            return BybitErrorKind::business;
    }
}

// Only exact matches count: there are no ranges, so a neighbouring code such as 110002 is not
// "gone".
bool isOrderGoneCode(long long retCode) {
    switch (retCode) {
        case 110001:
        case 110008:
        case 110010:
        case 170142:
        case 170190:
        case 170213:
        case 700004:
            return true;
        default:
            return false;
    }
}

// The five auth codes, 10002 and 10006 get their own ids. Other transient codes, such as 10429,
// share the generic refusal id with every business code.
std::string_view refusalCodeFor(long long retCode) {
    switch (retCode) {
        case 10002:
            return msg::exchangeClockOutOfSync;
        case 10003:
            return msg::exchangeKeyNotFound;
        case 10004:
            return msg::exchangeSecretMismatch;
        case 10005:
            return msg::exchangePermissionMissing;
        case 10010:
            return msg::exchangeIpNotAllowed;
        case 33004:
            return msg::exchangeKeyExpired;
        case 10006:
            return msg::exchangeRateLimited;
        default:
            return msg::exchangeRefusal;
    }
}

// rfind with position 0 is a starts-with test. "/v5/order/create" gives "Orders", while
// "/v5/orders" has no matching prefix and gives an empty string.
std::string permissionFor(const std::string& path) {
    if (path.rfind("/v5/order/", 0) == 0) return "Orders";
    if (path.rfind("/v5/position/", 0) == 0) return "Positions";
    return {};
}

// Delegates so that plain words and Message reasons fill _message, _reason and _what the same way.
BybitException::BybitException(std::string message, BybitErrorKind kind, std::string path,
                               std::optional<long long> retCode, std::optional<int> httpStatus)
    : BybitException(plainText(std::move(message)), kind, std::move(path), retCode, httpStatus) {}

BybitException::BybitException(Message reason, BybitErrorKind kind, std::string path,
                               std::optional<long long> retCode, std::optional<int> httpStatus)
    : _message(russianText(reason)),
      _reason(std::move(reason)),
      _kind(kind),
      _path(std::move(path)),
      _retCode(retCode),
      _httpStatus(httpStatus) {
    // Built last because toString goes through displayData, which reads _httpStatus, _retCode,
    // _kind and _path. Storing the string gives what() a pointer that lives as long as the
    // exception.
    _what = toString();
}

BybitException BybitException::api(const std::string& path, long long retCode,
                                   const std::string& retMsg) {
    // An empty retMsg becomes fixed words, so message() is never empty. The kind follows the code:
    // 10003 gives auth and 10429 gives transient.
    return BybitException(retMsg.empty() ? std::string("Bybit error") : retMsg,
                          classifyRetCode(retCode), path, retCode);
}

BybitException BybitException::closed(const std::string& path) {
    return BybitException(Message(std::string(msg::exchangeClientClosed)), BybitErrorKind::transient, path);
}

BybitException BybitException::http(int status, const std::string& body, const std::string& path) {
    Message reason(std::string(status == 429 ? msg::exchangeRateLimited : msg::exchangeHttpError));
    reason.withInteger("httpStatus", status);
    if (!body.empty()) {
        // Clip by characters, not bytes, so a Russian or emoji body is never cut mid-character.
        const QString text = QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
        const std::u32string codePoints = text.toStdU32String();
        if (codePoints.size() > 200) {
            reason.withText("text", QString::fromStdU32String(codePoints.substr(0, 200)).toStdString() + "…");
        } else {
            // Short bodies keep their original bytes rather than a re-encoded copy.
            reason.withText("text", body);
        }
    }
    // 403, 429 and every status from 500 up are transient. 400, 404 and 499 are business.
    const bool transient = status == 403 || status == 429 || status > 499;
    return BybitException(std::move(reason),
                          transient ? BybitErrorKind::transient : BybitErrorKind::business, path,
                          std::nullopt, status);
}

BybitException BybitException::network(const std::string& message, const std::string& path) {
    return BybitException(message, BybitErrorKind::transient, path);
}

Message BybitException::displayData() const {
    // The exchange answers 403 to addresses of countries it does not serve from the host asked,
    // whatever the keys: say so, not "connection failed", so the user looks at the site.
    if (_httpStatus == 403) {
        // A 403 ignores retCode and kind and carries over only the clipped body text that http()
        // stored.
        Message m(std::string(msg::exchangeSiteRefusesAddress));
        m.withInteger("httpStatus", 403);
        if (auto body = _reason.text("text")) m.withText("text", *body);
        return m;
    }
    if (_retCode) {
        const std::string_view code = refusalCodeFor(*_retCode);
        Message m{std::string(code)};
        // The arguments are retCode and then text, in that order; the resize below relies on it.
        m.withInteger("retCode", *_retCode).withText("text", _message);
        if (code == msg::exchangePermissionMissing) {
            if (std::string permission = permissionFor(_path); !permission.empty()) {
                m.withText("permission", std::move(permission));
            }
        }
        // The ids of the key's own codes carry the advice to check the key; any other code
        // marked as a key failure gets it added.
        const bool keyCode = classifyRetCode(*_retCode) == BybitErrorKind::auth;
        // Example: api() for 10003 has kind auth and keyCode true, so neither branch runs and the
        // code's own id is kept. A constructor caller marking 110001 as auth gets it wrapped in
        // the key-failure sentence.
        if (_kind == BybitErrorKind::auth && !keyCode) {
            return Message(std::string(msg::exchangeAuthFailure)).withMessage("error", std::move(m));
        }
        if (_kind != BybitErrorKind::auth && keyCode) {
            // Not marked as a key failure: the bare code and words, as the sentence always read.
            m.code = std::string(msg::exchangeRefusal);
            // Keeps only retCode and text, dropping any permission argument added above.
            m.args.resize(2);
        }
        return m;
    }
    // Without a retCode, an auth failure wraps the raw reason in the key-failure sentence; every
    // other failure returns the reason unchanged.
    if (_kind == BybitErrorKind::auth) {
        return Message(std::string(msg::exchangeAuthFailure)).withMessage("error", _reason);
    }
    return _reason;
}

std::string BybitException::displayMessage() const { return russianText(displayData()); }

Message BybitException::failureMessage() const {
    // The same display data is nested under "error", and the path is added as its own argument.
    return Message(std::string(msg::failureExchange)).withMessage("error", displayData()).withText("path", _path);
}

bool BybitException::isOrderGone() const { return _retCode && isOrderGoneCode(*_retCode); }

bool BybitException::isDuplicateOrder() const {
    return _retCode && (*_retCode == 110072 || *_retCode == 170141);
}

// 34040 always counts. 10001 counts only when the lowercased message contains either phrase. Any
// other code, or none, gives false.
bool BybitException::isNoChange() const {
    if (!_retCode) return false;
    if (*_retCode == 34040) return true;
    if (*_retCode != 10001) return false;
    const QString text = QString::fromStdString(_message).toLower();
    return text.contains(QStringLiteral("unchanged")) || text.contains(QStringLiteral("not modified"));
}

// network() and closed() exceptions, which have neither code nor status, count as unanswered, and
// so does http(502). Every api() exception and http(404) do not.
bool BybitException::isUnanswered() const {
    return !_retCode && (!_httpStatus || *_httpStatus > 499);
}

std::string BybitException::toString() const {
    return "BybitException: " + displayMessage() + " [" + _path + "]";
}

}  // namespace veltrane
