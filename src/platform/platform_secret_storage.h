#pragma once

#include <memory>

#include "platform/secret_storage.h"

namespace veltrane {

// The secret storage of the platform the program runs on: the Secret Service on Linux, files
// protected by the data-protection API on Windows, the keychains on macOS.
std::unique_ptr<PlatformSecretStorage> createPlatformSecretStorage();

}  // namespace veltrane
