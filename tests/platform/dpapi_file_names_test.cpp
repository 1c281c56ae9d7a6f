// The Windows secret files are named after their keys; the naming is plain text handling and is
// checked on every platform.
#include "platform/win/dpapi_secret_storage.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(DpapiFileNamesTest, KeysRoundTripAndNeverFormAPath) {
    for (const std::string key : {"morvane.secrets.v1", "account.a.apiKey", "../../evil", "a/b\\c", "ключ", ""}) {
        SCOPED_TRACE(key);
        const QString name = DpapiSecretStorage::fileNameFor(key);
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.startsWith(".."));
        if (!key.empty()) EXPECT_EQ(DpapiSecretStorage::keyFromFileName(name), key);
    }
}

TEST(DpapiFileNamesTest, ForeignFilesAreNotEntries) {
    for (const QString name : {"notes.txt", "zz.bin", "6162.bin.tmp", ".bin", "6G.bin", "ABCD.bin"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(DpapiSecretStorage::keyFromFileName(name), std::nullopt);
    }
}

}  // namespace
}  // namespace veltrane
