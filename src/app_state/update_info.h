#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veltrane {

// The description of the newest version of the program, as the update document publishes it.
struct AppUpdateInfo {
    std::string latestVersion;  // never empty
    std::string downloadUrl;    // never empty; opened in the system's browser
    // Versions below it are no longer safe to run; none or empty: every version is supported.
    std::optional<std::string> minSupportedVersion;
    // What the new version brings; shown in the update dialog when not empty.
    std::optional<std::string> notes;

    // `current` is older than the latest version.
    bool isOutdated(std::string_view current) const;
    // A minimum is set and `current` is older than it.
    bool isUnsupported(std::string_view current) const;

    // Reads {"latestVersion", "downloadUrl", "minSupportedVersion", "notes"}. None when the
    // document is not an object or the latest version or the download address is missing, empty
    // or not text; an optional member that is not text reads as absent.
    static std::optional<AppUpdateInfo> fromJson(const nlohmann::json& json);
    // The same from the document's text; none when it is not JSON.
    static std::optional<AppUpdateInfo> fromText(std::string_view text);

    friend bool operator==(const AppUpdateInfo&, const AppUpdateInfo&) = default;
};

// -1 when `a` is older than `b`, 1 when newer, 0 when equal. Build metadata ("+...") and a
// pre-release tail ("-...") are ignored, dotted pieces compare as whole numbers, a piece that is
// not a number counts as 0 and a missing piece as 0: 1.2 = 1.2.0, 1.10 > 1.9, 2.0.0-beta = 2.0.0.
int compareVersions(std::string_view a, std::string_view b);

enum class UpdatePrompt { none, available, unsupported };

// What the interface offers for the running version: `unsupported` wins over `available`; an
// unknown (or empty) running version or no update information offers nothing.
UpdatePrompt updatePromptFor(const std::optional<AppUpdateInfo>& info, const std::optional<std::string>& running);

}  // namespace veltrane
