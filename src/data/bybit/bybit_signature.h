#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace veltrane {

// Query parameters in the caller's order (never sorted: the signed text is the sent text).
using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Signing of REST requests and of the stream's authentication. Stateless.
namespace BybitSignature {

inline constexpr const char* kRecvWindow = "20000";

// key=value pairs joined by "&", empty values dropped, values form-encoded (space as "+").
std::string buildQuery(const QueryParams& params);
// timestamp + apiKey + "20000" + payload.
std::string restPayload(const std::string& apiKey, const std::string& payload,
                        const std::string& timestamp);
std::string signRest(const std::string& apiKey, const std::string& apiSecret,
                     const std::string& payload, const std::string& timestamp);
// HMAC-SHA256 keyed by the UTF-8 bytes of `key`, as 64 lower-case hex digits.
std::string hmacHex(const std::string& message, const std::string& key);
// hmacHex("GET/realtime" + expires, apiSecret).
std::string signWsAuth(const std::string& apiSecret, std::int64_t expires);
// Lower-case hex SHA-256 of the UTF-8 bytes of `text`.
std::string sha256Hex(const std::string& text);

}  // namespace BybitSignature

// "****" + the last four characters when the key is longer than four, else "****". Keys reach
// the diagnostic log only in this form.
std::string maskApiKey(const std::string& key);

// The exchange echoes what it signed in some refusals ("error sign! origin_string[…]"), API key
// included; such texts reach the log, the journal and the screen, so the key is masked there
// (maskApiKey) and the secret replaced by "****". Values of four characters or fewer are left.
std::string redactCredentials(std::string text, const std::string& apiKey, const std::string& apiSecret);

}  // namespace veltrane
