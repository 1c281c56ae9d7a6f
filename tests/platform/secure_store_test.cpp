/*
 * Exercises SecureStoreImpl over FakeSecretStorage, an in-memory settings store and a virtual
 * clock. All secrets live in one JSON object stored under documentKey. A read loads that object
 * into the store. A write or remove saves the whole object and checks that it reads back, while
 * unchanged writes and absent removes save nothing. A damaged document makes read, write and
 * remove throw SecureStoreUnavailable without ever overwriting it, and queued operations run in
 * call order. migrateLegacySecrets folds per-secret legacy entries into the document, deletes
 * them, and records the outcome under migrationMarkerKey as a state plus a timestamp. Some
 * failures of the primary configuration move the store onto the fallback one.
 */
#include "platform/secure_store_impl.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include "fake_secret_storage.h"
#include "support/test_files.h"
#include "platform/settings_store_impl.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using testing::FakeSecretStorage;
using Config = SecretStorageConfiguration;
using Map = std::map<std::string, std::string>;

const std::string kDoc = SecureStoreImpl::documentKey;
const std::string kMarker = SecureStoreImpl::migrationMarkerKey;

// Parses one configuration's document item into a plain map. An absent item gives an empty map,
// while invalid JSON would throw from parse.
Map documentIn(FakeSecretStorage& storage, Config config) {
    const auto& entries = storage.entries(config);
    const auto it = entries.find(kDoc);
    if (it == entries.end()) return {};
    return nlohmann::json::parse(it->second).get<Map>();
}

// The SecureStoreUnavailable message the call ends with, or "" when it succeeds.
template <typename Task>
std::string unavailableMessage(Task&& task) {
    // Any other exception type passes through and fails the test.
    try {
        testing::awaitTask(std::forward<Task>(task));
    } catch (const SecureStoreUnavailable& e) {
        return e.message();
    }
    return "";
}

class SecureStoreTest : public ::testing::Test {
protected:
    // separate chooses whether the fake keeps distinct entries for the primary and fallback
    // configurations; the shared-storage fixture passes false.
    explicit SecureStoreTest(bool separate = true) : storage(separate) {}

    // The expected marker text is the state, a colon, and the virtual clock's time in ISO 8601
    // UTC. The clock is never advanced here, so this matches what the store wrote.
    std::string markerNow(const std::string& state) { return state + ":" + toIso8601Utc(clock.now()); }

    FakeSecretStorage storage;
    InMemorySettingsStore settings;
    veltrane::testing::VirtualClock clock;
    // Declared last so the storage, settings and clock it refers to are constructed before it and
    // destroyed after it.
    SecureStoreImpl store{storage, settings, clock};
};

TEST_F(SecureStoreTest, WritesReadsAndDeletesThroughOneDocument) {
    testing::awaitTask(store.write("account.a.apiKey", "KEY-A"));
    testing::awaitTask(store.write("account.a.apiSecret", "SECRET-A"));
    // Reading must leave the loaded value in place for the next read and the next save.
    EXPECT_EQ(testing::awaitTask(store.read("account.a.apiKey")), "KEY-A");
    EXPECT_EQ(testing::awaitTask(store.read("account.a.apiKey")), "KEY-A");
    QCoro::Task<void> third = store.write("account.b.apiKey", "KEY-B");
    testing::awaitTask(std::move(third));
    EXPECT_EQ(documentIn(storage, Config::primary),
              (Map{{"account.a.apiKey", "KEY-A"}, {"account.a.apiSecret", "SECRET-A"}, {"account.b.apiKey", "KEY-B"}}));
    QCoro::Task<void> undo = store.remove("account.b.apiKey");
    testing::awaitTask(std::move(undo));
    // After the remove, the primary still holds one item, so the secrets are never split into
    // separate entries.
    EXPECT_EQ(storage.entries(Config::primary).size(), 1u) << "one entry holds everything";

    testing::awaitTask(store.remove("account.a.apiKey"));
    EXPECT_EQ(testing::awaitTask(store.read("account.a.apiKey")), std::nullopt);
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"account.a.apiSecret", "SECRET-A"}}));

    // A second store over the same storage sees what the first one saved.
    SecureStoreImpl again(storage, settings, clock);
    EXPECT_EQ(testing::awaitTask(again.read("account.a.apiSecret")), "SECRET-A");
}

TEST_F(SecureStoreTest, UnchangedWritesAndAbsentDeletesDoNotTouchTheStorage) {
    testing::awaitTask(store.write("k", "v"));
    // count tallies the fake's calls by kind. The repeated identical write and the remove of a
    // missing key add no further write.
    EXPECT_EQ(storage.count("write"), 1);
    testing::awaitTask(store.write("k", "v"));
    testing::awaitTask(store.remove("absent"));
    EXPECT_EQ(storage.count("write"), 1);
    testing::awaitTask(store.write("k", "w"));
    EXPECT_EQ(storage.count("write"), 2);
}

TEST_F(SecureStoreTest, NonTextMembersAreDroppedOnLoad) {
    // Numbers and objects in the stored document are ignored on load, and the next save writes
    // back only the string members.
    storage.entries(Config::primary)[kDoc] = R"({"a":"1","n":5,"o":{"x":"y"},"b":"2"})";
    EXPECT_EQ(testing::awaitTask(store.read("a")), "1");
    EXPECT_EQ(testing::awaitTask(store.read("n")), std::nullopt);
    testing::awaitTask(store.write("c", "3"));
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
}

TEST_F(SecureStoreTest, DamagedDocumentMakesEveryOperationUnavailable) {
    struct Case {
        const char* name;
        std::string document;
        std::string messageStart;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{\"a\":", "запись с секретами повреждена (не разбирается как JSON): "},
        {"not an object", "[\"a\"]", "запись с секретами повреждена: ожидался JSON-объект"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSecretStorage damaged;
        damaged.entries(Config::primary)[kDoc] = c.document;
        SecureStoreImpl s(damaged, settings, clock);
        // All three operations go through the same damaged store, and each fails with the case's
        // prefix, so none slips through to a save.
        for (const auto& message : {unavailableMessage(s.read("a")), unavailableMessage(s.write("a", "1")),
                                    unavailableMessage(s.remove("a"))}) {
            EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
        }
        EXPECT_EQ(damaged.entries(Config::primary)[kDoc], c.document) << "the damaged entry is never overwritten";
    }
    // The full what() text puts a fixed prefix before the message; this is checked here with an
    // empty JSON array as the document.
    try {
        FakeSecretStorage damaged;
        damaged.entries(Config::primary)[kDoc] = "[]";
        SecureStoreImpl s(damaged, settings, clock);
        testing::awaitTask(s.read("a"));
        FAIL() << "expected SecureStoreUnavailable";
    } catch (const SecureStoreUnavailable& e) {
        EXPECT_STREQ(e.what(), "Системное хранилище ключей недоступно: запись с секретами повреждена: ожидался JSON-объект");
    }
}

TEST_F(SecureStoreTest, DamagedDocumentMessageNeverQuotesASecret) {
    // Three ways of breaking the document around a secret-like token. Neither the exception text
    // nor anything logged may contain the token's tail.
    for (const std::string document : {R"({"k":"SECRET-1f2e3d)", R"({"k":SECRET-1f2e3d})", R"({"k":"v"}SECRET-1f2e3d)"}) {
        SCOPED_TRACE(document);
        FakeSecretStorage damaged;
        damaged.entries(Config::primary)[kDoc] = document;
        SecureStoreImpl s(damaged, settings, clock);
        testing::CapturedLog captured;
        const std::string message = unavailableMessage(s.read("k"));
        EXPECT_EQ(message.rfind("запись с секретами повреждена (не разбирается как JSON): ", 0), 0u);
        EXPECT_EQ(message.find("1f2e3d"), std::string::npos) << message;
        EXPECT_EQ(captured.all().find("1f2e3d"), std::string::npos) << captured.all();
    }
}

TEST_F(SecureStoreTest, WriteThatDoesNotReadBackFailsAndKeepsTheEarlierValue) {
    testing::awaitTask(store.write("k", "old"));
    // The fake now answers every read with an empty object, so the write's read-back check finds
    // the new value missing.
    storage.answerReadsWith(std::string("{}"));
    EXPECT_EQ(unavailableMessage(store.write("k", "new")),
              "секреты записаны, но не читаются обратно — системное хранилище отклонило запись");
    // Clearing the forced answer shows that the failed write left the stored value as it was.
    storage.answerReadsWith(std::nullopt);
    EXPECT_EQ(testing::awaitTask(store.read("k")), "old");
}

TEST_F(SecureStoreTest, OtherStorageFailuresFollowEachOperationsRule) {
    testing::awaitTask(store.write("k", "v"));
    // read: a fresh store must load, and the storage is down.
    {
        // A fresh store has nothing loaded, so its read must reach the storage, which now fails
        // every primary call.
        SecureStoreImpl fresh(storage, settings, clock);
        storage.failAll(Config::primary, "Cannot autolaunch D-Bus");
        // A failed load reads as absent rather than throwing, and it is not cached.
        EXPECT_EQ(testing::awaitTask(fresh.read("k")), std::nullopt);
        storage.clearFailures();
        EXPECT_EQ(testing::awaitTask(fresh.read("k")), "v") << "a failed load is tried again";
    }
    // write: the failure's own text.
    storage.failNextWrites(1, "org.freedesktop.DBus.Error.NoReply");
    EXPECT_EQ(unavailableMessage(store.write("k", "w")), "org.freedesktop.DBus.Error.NoReply");
    EXPECT_EQ(testing::awaitTask(store.read("k")), "v");
    // delete: swallowed.
    storage.failNextWrites(1, "org.freedesktop.DBus.Error.NoReply");
    EXPECT_EQ(unavailableMessage(store.remove("k")), "");
    EXPECT_EQ(testing::awaitTask(store.read("k")), "v");
}

TEST_F(SecureStoreTest, OperationsRunInCallOrderAndAFailureEndsOnlyItsOwn) {
    // Six operations are started before any is awaited. Only the first write fails, and each later
    // one sees the effects of those before it: r1 sees "2", the remove clears k, r2 finds nothing,
    // and only j remains.
    storage.failNextWrites(1, "first write refused");
    auto w1 = store.write("k", "1");
    auto w2 = store.write("k", "2");
    auto r1 = store.read("k");
    auto d = store.remove("k");
    auto r2 = store.read("k");
    auto w3 = store.write("j", "3");
    EXPECT_EQ(unavailableMessage(std::move(w1)), "first write refused");
    EXPECT_EQ(unavailableMessage(std::move(w2)), "");
    EXPECT_EQ(testing::awaitTask(std::move(r1)), "2");
    EXPECT_EQ(unavailableMessage(std::move(d)), "");
    EXPECT_EQ(testing::awaitTask(std::move(r2)), std::nullopt);
    EXPECT_EQ(unavailableMessage(std::move(w3)), "");
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"j", "3"}}));
}

TEST_F(SecureStoreTest, MissingEntitlementSwitchesToTheFallbackForGood) {
    // Fails every primary call with this status text; the write then moves to the fallback and
    // stays there.
    storage.failAll(Config::primary, "SecItemCopyMatching failed (-34018)");
    testing::awaitTask(store.write("k", "v"));
    EXPECT_TRUE(store.usingFallback());
    EXPECT_EQ(documentIn(storage, Config::fallback), (Map{{"k", "v"}}));

    // The call log is reset so the count below covers only operations after the switch, none of
    // which touches the primary.
    storage.clearCalls();
    EXPECT_EQ(testing::awaitTask(store.read("k")), "v");
    testing::awaitTask(store.write("k2", "v2"));
    EXPECT_EQ(storage.count("read", Config::primary) + storage.count("write", Config::primary), 0);
}

// ---- migration ----

TEST_F(SecureStoreTest, FirstStartFoldsLegacyEntriesIntoTheDocument) {
    // Two legacy entries and no document: migration writes one document holding both and deletes
    // the originals.
    storage.entries(Config::primary) = {{"account.a.apiKey", "KA"}, {"account.a.apiSecret", "SA"}};
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_EQ(storage.entries(Config::primary).size(), 1u);
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"account.a.apiKey", "KA"}, {"account.a.apiSecret", "SA"}}));
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:primary"));
    EXPECT_EQ(testing::awaitTask(store.read("account.a.apiSecret")), "SA");
}

TEST_F(SecureStoreTest, ExistingDocumentValuesWinOverLegacyEntries) {
    // k exists in both the document and a legacy entry, and the document's value is kept; "other"
    // is added from its legacy entry.
    storage.entries(Config::primary) = {{kDoc, R"({"k":"current"})"}, {"k", "legacy"}, {"other", "o"}};
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_EQ(storage.entries(Config::primary).size(), 1u) << "both legacy entries are deleted";
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"k", "current"}, {"other", "o"}}));
}

TEST_F(SecureStoreTest, NothingToMoveOnlySetsTheMarker) {
    storage.entries(Config::primary) = {{kDoc, R"({"k":"v"})"}};
    testing::awaitTask(store.migrateLegacySecrets());
    // With no legacy entries besides the document, nothing is written at all.
    EXPECT_EQ(storage.count("write"), 0);
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:primary"));
}

TEST_F(SecureStoreTest, FinishedOrFailedMigrationIsNotRepeated) {
    // Either marker ends the migration before the storage is touched, and the marker is left as it
    // was.
    for (const std::string marker : {"done:primary:2024-01-01T00:00:00.000Z", "failed:2024-01-01T00:00:00.000Z"}) {
        SCOPED_TRACE(marker);
        FakeSecretStorage s;
        s.entries(Config::primary) = {{"legacy", "x"}};
        InMemorySettingsStore st;
        testing::awaitTask(st.setString(kMarker, marker));
        SecureStoreImpl secure(s, st, clock);
        testing::awaitTask(secure.migrateLegacySecrets());
        EXPECT_TRUE(s.calls().empty()) << "the storage is not even probed";
        EXPECT_EQ(st.getString(kMarker), marker);
    }
}

TEST_F(SecureStoreTest, WithoutTheEntitlementTheMigrationRunsOnTheFallback) {
    // The primary fails with the same status as above and the legacy entries sit in the fallback,
    // so the document is built there and the marker records "fallback".
    storage.failAll(Config::primary, "OSStatus -34018");
    storage.entries(Config::fallback) = {{"legacy.a", "1"}, {"legacy.b", "2"}};
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_TRUE(store.usingFallback());
    EXPECT_EQ(storage.entries(Config::fallback).size(), 1u);
    EXPECT_EQ(documentIn(storage, Config::fallback), (Map{{"legacy.a", "1"}, {"legacy.b", "2"}}));
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:fallback"));
}

TEST_F(SecureStoreTest, MarkedFallbackWaitsWhileThePrimaryStillFails) {
    // A fallback marker is rechecked on each start. While the primary still fails, nothing is
    // listed and the marker stays as it was.
    testing::awaitTask(settings.setString(kMarker, "done:fallback:2024-01-01T00:00:00.000Z"));
    storage.failAll(Config::primary, "OSStatus -34018");
    storage.entries(Config::fallback) = {{kDoc, R"({"k":"v"})"}};
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_EQ(storage.count("readAll"), 0);
    EXPECT_EQ(settings.getString(kMarker), "done:fallback:2024-01-01T00:00:00.000Z");
    EXPECT_EQ(testing::awaitTask(store.read("k")), "v") << "the store keeps working on the fallback";
}

TEST_F(SecureStoreTest, MarkedFallbackMovesEverythingOnceThePrimaryWorks) {
    // Once the primary works, the fallback's document and legacy entries merge into the primary's
    // document, with primary values winning on shared keys, and the fallback is emptied.
    testing::awaitTask(settings.setString(kMarker, "done:fallback:2024-01-01T00:00:00.000Z"));
    storage.entries(Config::primary) = {{kDoc, R"({"shared":"primary wins"})"}, {"p.legacy", "p"}};
    storage.entries(Config::fallback) = {{kDoc, R"({"shared":"fallback","f.doc":"fd"})"}, {"f.legacy", "fl"}};
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_FALSE(store.usingFallback());
    EXPECT_EQ(documentIn(storage, Config::primary),
              (Map{{"shared", "primary wins"}, {"f.doc", "fd"}, {"p.legacy", "p"}, {"f.legacy", "fl"}}));
    EXPECT_TRUE(storage.entries(Config::fallback).empty()) << "the fallback's document and entries are gone";
    EXPECT_EQ(storage.entries(Config::primary).size(), 1u);
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:primary"));
}

TEST_F(SecureStoreTest, FailedMigrationIsMarkedAndStartUpContinues) {
    // An unparsable document makes the merge fail. The marker says "failed", start-up is not
    // interrupted, and the legacy entry survives.
    storage.entries(Config::primary) = {{kDoc, "not json"}, {"legacy", "x"}};
    EXPECT_NO_THROW(testing::awaitTask(store.migrateLegacySecrets()));
    EXPECT_EQ(settings.getString(kMarker), markerNow("failed"));
    EXPECT_EQ(storage.entries(Config::primary).at("legacy"), "x") << "nothing is deleted when the move failed";
}

TEST_F(SecureStoreTest, MigrationToleratesAListingFailure) {
    // Reads work, listing fails: no legacy entry is found, so the migration ends as done.
    storage.entries(Config::primary) = {{"legacy", "x"}};
    storage.failListing("no listing");
    testing::awaitTask(store.migrateLegacySecrets());
    // The legacy entry survives because it was never found, yet the marker still says
    // done:primary, so it is not looked for again.
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:primary"));
    EXPECT_EQ(storage.entries(Config::primary).at("legacy"), "x");
}

// One storage for both configurations, as on Linux and Windows.
class SharedStorageSecureStoreTest : public SecureStoreTest {
protected:
    SharedStorageSecureStoreTest() : SecureStoreTest(false) {}
};

TEST_F(SharedStorageSecureStoreTest, MigrationScansTheOneStorageOnceAndNeverReadsAnOtherDocument) {
    storage.entries(Config::primary) = {{kDoc, R"({"k":"v"})"}, {"legacy", "l"}};
    testing::awaitTask(store.migrateLegacySecrets());
    // With one shared storage, primary and fallback are the same place. The listing therefore
    // happens once, and the document item itself is not treated as a legacy entry to delete.
    EXPECT_EQ(storage.count("readAll"), 1);
    EXPECT_EQ(documentIn(storage, Config::primary), (Map{{"k", "v"}, {"legacy", "l"}}));
    EXPECT_EQ(storage.entries(Config::primary).size(), 1u) << "the document itself is not deleted";
    EXPECT_EQ(settings.getString(kMarker), markerNow("done:primary"));
}

TEST_F(SharedStorageSecureStoreTest, UnreachableStorageMarksTheMigrationFailed) {
    // With one shared storage there is no fallback to switch to, so a primary that fails every
    // call marks the migration failed instead.
    storage.failAll(Config::primary, "The name org.freedesktop.secrets was not provided by any .service files");
    testing::awaitTask(store.migrateLegacySecrets());
    EXPECT_FALSE(store.usingFallback());
    EXPECT_EQ(settings.getString(kMarker), markerNow("failed"));
}

}  // namespace
}  // namespace veltrane
