// The bytes of "settings.json" through the settings store's reader.
#include "platform/settings_store_impl.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto decoded = veltrane::FileSettingsStore::decode(bytes);
    // What is read is written back the same way a change would write it.
    if (decoded.status == veltrane::FileSettingsStore::Decoded::Status::ok) {
        (void)veltrane::FileSettingsStore::encode(decoded.values);
    }
    return 0;
}
