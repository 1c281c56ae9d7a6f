#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

namespace veltrane {

// Where the application keeps its files, and the user's real home directory.
class HostPaths {
public:
    // Name of the per-application folder inside the platform's per-user data location.
    static constexpr const char* applicationFolder = "Veltrane";

    // The per-user application-support directory (on Linux the XDG data home, for example
    // ~/.local/share/Veltrane), created with its parents when absent. Resolved once, then reused.
    // Throws std::runtime_error when it cannot be resolved or created.
    static QString appSupportDirectory();

    // HOME; else USERPROFILE; else HOMEDRIVE + HOMEPATH when both are set; else empty. A path
    // inside a sandbox container ("/Library/Containers/" after its first character) is cut
    // there, which gives the user's real home.
    static QString realHomeDirectory();
    // The same rule over a given environment lookup (for tests and for callers that hold their
    // own environment).
    static QString realHomeDirectory(const std::function<std::optional<QString>(const char*)>& env);

    // The directory, the platform's separator unless the directory already ends with "\" or
    // "/", then the name.
    static QString join(const QString& directory, const QString& name);

    // The platform's path separator ("\" on Windows, "/" elsewhere).
    static QChar separator();
};

}  // namespace veltrane
