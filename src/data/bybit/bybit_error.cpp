#include "data/bybit/bybit_error.h"

#include <QList>
#include <QString>

namespace veltrane {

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

BybitException::BybitException(std::string message, BybitErrorKind kind, std::string path,
                               std::optional<long long> retCode, std::optional<int> httpStatus)
    : _message(std::move(message)),
      _kind(kind),
      _path(std::move(path)),
      _retCode(retCode),
      _httpStatus(httpStatus) {
    _what = toString();
}

BybitException BybitException::api(const std::string& path, long long retCode,
                                   const std::string& retMsg) {
    return BybitException(retMsg.empty() ? std::string("Bybit error") : retMsg,
                          classifyRetCode(retCode), path, retCode);
}

BybitException BybitException::http(int status, const std::string& body, const std::string& path) {
    std::string message = "HTTP " + std::to_string(status);
    if (!body.empty()) {
        // Clip by characters, not bytes, so a Russian or emoji body is never cut mid-character.
        const QString text = QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
        const std::u32string codePoints = text.toStdU32String();
        if (codePoints.size() > 200) {
            message += ": " + QString::fromStdU32String(codePoints.substr(0, 200)).toStdString() + "…";
        } else {
            message += ": " + body;
        }
    }
    const bool transient = status == 403 || status == 429 || status > 499;
    return BybitException(std::move(message),
                          transient ? BybitErrorKind::transient : BybitErrorKind::business, path,
                          std::nullopt, status);
}

BybitException BybitException::network(const std::string& message, const std::string& path) {
    return BybitException(message, BybitErrorKind::transient, path);
}

std::string BybitException::displayMessage() const {
    // The exchange answers 403 to addresses of countries it does not serve from the host asked,
    // whatever the keys: say so, not "connection failed", so the user looks at the site.
    if (_httpStatus == 403) {
        return "биржа отказала в доступе (HTTP 403): этот сайт биржи не обслуживает адрес, с которого "
               "идёт подключение. Выберите в разделе API-ключей сайт, на котором создан аккаунт";
    }
    std::string text = _message;
    if (_retCode) text += " (retCode " + std::to_string(*_retCode) + ")";
    if (_kind == BybitErrorKind::auth) text += " — проверьте API-ключ и его права";
    return text;
}

bool BybitException::isOrderGone() const { return _retCode && isOrderGoneCode(*_retCode); }

bool BybitException::isDuplicateOrder() const {
    return _retCode && (*_retCode == 110072 || *_retCode == 170141);
}

bool BybitException::isNoChange() const {
    if (!_retCode) return false;
    if (*_retCode == 34040) return true;
    if (*_retCode != 10001) return false;
    const QString text = QString::fromStdString(_message).toLower();
    return text.contains(QStringLiteral("unchanged")) || text.contains(QStringLiteral("not modified"));
}

bool BybitException::isUnanswered() const {
    return !_retCode && (!_httpStatus || *_httpStatus > 499);
}

std::string BybitException::toString() const {
    return "BybitException: " + displayMessage() + " [" + _path + "]";
}

}  // namespace veltrane
