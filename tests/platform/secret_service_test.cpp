// Against the real Secret Service on the session bus (scripts/ctest-in-session.sh starts a
// private bus with an unlocked gnome-keyring). Each test stores under its own schema name, so
// parallel test processes never see each other's entries, and removes what it stored.
#include "platform/libsecret_secret_storage.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "platform/event_log_impl.h"
#include "platform/secure_store_impl.h"
#include "platform/settings_store_impl.h"
#include "platform/system_clock.h"
#include "runtime/event_journal.h"
#include "support/test_files.h"

namespace veltrane {
namespace {

using Config = SecretStorageConfiguration;
using namespace std::chrono_literals;

// Builds the schema from the process id and the test name, so concurrent test processes, and
// successive tests in one process, each get their own entries.
std::string uniqueSchema() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return "org.veltrane.Secrets.Test." + std::to_string(QCoreApplication::applicationPid()) + "." + info->name();
}

class SecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            // A short limit: an unreachable service must end in a skip, not a hang.
            // Reading alone is not enough: a service without a default collection answers reads
            // and refuses writes.
            LibsecretSecretStorage probe(schema, 10s);
            // Writes and removes a throwaway item under this test's schema; an exception from
            // either step lands in the catch below.
            testing::awaitTask(probe.write(Config::primary, "__reachability_probe__", "1"));
            testing::awaitTask(probe.remove(Config::primary, "__reachability_probe__"));
        } catch (const std::exception& e) {
            // Setting VELTRANE_REQUIRE_SECRET_SERVICE to 1 turns an unreachable service into a
            // failure, so an environment that must have the service cannot pass by skipping.
            if (qEnvironmentVariableIntValue("VELTRANE_REQUIRE_SECRET_SERVICE") == 1) {
                FAIL() << "Secret Service required but not reachable: " << e.what();
            }
            GTEST_SKIP() << "Secret Service not reachable on the session bus (run the tests through "
                            "scripts/test.sh, which starts one): "
                         << e.what();
        }
        // Reached only after the probe succeeded, because FAIL and GTEST_SKIP return from SetUp.
        // TearDown reads this flag so that skipped tests do not try to clean up an unreachable
        // service.
        reachable = true;
    }
    void TearDown() override {
        if (!reachable) return;
        try {
            // Removes every item left under this schema, whatever the test stored, so a rerun
            // starts empty.
            for (const auto& [key, value] : testing::awaitTask(storage.readAll(Config::primary))) {
                testing::awaitTask(storage.remove(Config::primary, key));
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "cleanup failed: " << e.what();
        }
    }

    // Copies readAll into an ordered map so comparisons do not depend on the order in which the
    // service lists items.
    std::map<std::string, std::string> listed() {
        std::map<std::string, std::string> out;
        for (auto& [k, v] : testing::awaitTask(storage.readAll(Config::primary))) out[k] = v;
        return out;
    }

    std::string schema = uniqueSchema();
    // Constructed without the explicit ten-second limit the probe uses.
    LibsecretSecretStorage storage{schema};
    bool reachable = false;
};

TEST_F(SecretServiceTest, StorageWritesReadsListsAndDeletesEntries) {
    EXPECT_EQ(testing::awaitTask(storage.read(Config::primary, "a")), std::nullopt);
    testing::awaitTask(storage.write(Config::primary, "a", "значение A"));
    testing::awaitTask(storage.write(Config::primary, "b", "{\"json\":true}"));
    testing::awaitTask(storage.write(Config::primary, "a", "A2"));  // replaces, no second item
    EXPECT_EQ(testing::awaitTask(storage.read(Config::fallback, "a")), "A2") << "one storage behind both names";
    EXPECT_EQ(listed(), (std::map<std::string, std::string>{{"a", "A2"}, {"b", "{\"json\":true}"}}));

    testing::awaitTask(storage.remove(Config::primary, "a"));
    // Removing an item that is already gone must not throw.
    EXPECT_NO_THROW(testing::awaitTask(storage.remove(Config::primary, "a")));
    EXPECT_EQ(testing::awaitTask(storage.read(Config::primary, "a")), std::nullopt);
    EXPECT_EQ(listed(), (std::map<std::string, std::string>{{"b", "{\"json\":true}"}}));
}

TEST_F(SecretServiceTest, OtherSchemasAreInvisible) {
    // Uses the same primary name under a schema with an ".other" suffix; listing and reading
    // through the test's own storage must not see its item.
    LibsecretSecretStorage other(schema + ".other");
    testing::awaitTask(other.write(Config::primary, "x", "1"));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(testing::awaitTask(storage.read(Config::primary, "x")), std::nullopt);
    // Removed here by hand because TearDown only clears the test's own schema.
    testing::awaitTask(other.remove(Config::primary, "x"));
}

TEST_F(SecretServiceTest, SecureStoreRoundTripsAndSurvivesARestart) {
    InMemorySettingsStore settings;
    {
        // The store is scoped so that it is destroyed before listing, which shows the entries
        // persist in the service and not just in the object.
        SecureStoreImpl store(storage, settings, SystemClock::instance());
        testing::awaitTask(store.migrateLegacySecrets());
        testing::awaitTask(store.write("account.a.apiKey", "key-a"));
        testing::awaitTask(store.write("account.a.apiSecret", "secret-a"));
        testing::awaitTask(store.write("account.b.apiKey", "key-b"));
        testing::awaitTask(store.remove("account.b.apiKey"));
        EXPECT_EQ(testing::awaitTask(store.read("account.a.apiKey")), "key-a");
    }
    // After the round trip the service holds a single item, the document under documentKey, and
    // the removed b key is absent from it.
    const auto entries = listed();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(entries.at(SecureStoreImpl::documentKey)),
              nlohmann::json({{"account.a.apiKey", "key-a"}, {"account.a.apiSecret", "secret-a"}}));

    // A new storage object and store over the same schema must load the saved document from the
    // service, as after a restart.
    LibsecretSecretStorage freshStorage(schema);
    SecureStoreImpl restarted(freshStorage, settings, SystemClock::instance());
    EXPECT_EQ(testing::awaitTask(restarted.read("account.a.apiSecret")), "secret-a");
    EXPECT_EQ(testing::awaitTask(restarted.read("account.b.apiKey")), std::nullopt);
}

TEST_F(SecretServiceTest, MigrationFoldsRealLegacyEntries) {
    // Legacy layout: one keyring item per secret name, written directly before the migration runs.
    testing::awaitTask(storage.write(Config::primary, "account.a.apiKey", "legacy-key"));
    testing::awaitTask(storage.write(Config::primary, "account.a.apiSecret", "legacy-secret"));
    InMemorySettingsStore settings;
    SecureStoreImpl store(storage, settings, SystemClock::instance());
    testing::awaitTask(store.migrateLegacySecrets());

    const auto entries = listed();
    ASSERT_EQ(entries.size(), 1u) << "the legacy entries are deleted";
    EXPECT_EQ(nlohmann::json::parse(entries.at(SecureStoreImpl::documentKey)),
              nlohmann::json({{"account.a.apiKey", "legacy-key"}, {"account.a.apiSecret", "legacy-secret"}}));
    const auto marker = settings.getString(SecureStoreImpl::migrationMarkerKey);
    ASSERT_TRUE(marker);
    // Only the "done:primary:" prefix is pinned; the timestamp after it comes from the system
    // clock.
    EXPECT_EQ(marker->rfind("done:primary:", 0), 0u) << *marker;
    EXPECT_EQ(testing::awaitTask(store.read("account.a.apiKey")), "legacy-key");
}

TEST_F(SecretServiceTest, DamagedDocumentInTheKeyringIsReportedUnavailable) {
    // A truncated JSON document is written straight to the keyring so that the store's load fails.
    testing::awaitTask(storage.write(Config::primary, SecureStoreImpl::documentKey, "{\"cut"));
    InMemorySettingsStore settings;
    SecureStoreImpl store(storage, settings, SystemClock::instance());
    try {
        testing::awaitTask(store.read("account.a.apiKey"));
        FAIL() << "expected SecureStoreUnavailable";
    } catch (const SecureStoreUnavailable& e) {
        // Only the message prefix is compared, since the parser's own detail follows it.
        EXPECT_EQ(e.message().rfind("запись с секретами повреждена (не разбирается как JSON): ", 0), 0u) << e.message();
    }
}

TEST_F(SecretServiceTest, NoSecretReachesTheLogTheSettingsFileOrTheEventFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testing::CapturedLog captured;
    // Distinct tokens that would not appear by chance, searched for in the captured log, the
    // settings file and the event file.
    const std::vector<std::string> secrets = {"KEY-8f3a1c", "SECRET-77d0e2b9", "LEGACY-SECRET-51aa"};

    auto settings = testing::awaitTask(FileSettingsStore::openAt(dir.filePath("settings.json")));
    FileAppendOnlyLog log(dir.filePath("events.jsonl"));
    EventJournal journal(log);
    // A legacy secret written before migration, so the migration path is checked for leaks too.
    testing::awaitTask(storage.write(Config::primary, "account.old.apiSecret", secrets[2]));
    {
        SecureStoreImpl store(storage, *settings, SystemClock::instance());
        testing::awaitTask(store.migrateLegacySecrets());
        testing::awaitTask(store.write("account.a.apiKey", secrets[0]));
        testing::awaitTask(store.write("account.a.apiSecret", secrets[1]));
        testing::awaitTask(store.read("account.a.apiSecret"));
        testing::awaitTask(store.remove("account.a.apiKey"));
        testing::awaitTask(settings->setString("accounts", R"([{"id":"a","name":"Main"}])"));
    }
    // A damaged document: the failure texts go to the log and, as the runtime does, to the journal.
    testing::awaitTask(storage.write(Config::primary, SecureStoreImpl::documentKey,
                                 "{\"account.a.apiSecret\":\"" + secrets[1]));  // cut inside the value
    {
        SecureStoreImpl store(storage, *settings, SystemClock::instance());
        try {
            testing::awaitTask(store.read("account.a.apiSecret"));
        } catch (const SecureStoreUnavailable& e) {
            EnforcementEvent ev;
            ev.at = SystemClock::instance().now();
            ev.accountId = "a";
            ev.kind = EnforcementKind::error;
            // Journals e.what() as the runtime would, so the event file carries the failure text
            // and must still not carry the secret cut off inside the document.
            ev.message = e.what();
            testing::awaitTask(journal.append(ev));
        }
    }
    const std::string settingsText = testing::readBytes(dir.filePath("settings.json"));
    const std::string eventsText = testing::readBytes(dir.filePath("events.jsonl"));
    // These two checks prove both files were actually written, so the absence checks below cannot
    // pass on empty files.
    ASSERT_NE(settingsText.find(SecureStoreImpl::migrationMarkerKey), std::string::npos);
    ASSERT_NE(eventsText.find("повреждена"), std::string::npos) << "the failure was journaled";
    for (const auto& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(captured.all().find(secret), std::string::npos) << captured.all();
        EXPECT_EQ(settingsText.find(secret), std::string::npos);
        EXPECT_EQ(eventsText.find(secret), std::string::npos) << eventsText;
    }
}

}  // namespace
}  // namespace veltrane
