/*
 * Tests the account registry in AccountsNotifier, which loads the account list stored under
 * "accounts" in the settings store and keeps API keys in the secure store. It makes one exchange
 * client through the factory for each account that can connect, and publishes account views
 * through accountsChanged. Each test seeds the in-memory stores, calls build(), drives the
 * registry's coroutine commands through AWAIT_TASK, and then checks the views, the stored JSON,
 * secure-store deletions and journal lines. Time comes only from the virtual clock, so advancing
 * it drives polls, streaks and break expiry.
 */
#include "runtime/accounts_notifier.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoro/QCoroTask>

#include "support/fake_exchange_client.h"
#include "support/fake_stores.h"
#include "support/virtual_clock.h"
#include "support/await_task.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::FakeExchangeClient;
using veltrane::testing::MemoryAppendOnlyLog;
using veltrane::testing::MemorySecureStore;
using veltrane::testing::MemorySettingsStore;
using veltrane::testing::VirtualClock;
using json = nlohmann::ordered_json;

namespace {

// Limit engine port that returns an empty action list for every snapshot, so no test sees
// enforcement side effects from the accounts it connects.
class NoActionsEngine final : public LimitEnginePort {
public:
    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot) override {
        co_return std::vector<EnforcementAction>{};
    }
};

class AccountsNotifierTest : public ::testing::Test {
protected:
    VirtualClock clock;
    RuntimeConfig config;
    MemorySettingsStore settings;
    MemorySecureStore secure;
    MemoryAppendOnlyLog log;
    NoActionsEngine engine;
    // Non-owning pointers to every client the factory made, in creation order. Ownership passes to
    // the registry with the returned unique_ptr.
    std::vector<FakeExchangeClient*> clients;
    // Parallel to clients, so its size counts connections: a site change that reconnects adds one
    // entry.
    std::vector<ExchangeSite> sitesOfClients;  // the site each client was made for
    // Identity that every new fake client reports; the registry learns it when it connects, as the
    // identity tests check.
    std::string nextIdentity = "uid-1";
    std::unique_ptr<AccountsNotifier> registry;
    // Counts accountsChanged emissions once build() has connected the slot.
    int publishes = 0;

    // Seed settings and secure first. The registry reads them and connects accounts that have keys
    // while it is being built; the first-identity test sees a list write already done when build()
    // returns.
    void build() {
        AccountsNotifier::Services s;
        s.settings = &settings;
        s.secure = &secure;
        // Records the requested site and hands out a fake with the current nextIdentity, keeping a
        // raw pointer so tests can inspect credentials and dispose counts later.
        s.clientFactory = [this](const std::string&, const ExchangeSite& site) -> std::unique_ptr<ExchangeClient> {
            sitesOfClients.push_back(site);
            auto c = std::make_unique<FakeExchangeClient>();
            c->identity = nextIdentity;
            clients.push_back(c.get());
            return c;
        };
        s.engine = &engine;
        s.config = &config;
        s.log = &log;
        s.clock = &clock;
        registry = std::make_unique<AccountsNotifier>(s);
        // Connected after construction, so any emission from inside the constructor is not counted
        // in publishes.
        QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, [this](AccountViews) { ++publishes; });
    }

    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const auto& v : *registry->accounts()) out.push_back(v.id);
        return out;
    }

    // Throws via at() if the list was never written, which turns a missing write into a test
    // failure.
    json storedList() { return json::parse(settings.values.at("accounts")); }

    // Uses the same key names that removeAccount deletes, "account.<id>.apiKey" and
    // "account.<id>.apiSecret".
    void giveKeys(const std::string& id) {
        secure.values["account." + id + ".apiKey"] = "key-" + id;
        secure.values["account." + id + ".apiSecret"] = "secret-" + id;
    }
};

}  // namespace

TEST_F(AccountsNotifierTest, LoadsStoredRecordsLenientlyFirstOfARepeatedIdWins) {
    // Four entries: a full record "a", a second "a" that must be ignored, a non-object (42) that
    // is skipped, and a bare "b" that gets every default.
    settings.values["accounts"] = R"([
        {"id":"a","exchange":"Bybit","label":"Main","isDemo":false,"hasCredentials":false,
         "limits":{"maxPositionValue":"1000","enabled":true,"entryPolicy":"cancel"}},
        {"id":"a","label":"Duplicate"},
        42,
        {"id":"b"}
    ])";
    // Neither account has keys, so no client is made and both start paused.
    build();
    ASSERT_EQ(ids(), (std::vector<std::string>{"a", "b"}));
    const AccountView& a = registry->accounts()->at(0);
    EXPECT_EQ(a.label, "Main");
    EXPECT_FALSE(a.isDemo);
    EXPECT_EQ(a.limits.maxPositionValue, "1000"_d);
    EXPECT_EQ(a.limits.entryPolicy, EntryViolationPolicy::cancel);
    const AccountView& b = registry->accounts()->at(1);
    EXPECT_EQ(b.label, "Аккаунт");
    EXPECT_TRUE(b.isDemo);
    EXPECT_FALSE(b.hasCredentials);
    EXPECT_EQ(b.exchange, "Bybit");
    EXPECT_FALSE(b.limits.maxPositionValue);
    EXPECT_TRUE(b.limits.enabled);
    EXPECT_EQ(b.pausedBy, AccountPauseReason::noCredentials) << "started without keys";
}

TEST_F(AccountsNotifierTest, BrokenStoredListsStartEmptyWithoutFailing) {
    // Empty text, non-JSON, an object instead of an array, and an empty array all must give an
    // empty registry rather than an error.
    for (const char* text : {"", "not json", R"({"id":"a"})", "[]"}) {
        SCOPED_TRACE(text);
        settings.values["accounts"] = text;
        build();
        EXPECT_TRUE(registry->accounts()->empty());
        // Destroys the registry so the next pass builds a fresh one from the fixture's shared
        // stores.
        registry.reset();
    }
}

TEST_F(AccountsNotifierTest, UnreadableRecordIsSkippedAndTheStoredTextKeptUntilTheUserChangesTheList) {
    giveKeys("b");
    const std::string stored =
        R"([{"id":7,"label":"broken id"},{"id":"b","hasCredentials":true,"limits":{"enabled":"yes"}},{"id":"c","hasCredentials":true}])";
    settings.values["accounts"] = stored;
    giveKeys("c");
    build();
    EXPECT_EQ(ids(), (std::vector<std::string>{"c"}));
    ASSERT_EQ(registry->accounts()->at(0).accountIdentity, "uid-1") << "identity learned at connect";
    // Byte-for-byte equal: even with the identity learned, loading alone does not rewrite the list
    // that holds the skipped records.
    EXPECT_EQ(settings.values["accounts"], stored) << "nothing overwritten behind the user's back";
    AWAIT_TASK(registry->renameAccount("c", "Renamed"));
    // The rename writes only the records the registry holds, so the two unreadable ones are gone.
    EXPECT_EQ(storedList().size(), 1u) << "the user's change writes the list it sees";
}

TEST_F(AccountsNotifierTest, AddAccountFormsAnIdPersistsAndPausesWithoutKeys) {
    build();
    const std::string id = AWAIT_TASK(registry->addAccount("Bybit", "Account 1"));
    // The fixture never advances the clock here, so both ids share this timestamp and only the
    // trailing counter differs: "_0", then "_1".
    const std::string micros = std::to_string(
        std::chrono::duration_cast<std::chrono::microseconds>(clock.now().time_since_epoch()).count());
    EXPECT_EQ(id, "acc_" + micros + "_0");
    const std::string second = AWAIT_TASK(registry->addAccount("Bybit", "Account 2"));
    EXPECT_EQ(second, "acc_" + micros + "_1");
    EXPECT_EQ(ids(), (std::vector<std::string>{id, second}));
    const json list = storedList();
    ASSERT_EQ(list.size(), 2u);
    // ordered_json keeps insertion order, so this exact dump pins field order and the defaults of
    // a new account: demo on, no credentials, both value limits null, notional basis, shrink
    // policy.
    EXPECT_EQ(list[0].dump(),
              R"({"id":")" + id +
                  R"(","exchange":"Bybit","label":"Account 1","isDemo":true,"hasCredentials":false,"limits":{"maxPositionValue":null,"maxEntryValue":null,"basis":"notional","enabled":true,"entryPolicy":"shrink"}})");
    EXPECT_EQ(registry->find(id)->pausedBy, AccountPauseReason::noCredentials);
    // An account without keys never reaches the client factory.
    EXPECT_TRUE(clients.empty());
}

TEST_F(AccountsNotifierTest, ReorderKeepsUnlistedAccountsAfterTheListedOnes) {
    settings.values["accounts"] = R"([{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"}])";
    build();
    // "zzz" is unknown and the second "c" repeats, so both are dropped; the listed known ids lead
    // in the given order (c, a), and the unlisted ones follow in their old order (b, d).
    AWAIT_TASK(registry->reorderAccounts({"c", "zzz", "a", "c"}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_EQ(storedList()[0]["id"], "c");
}

TEST_F(AccountsNotifierTest, RenameTrimsAndIgnoresBlankLabels) {
    settings.values["accounts"] = R"([{"id":"a","label":"Old"}])";
    build();
    // Baseline write count, so a rename that changes nothing shows up as no new write.
    const int writes = settings.writesOf("accounts");
    // Three spaces trim to empty, so the label stays "Old".
    AWAIT_TASK(registry->renameAccount("a", "   "));
    EXPECT_EQ(registry->find("a")->label, "Old");
    EXPECT_EQ(settings.writesOf("accounts"), writes) << "a blank label writes nothing";
    // Leading and trailing spaces are trimmed before the label is stored.
    AWAIT_TASK(registry->renameAccount("a", "  New name "));
    EXPECT_EQ(registry->find("a")->label, "New name");
    EXPECT_EQ(storedList()[0]["label"], "New name");
    AWAIT_TASK(registry->renameAccount("unknown", "X"));  // does nothing
}

TEST_F(AccountsNotifierTest, RemoveDeletesKeysAndStreakButKeepsJournalLines) {
    settings.values["accounts"] = R"([{"id":"a","hasCredentials":true},{"id":"b"}])";
    giveKeys("a");
    // A journal line for "a" written before the registry exists; it must survive the removal.
    log.lines.push_back(encodeEvent(EnforcementEvent{clock.now(), "a", "", EnforcementKind::error, "old", false}));
    build();
    // Restoring history is what gives the connected account its stored streak here, which the
    // removal must then delete.
    AWAIT_TASK(registry->restoreHistory());
    ASSERT_TRUE(settings.values.count("streak.a")) << "the connected account got a streak";
    AWAIT_TASK(registry->removeAccount("a"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"b"}));
    // Exactly the two key names for "a", in this order; nothing of "b" is touched.
    EXPECT_EQ(secure.deleted, (std::vector<std::string>{"account.a.apiKey", "account.a.apiSecret"}));
    EXPECT_FALSE(settings.values.count("streak.a"));
    EXPECT_EQ(storedList().size(), 1u);
    ASSERT_FALSE(log.lines.empty());
    // The journal still holds a line naming "a" in quotes, so removal does not prune history.
    EXPECT_NE(log.lines.front().find("\"a\""), std::string::npos) << "journal lines stay";
    // The only client, made for "a" at build, was disposed exactly once.
    EXPECT_EQ(clients.front()->disposeCount, 1);
}

TEST_F(AccountsNotifierTest, SavedKeysRestartTheAccountAndAFailedSaveStopsIt) {
    settings.values["accounts"] = R"([{"id":"a"}])";
    build();
    // The last argument is the demo flag: false, so the view turns non-demo and the new client
    // gets these keys.
    AWAIT_TASK(registry->saveCredentials("a", "k", "s", false));
    const AccountView* a = registry->find("a");
    EXPECT_EQ(a->connection, ConnectionState::connected);
    EXPECT_TRUE(a->hasCredentials);
    EXPECT_FALSE(a->isDemo);
    EXPECT_FALSE(a->pausedBy);
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]->lastCredentials->apiKey, "k");
    EXPECT_EQ(storedList()[0]["hasCredentials"], true);

    // A non-empty unavailable reason makes the secure store refuse, so the second save fails.
    secure.unavailable = "locked";
    const int writes = settings.writesOf("accounts");
    AWAIT_TASK(registry->saveCredentials("a", "k2", "s2", false));
    a = registry->find("a");
    EXPECT_FALSE(a->hasCredentials);
    EXPECT_EQ(a->pausedBy, AccountPauseReason::noCredentials);
    EXPECT_EQ(a->connection, ConnectionState::disconnected);
    ASSERT_FALSE(a->events.empty());
    // The event message joins a save-failure prefix with the store's own error, which ends in the
    // reason "locked".
    EXPECT_EQ(a->events.front().message, "Не удалось сохранить ключи: Системное хранилище ключей недоступно: locked");
    // Failure drops credentials, pauses and disconnects the account, yet leaves the stored list as
    // it was.
    EXPECT_EQ(settings.writesOf("accounts"), writes) << "a failed save writes nothing";
}

TEST_F(AccountsNotifierTest, FirstLearnedIdentityIsWrittenExactlyOnce) {
    settings.values["accounts"] = R"([{"id":"a","hasCredentials":true}])";
    giveKeys("a");
    build();
    // The single write is the identity learned at connect during build().
    EXPECT_EQ(settings.writesOf("accounts"), 1);
    EXPECT_EQ(storedList()[0]["accountIdentity"], "uid-1");
    // Ten seconds of polls republish the same identity, and an unchanged identity causes no
    // further write.
    clock.advance(10s);  // polls publish again and again
    EXPECT_EQ(settings.writesOf("accounts"), 1);
}

TEST_F(AccountsNotifierTest, HistoryIsRestoredPerAccountNewestFirst) {
    settings.values["accounts"] = R"([{"id":"a"},{"id":"b"}])";
    const Timestamp t = clock.now() - 1h;
    // Times t, t+1s, t+2s, t+3s. "ghost" matches no account and must be dropped; "a" has two
    // lines.
    log.lines = {encodeEvent({t, "a", "BTCUSDT", EnforcementKind::orderShrunk, "first", true}),
                 encodeEvent({t + 1s, "ghost", "", EnforcementKind::error, "no such account", false}),
                 encodeEvent({t + 2s, "a", "ETHUSDT", EnforcementKind::orderCancelled, "second", true}),
                 encodeEvent({t + 3s, "b", "", EnforcementKind::error, "b's", false})};
    build();
    AWAIT_TASK(registry->restoreHistory());
    const AccountView* a = registry->find("a");
    ASSERT_EQ(a->events.size(), 2u);
    // Newest first: the t+2s line comes before the t line.
    EXPECT_EQ(a->events[0].message, "second");
    EXPECT_EQ(a->events[1].message, "first");
    EXPECT_EQ(registry->find("b")->events.size(), 1u);
}

TEST_F(AccountsNotifierTest, ConnectedArmedAccountCarriesAStreakBanner) {
    settings.values["accounts"] = R"([{"id":"a","hasCredentials":true},{"id":"b"}])";
    giveKeys("a");
    build();
    // Three seconds let the connected account be polled before its streak is read.
    clock.advance(3s);
    const AccountView* a = registry->find("a");
    ASSERT_TRUE(a->streak);
    EXPECT_EQ(a->streak->tone, StreakTone::milestone);
    EXPECT_EQ(a->streak->messageId, "msFirstDay");
    EXPECT_FALSE(registry->find("b")->streak) << "paused account without a streak shows none";
    // The streak is also stored per account under "streak.<id>", here with one day counted.
    const json stored = json::parse(settings.values.at("streak.a"));
    EXPECT_EQ(stored["streakDays"], 1);
}

TEST_F(AccountsNotifierTest, LimitsChangeIsAppliedPublishedAndStored) {
    settings.values["accounts"] = R"([{"id":"a"}])";
    build();
    RiskLimits l;
    // Written with a trailing zero to show that the value is normalised to "250.5" in both the
    // view and the stored string.
    l.maxEntryValue = "250.50"_d;
    const int before = publishes;
    AWAIT_TASK(registry->updateLimits("a", l));
    // At least one publish must follow the update.
    EXPECT_GT(publishes, before);
    EXPECT_EQ(registry->find("a")->limits.maxEntryValue, "250.5"_d);
    EXPECT_EQ(storedList()[0]["limits"]["maxEntryValue"], "250.5");
}

TEST_F(AccountsNotifierTest, SiteIsReadStoredOnlyWhenNotGlobalAndHandedToEveryNewClient) {
    giveKeys("a");
    giveKeys("b");
    // "a" has no site field and "b" has the code "tr"; both have keys, so each gets a client at
    // build.
    settings.values["accounts"] = R"([
        {"id":"a","hasCredentials":true,"isDemo":false},
        {"id":"b","hasCredentials":true,"isDemo":false,"site":"tr"}
    ])";
    build();
    ASSERT_EQ(sitesOfClients.size(), 2u);
    EXPECT_TRUE(sitesOfClients[0].isGlobal()) << "a record without a site reads as global";
    EXPECT_EQ(sitesOfClients[1].region, ExchangeSite::Region::turkey);
    EXPECT_EQ(registry->find("b")->site.region, ExchangeSite::Region::turkey);

    // Changing the site makes a third client, stores the region as the code "kz", and the account
    // connects again.
    AWAIT_TASK(registry->changeSite("a", ExchangeSite{ExchangeSite::Region::kazakhstan, {}, {}}));
    ASSERT_EQ(sitesOfClients.size(), 3u) << "the account reconnects with a new client";
    EXPECT_EQ(sitesOfClients[2].region, ExchangeSite::Region::kazakhstan);
    EXPECT_EQ(registry->find("a")->connection, ConnectionState::connected);
    json list = storedList();
    EXPECT_EQ(list[0]["site"], "kz");

    // A default ExchangeSite is global, which removes the field from "a"; "b" keeps "tr".
    AWAIT_TASK(registry->changeSite("a", ExchangeSite{}));
    list = storedList();
    EXPECT_FALSE(list[0].contains("site")) << "global is stored as before: no field";
    EXPECT_EQ(list[1]["site"], "tr");
}

TEST_F(AccountsNotifierTest, OtherSiteAddressIsCheckedBeforeAnythingIsStored) {
    giveKeys("a");
    settings.values["accounts"] = R"([{"id":"a","hasCredentials":true,"isDemo":false}])";
    build();
    const std::string before = settings.values.at("accounts");
    const std::size_t clientsBefore = sitesOfClients.size();
    // This pair of addresses must be rejected before anything else happens.
    ExchangeSite plain{ExchangeSite::Region::other, "http://example.com", "wss://stream.example.com"};
    EXPECT_THROW(AWAIT_TASK(registry->changeSite("a", plain)), std::invalid_argument);
    // The stored text, the client count and the account's site are all unchanged after the throw.
    EXPECT_EQ(settings.values.at("accounts"), before);
    EXPECT_EQ(sitesOfClients.size(), clientsBefore) << "no reconnection";
    EXPECT_TRUE(registry->find("a")->site.isGlobal());

    // A loopback address with surrounding spaces and a trailing slash is accepted: the REST base
    // is trimmed and loses the slash, and "/v5/private" is appended to the stream URL.
    ExchangeSite local{ExchangeSite::Region::other, " http://127.0.0.1:18080/ ", "ws://127.0.0.1:18081"};
    AWAIT_TASK(registry->changeSite("a", local));
    const ExchangeSite stored = registry->find("a")->site;
    EXPECT_EQ(stored.restBase, "http://127.0.0.1:18080");
    EXPECT_EQ(stored.streamUrl, "ws://127.0.0.1:18081/v5/private");
    EXPECT_EQ(sitesOfClients.back(), stored);
    // A site of the other region is stored as an object with both addresses, not as a region code.
    EXPECT_EQ(storedList()[0]["site"].dump(),
              R"({"rest":"http://127.0.0.1:18080","stream":"ws://127.0.0.1:18081/v5/private"})");
}

TEST_F(AccountsNotifierTest, SiteChangeWithoutKeysIsStoredButConnectsNothing) {
    settings.values["accounts"] = R"([{"id":"a"}])";
    build();
    // Without keys the new site is still stored, but no client is made and the account stays
    // paused for missing credentials.
    AWAIT_TASK(registry->changeSite("a", ExchangeSite{ExchangeSite::Region::georgia, {}, {}}));
    EXPECT_TRUE(sitesOfClients.empty());
    EXPECT_EQ(storedList()[0]["site"], "ge");
    EXPECT_EQ(registry->find("a")->pausedBy, AccountPauseReason::noCredentials);
}

// While restricted the commands cannot undo the restriction: tighter limits apply, a loosening
// waits as pending, and neither the account nor its keys can be removed. The restriction is
// stored with the account and held again after a restart.
TEST_F(AccountsNotifierTest, WhileRestrictedTheCommandsOnlyTightenAndRemoveNothing) {
    // The daily loss limit starts at 500; the keys let the account connect so it can take a break.
    settings.values["accounts"] = R"([{"id":"a","hasCredentials":true,"limits":{"maxDailyLoss":"500"}}])";
    giveKeys("a");
    build();
    AWAIT_TASK(registry->takeBreak("a", day::BreakLength::oneHour));
    const AccountView* a = registry->find("a");
    ASSERT_TRUE(a->day.restriction);
    EXPECT_EQ(a->day.restriction->reason, day::Reason::takeBreak);
    // The break lasts one hour, cut short by the next daily reset if that comes sooner.
    EXPECT_EQ(a->day.restriction->end, std::min(clock.now() + 1h, day::nextReset(clock.now())));

    struct Step {
        const char* name;
        RiskLimits::Changes change;
        const char* applied;  // the daily loss limit in force after it
        bool waits;           // a loosening waits as pending
        // The daily loss limit expected in the waiting wish; nullopt means the wish switches the
        // limit off.
        std::optional<Decimal> pendingLimit;
    };
    const RiskLimits base = registry->find("a")->limits;
    // Each step starts from the same base limits. Looser (900) and switched off keep 500 in force
    // and wait; tighter (300) applies at once and clears the wait.
    const std::vector<Step> steps = {
        {"looser", {.maxDailyLoss = "900"_d}, "500", true, "900"_d},
        {"switched off", {.clearDailyLoss = true}, "500", true, std::nullopt},
        // A wish that loosens nothing replaces the one that waited.
        {"tighter", {.maxDailyLoss = "300"_d}, "300", false, std::nullopt},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        AWAIT_TASK(registry->updateLimits("a", base.copyWith(s.change)));
        a = registry->find("a");
        EXPECT_EQ(a->limits.maxDailyLoss, Decimal::fromString(s.applied));
        ASSERT_EQ(a->day.pendingLimits.has_value(), s.waits);
        if (s.waits) EXPECT_EQ(a->day.pendingLimits->maxDailyLoss, s.pendingLimit);
        // The stored list holds the limit in force, never the waiting one.
        EXPECT_EQ(storedList()[0]["limits"]["maxDailyLoss"], s.applied);
    }

    AWAIT_TASK(registry->clearCredentials("a"));
    AWAIT_TASK(registry->removeAccount("a"));
    // Clearing keys and removing the account are both refused: the account remains, no key is
    // deleted, and credentials are still present.
    EXPECT_EQ(ids(), std::vector<std::string>{"a"});
    EXPECT_TRUE(secure.deleted.empty());
    EXPECT_TRUE(registry->find("a")->hasCredentials);

    // Stored with the account and held again after a restart of the program.
    const auto stored = storedList()[0];
    ASSERT_TRUE(stored.contains("day"));
    EXPECT_EQ(stored["day"]["restriction"]["reason"], "break");
    const auto restriction = registry->find("a")->day.restriction;
    // Counts journal lines that mark the program quitting while a restriction runs.
    auto leftRunning = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [](const std::string& l) { return l.find("restriction.leftRunning") != std::string::npos; });
    };
    EXPECT_EQ(leftRunning(), 0);
    // Destroying the registry while restricted adds exactly one such line.
    registry.reset();  // the program quits while restricted: a journal line says so
    EXPECT_EQ(leftRunning(), 1);
    build();
    // A registry rebuilt from the same stores holds the same restriction, and removal is still
    // refused.
    EXPECT_EQ(registry->find("a")->day.restriction, restriction);
    AWAIT_TASK(registry->removeAccount("a"));
    EXPECT_EQ(ids(), std::vector<std::string>{"a"});

    // Once the break is over the account can go.
    clock.advance(1h);
    AWAIT_TASK(registry->removeAccount("a"));
    EXPECT_TRUE(ids().empty());
}
