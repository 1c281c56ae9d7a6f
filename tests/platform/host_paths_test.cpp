/*
 * Checks how HostPaths picks the user's home directory from environment variables supplied through
 * a lookup callback, and how join puts a directory and a file name together. Each table case feeds
 * a map in place of the real environment, so the results do not depend on the machine running the
 * test.
 */
#include "platform/host_paths.h"

#include <gtest/gtest.h>


#include <map>

namespace veltrane {
namespace {

TEST(HostPathsTest, RealHomeDirectoryFollowsTheEnvironmentInOrder) {
    struct Case {
        const char* name;
        std::map<std::string, QString> env;
        QString expected;
    };
    // Cases follow the precedence under test: HOME before USERPROFILE, and USERPROFILE before
    // HOMEDRIVE plus HOMEPATH. HOMEDRIVE alone gives an empty result. A sandbox container suffix
    // is cut back to the user folder unless the marker starts the path.
    const std::vector<Case> cases = {
        {"HOME wins", {{"HOME", "/home/ann"}, {"USERPROFILE", "C:\\Users\\ann"}}, "/home/ann"},
        {"USERPROFILE without HOME", {{"USERPROFILE", "C:\\Users\\ann"}, {"HOMEDRIVE", "D:"}, {"HOMEPATH", "\\x"}},
         "C:\\Users\\ann"},
        {"HOMEDRIVE and HOMEPATH", {{"HOMEDRIVE", "D:"}, {"HOMEPATH", "\\Users\\ann"}}, "D:\\Users\\ann"},
        {"HOMEDRIVE alone", {{"HOMEDRIVE", "D:"}}, ""},
        {"nothing set", {}, ""},
        {"sandbox container cut",
         {{"HOME", "/Users/ann/Library/Containers/com.example.app/Data"}}, "/Users/ann"},
        {"container marker at the very start is kept", {{"HOME", "/Library/Containers/x"}}, "/Library/Containers/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda stands in for the environment: a key missing from the case's map yields
        // nullopt, which is how the cases express an unset variable.
        const auto got = HostPaths::realHomeDirectory([&](const char* name) -> std::optional<QString> {
            const auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(got, c.expected);
    }
}

TEST(HostPathsTest, JoinAddsOneSeparatorOnlyWhenNeeded) {
    const QString sep = HostPaths::separator();
    EXPECT_EQ(HostPaths::join("C:\\data\\", "settings.json"), "C:\\data\\settings.json");
    EXPECT_EQ(HostPaths::join("/data/", "settings.json"), "/data/settings.json");
    // Only this case depends on the platform separator, because here the directory has no trailing
    // separator of its own.
    EXPECT_EQ(HostPaths::join("/data", "settings.json"), "/data" + sep + "settings.json");
}

}  // namespace
}  // namespace veltrane
