/*
 * Chooses the platform's secret storage at compile time, so each build contains exactly one
 * concrete storage type.
 */
#include "platform/platform_secret_storage.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "platform/host_paths.h"
#include "platform/win/dpapi_secret_storage.h"
#elif defined(Q_OS_MACOS)
#include "platform/mac/keychain_secret_storage.h"
#else
#include "platform/libsecret_secret_storage.h"
#endif

namespace veltrane {

std::unique_ptr<PlatformSecretStorage> createPlatformSecretStorage() {
#if defined(Q_OS_WIN)
    // On Windows the secrets are files in a "secrets" subdirectory of the application-support
    // directory.
    return std::make_unique<DpapiSecretStorage>(HostPaths::join(HostPaths::appSupportDirectory(), QStringLiteral("secrets")));
#elif defined(Q_OS_MACOS)
    return std::make_unique<KeychainSecretStorage>();
#else
    return std::make_unique<LibsecretSecretStorage>();
#endif
}

}  // namespace veltrane
