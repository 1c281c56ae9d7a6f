// The update document as the update feed receives it: read, then compared with versions.
#include "app_state/update_info.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto info = veltrane::AppUpdateInfo::fromText(text);
    // The raw bytes as version texts too: the comparison reads whatever the document says.
    (void)veltrane::compareVersions(text, "1.2.3");
    if (info) {
        (void)veltrane::updatePromptFor(info, info->latestVersion);
        (void)veltrane::updatePromptFor(info, std::string(text));
    }
    return 0;
}
