/*
 * Reads the published update document into an AppUpdateInfo and decides what the interface offers
 * for the running version. fromText parses without throwing and passes the result to fromJson,
 * which keeps the object only when both required texts are present. compareVersions splits each
 * version into numeric pieces through _parts and pieceValue, and isOutdated, isUnsupported and
 * updatePromptFor all rest on it.
 */
#include "app_state/update_info.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace veltrane {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A trimmed piece as a whole number; anything else (letters, a sign, an empty piece, a number
// too long to hold) counts as 0.
std::uint64_t pieceValue(std::string_view piece) {
    while (!piece.empty() && isSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && isSpace(piece.back())) piece.remove_suffix(1);
    // Nineteen digits always fit in 64 bits, so the accumulation below cannot wrap; a longer piece
    // counts as 0 instead.
    if (piece.empty() || piece.size() > 19) return 0;
    std::uint64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::vector<std::uint64_t> _parts(std::string_view version) {
    // The '+' tail is cut first, then '-': "2.0.0-beta+5" becomes "2.0.0-beta", then "2.0.0".
    // Without the sign, substr(0, npos) keeps the whole text.
    version = version.substr(0, version.find('+'));
    version = version.substr(0, version.find('-'));
    std::vector<std::uint64_t> parts;
    // Always yields at least one piece: "" gives {0}, and "1..2" gives {1, 0, 2}.
    while (true) {
        const std::size_t dot = version.find('.');
        parts.push_back(pieceValue(version.substr(0, dot)));
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

std::optional<std::string> textMember(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

int compareVersions(std::string_view a, std::string_view b) {
    const std::vector<std::uint64_t> left = _parts(a);
    const std::vector<std::uint64_t> right = _parts(b);
    // The shorter list is padded with zeros: for "1.2" against "1.2.0" the third pieces are 0 and
    // 0, so the result is 0.
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t l = i < left.size() ? left[i] : 0;
        const std::uint64_t r = i < right.size() ? right[i] : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

bool AppUpdateInfo::isOutdated(std::string_view current) const { return compareVersions(current, latestVersion) == -1; }

bool AppUpdateInfo::isUnsupported(std::string_view current) const {
    return minSupportedVersion && !minSupportedVersion->empty() && compareVersions(current, *minSupportedVersion) == -1;
}

std::optional<AppUpdateInfo> AppUpdateInfo::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto latest = textMember(json, "latestVersion");
    auto url = textMember(json, "downloadUrl");
    if (!latest || latest->empty() || !url || url->empty()) return std::nullopt;
    return AppUpdateInfo{std::move(*latest), std::move(*url), textMember(json, "minSupportedVersion"),
                         textMember(json, "notes")};
}

std::optional<AppUpdateInfo> AppUpdateInfo::fromText(std::string_view text) {
    // The null callback and false ask for no exceptions, so malformed text yields a discarded
    // value instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return fromJson(json);
}

UpdatePrompt updatePromptFor(const std::optional<AppUpdateInfo>& info, const std::optional<std::string>& running) {
    if (!info || !running || running->empty()) return UpdatePrompt::none;
    // Checked first, so a version below the minimum gets unsupported even though it is also
    // outdated.
    if (info->isUnsupported(*running)) return UpdatePrompt::unsupported;
    if (info->isOutdated(*running)) return UpdatePrompt::available;
    return UpdatePrompt::none;
}

}  // namespace veltrane
