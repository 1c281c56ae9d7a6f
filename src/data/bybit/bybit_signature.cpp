/*
 * Builds the texts the exchange signs and the signatures over them: buildQuery form-encodes a
 * query, restPayload joins timestamp, key, receive window and payload, and signRest and signWsAuth
 * run such a text through HMAC-SHA256 keyed by the secret, giving lower-case hex. Strings cross
 * into Qt as raw bytes through one helper, so no text conversion touches what is signed.
 * maskApiKey and redactCredentials keep the key and secret out of texts that may be shown or
 * logged.
 */
#include "data/bybit/bybit_signature.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QList>
#include <QString>

namespace veltrane {

namespace {

// The length is passed explicitly, so every byte is copied, embedded zero bytes included.
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

namespace BybitSignature {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Encodes byte by byte: unreserved bytes stay as they are, a space becomes "+", and any other byte
// becomes "%" plus two upper-case hex digits. For example, "a b/c" becomes "a+b%2Fc", and the
// UTF-8 byte 0xC3 becomes "%C3".
void appendEncoded(std::string& out, const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : value) {
        if (isUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            // Because c is unsigned char, both nibbles are in 0..15 and index kHex within range.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
}

}  // namespace

std::string buildQuery(const QueryParams& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        // An empty value drops the whole pair, key included. So {"a",""},{"b","1"} gives "b=1",
        // with no leading "&".
        if (value.empty()) continue;
        if (!out.empty()) out.push_back('&');
        // Keys are appended unencoded; only values pass through appendEncoded.
        out += key;
        out.push_back('=');
        appendEncoded(out, value);
    }
    return out;
}

std::string restPayload(const std::string& apiKey, const std::string& payload,
                        const std::string& timestamp) {
    // With timestamp "123", key "K" and payload "x=1", this gives "123K20000x=1".
    return timestamp + apiKey + kRecvWindow + payload;
}

std::string signRest(const std::string& apiKey, const std::string& apiSecret,
                     const std::string& payload, const std::string& timestamp) {
    return hmacHex(restPayload(apiKey, payload, timestamp), apiSecret);
}

std::string hmacHex(const std::string& message, const std::string& key) {
    return QMessageAuthenticationCode::hash(bytes(message), bytes(key), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string signWsAuth(const std::string& apiSecret, std::int64_t expires) {
    // With expires 1000, the signed text is "GET/realtime1000".
    return hmacHex("GET/realtime" + std::to_string(expires), apiSecret);
}

std::string sha256Hex(const std::string& text) {
    return QCryptographicHash::hash(bytes(text), QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace BybitSignature

std::string redactCredentials(std::string text, const std::string& apiKey, const std::string& apiSecret) {
    for (const std::string* value : {&apiSecret, &apiKey}) {
        // The size is counted in bytes here, so a value under four bytes stays in the text.
        if (value->size() < 4) continue;
        const std::string mask = value == &apiSecret ? std::string("****") : maskApiKey(*value);
        // The search resumes after the inserted mask. A mask that contains the value, such as
        // "****bcde" for key "abcde", is therefore not matched again.
        for (std::size_t at = text.find(*value); at != std::string::npos; at = text.find(*value, at + mask.size())) {
            text.replace(at, value->size(), mask);
        }
    }
    return text;
}

std::string maskApiKey(const std::string& key) {
    // Characters, not bytes: a key is ASCII in practice, but a pasted key may not be.
    const QString text = QString::fromUtf8(bytes(key));
    const std::u32string codePoints = text.toStdU32String();
    // A key of four code points or fewer shows nothing of itself. "abcdef" gives "****cdef".
    if (codePoints.size() <= 4) return "****";
    return "****" + QString::fromStdU32String(codePoints.substr(codePoints.size() - 4)).toStdString();
}

}  // namespace veltrane
