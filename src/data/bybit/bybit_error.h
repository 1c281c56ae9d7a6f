#pragma once

#include <exception>
#include <optional>
#include <string>

#include "domain/messages/message.h"

namespace veltrane {

// The failure class of a BybitException: whether to retry, re-check keys or give up.
enum class BybitErrorKind {
    transient,  // network, timeout, malformed answer, rate limit, server trouble: retried
    timestamp,  // the exchange rejected the request time (10002): retried after a fresh sync
    auth,       // missing, invalid or under-privileged key: not retried
    business,   // any other refusal: not retried
};

// retCode -> failure class.
BybitErrorKind classifyRetCode(long long retCode);

// Every exchange failure of the adapter, REST or stream.
class BybitException : public std::exception, public MessageFailure {
public:
    // `message` is words held as they are (a transport's error text).
    BybitException(std::string message, BybitErrorKind kind, std::string path,
                   std::optional<long long> retCode = std::nullopt,
                   std::optional<int> httpStatus = std::nullopt);
    // `reason` is the cause as data; message() is its Russian sentence.
    BybitException(Message reason, BybitErrorKind kind, std::string path,
                   std::optional<long long> retCode = std::nullopt,
                   std::optional<int> httpStatus = std::nullopt);

    // A JSON answer with retCode != 0.
    static BybitException api(const std::string& path, long long retCode, const std::string& retMsg);
    // A non-2xx answer; the body is clipped to 200 characters.
    static BybitException http(int status, const std::string& body, const std::string& path);
    // A transport failure.
    static BybitException network(const std::string& message, const std::string& path);
    // The client was closed while the request waited.
    static BybitException closed(const std::string& path);

    const std::string& message() const { return _message; }
    BybitErrorKind kind() const { return _kind; }
    const std::optional<long long>& retCode() const { return _retCode; }
    const std::optional<int>& httpStatus() const { return _httpStatus; }
    const std::string& path() const { return _path; }

    // The cause as data: message() is its Russian sentence.
    const Message& reason() const { return _reason; }
    // What the account's error line and the journal say, as data: a refusal with a retCode under
    // the id of that code, HTTP 403 as the site refusing this address, a key failure without a
    // code with the advice to check the key, anything else as reason().
    Message displayData() const;
    // The text for the account's error line and the journal: displayData() in Russian.
    std::string displayMessage() const;
    // The failure as a caught exception reads: "BybitException: " + displayMessage + " [path]".
    Message failureMessage() const override;
    // The order no longer exists or can no longer be changed.
    bool isOrderGone() const;
    // An order with the same orderLinkId was already accepted.
    bool isDuplicateOrder() const;
    // The exchange saw nothing to change: "order remains unchanged" / "not modified". For an
    // amend this is also the answer to a repeat of one already carried out.
    bool isNoChange() const;
    // No retCode, and no HTTP status or one above 499: the request may have reached the exchange.
    bool isUnanswered() const;
    // "BybitException: " + displayMessage + " [" + path + "]", for diagnostic lines.
    std::string toString() const;

    const char* what() const noexcept override { return _what.c_str(); }

private:
    std::string _message;
    Message _reason;
    BybitErrorKind _kind;
    std::string _path;
    std::optional<long long> _retCode;
    std::optional<int> _httpStatus;
    std::string _what;
};

// The message id of a refusal with this retCode.
std::string_view refusalCodeFor(long long retCode);
// The key permission a request path needs, when a refusal for lack of permission (10005) can name
// it: "Orders" for /v5/order/..., "Positions" for /v5/position/...; empty otherwise.
std::string permissionFor(const std::string& path);

// Codes of isOrderGone: 110001, 110008, 110010, 170142, 170190, 170213, 700004.
bool isOrderGoneCode(long long retCode);

}  // namespace veltrane
