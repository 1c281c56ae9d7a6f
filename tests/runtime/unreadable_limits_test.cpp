// A stored limit that is not a number must never switch the guard off in silence.
#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "runtime/accounts_notifier.h"
#include "runtime/event_journal.h"
#include "support/await_task.h"
#include "support/fake_exchange_client.h"
#include "support/fake_stores.h"
#include "support/virtual_clock.h"

namespace veltrane {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using testing::awaitTask;

// A limit engine that never asks for an action, so the only journalled events are those the
// notifier writes while reading stored limits.
class NoActions final : public LimitEnginePort {
public:
    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot) override {
        co_return std::vector<EnforcementAction>{};
    }
};

class UnreadableLimitsTest : public ::testing::Test {
protected:
    // Wires the fakes into a new notifier, which has read the stored account list by the time its
    // constructor returns; tests therefore set the settings and secure values first and call build
    // afterwards. Every client it makes reports the identity "uid-1".
    void build() {
        AccountsNotifier::Services s;
        s.settings = &settings;
        s.secure = &secure;
        s.clientFactory = [](const std::string&, const ExchangeSite&) -> std::unique_ptr<ExchangeClient> {
            auto c = std::make_unique<testing::FakeExchangeClient>();
            c->identity = "uid-1";
            return c;
        };
        s.engine = &engine;
        s.config = &config;
        s.log = &log;
        s.clock = &clock;
        registry = std::make_unique<AccountsNotifier>(s);
    }
    std::vector<EnforcementEvent> journalled(const std::string& id) const {
        // Decodes each journal line and keeps those of the given account, in journal order; lines
        // that decodeEvent rejects are skipped.
        std::vector<EnforcementEvent> out;
        for (const auto& line : log.lines) {
            if (auto e = decodeEvent(line); e && e->accountId == id) out.push_back(*e);
        }
        return out;
    }
    // The limits object of the i-th account in the stored list, as written now.
    json storedLimitsOf(std::size_t i) const { return json::parse(settings.values.at("accounts"))[i]["limits"]; }

    testing::VirtualClock clock;
    RuntimeConfig config;
    testing::MemorySettingsStore settings;
    testing::MemorySecureStore secure;
    testing::MemoryAppendOnlyLog log;
    NoActions engine;
    std::unique_ptr<AccountsNotifier> registry;
};

TEST_F(UnreadableLimitsTest, AccountLoadsWithAJournalErrorAndAnErrorShownUntilLimitsAreApplied) {
    secure.values["account.a.apiKey"] = "key-a";
    secure.values["account.a.apiSecret"] = "secret-a";
    // Account a holds one unreadable limit and one number written as text; account b holds null
    // and a plain number.
    settings.values["accounts"] =
        R"([{"id":"a","hasCredentials":true,"limits":{"maxPositionValue":"ten thousand","maxEntryValue":"500","enabled":true}},)"
        R"({"id":"b","limits":{"maxPositionValue":null,"maxEntryValue":1000}}])";
    build();

    const AccountView* a = registry->find("a");
    ASSERT_NE(a, nullptr) << "the account still loads";
    EXPECT_FALSE(a->limits.maxPositionValue) << "an unreadable limit is no limit";
    EXPECT_EQ(a->limits.maxEntryValue, Decimal(500)) << "the readable one stays";
    EXPECT_EQ(a->connection, ConnectionState::connected) << "connected, and the error still shown";
    ASSERT_TRUE(a->lastError.has_value());
    EXPECT_NE(a->lastError->find("maxPositionValue"), std::string::npos) << *a->lastError;
    EXPECT_NE(a->lastError->find("\"ten thousand\""), std::string::npos) << *a->lastError;

    const auto events = journalled("a");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EnforcementKind::error);
    EXPECT_FALSE(events[0].success);
    // The journalled message and the shown error are the same text, with the field name and the
    // stored value included.
    EXPECT_EQ(events[0].message, *a->lastError);
    EXPECT_EQ(events[0].message,
              "Сохранённый лимит не читается как число: лимит объёма (maxPositionValue) = \"ten thousand\" — "
              "лимит не действует, задайте лимиты заново");
    ASSERT_FALSE(a->events.empty());
    EXPECT_EQ(a->events[0].message, events[0].message) << "heads the account's event list";
    // The load error appears once in the account's list, although the journal that holds it is
    // read too.
    EXPECT_EQ(std::count_if(a->events.begin(), a->events.end(),
                            [&](const EnforcementEvent& e) { return e.message == events[0].message; }),
              1)
        << "not read back beside itself from the journal";

    const AccountView* b = registry->find("b");
    EXPECT_FALSE(b->lastError) << "null stays a quiet \"no limit\"";
    EXPECT_TRUE(journalled("b").empty());

    // A reconnect clears connection errors, not this one.
    awaitTask(registry->reconnect("a"));
    EXPECT_TRUE(registry->find("a")->lastError.has_value());

    // Writing the list for another reason keeps the user's stored value as it was.
    awaitTask(registry->renameAccount("a", "Renamed"));
    // The unreadable text is written back as it was stored, while b's plain 1000 comes back as the
    // text "1000".
    EXPECT_EQ(storedLimitsOf(0)["maxPositionValue"], "ten thousand");
    EXPECT_EQ(storedLimitsOf(1)["maxEntryValue"], "1000");

    // Applying limits again ends it, and stores what was applied.
    RiskLimits fresh;
    fresh.maxPositionValue = Decimal(10000);
    // Applying any limits for a clears the error, and a later reconnect does not bring it back.
    awaitTask(registry->updateLimits("a", fresh));
    EXPECT_FALSE(registry->find("a")->lastError);
    EXPECT_EQ(storedLimitsOf(0)["maxPositionValue"], "10000");
    awaitTask(registry->reconnect("a"));
    EXPECT_FALSE(registry->find("a")->lastError);
}

TEST_F(UnreadableLimitsTest, EveryKindOfNonNumberIsReportedOnce) {
    // Each stored value is named in its JSON form: strings in quotes, true and [] as they are.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("NaN")", "лимит входа (maxEntryValue) = \"NaN\""},
        {R"("10,000")", "лимит входа (maxEntryValue) = \"10,000\""},
        {"true", "лимит входа (maxEntryValue) = true"},
        {"[]", "лимит входа (maxEntryValue) = []"},
    };
    for (const auto& [value, named] : cases) {
        SCOPED_TRACE(value);
        // The journal is cleared and the notifier rebuilt on each pass, so each value must yield
        // exactly one event of its own; the reset at the end drops the old notifier first.
        log.lines.clear();
        settings.values["accounts"] = R"([{"id":"a","limits":{"maxEntryValue":)" + value + "}}]";
        build();
        const auto events = journalled("a");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NE(events[0].message.find(named), std::string::npos) << events[0].message;
        ASSERT_TRUE(registry->find("a")->lastError);
        registry.reset();
    }
}

TEST_F(UnreadableLimitsTest, ANumberBeyondADoubleCostsOnlyItsOwnLimit) {
    // Two hundred thousand nines make a number no double holds, long enough that the journal shows
    // only its first 40 digits followed by an ellipsis.
    const std::string digits(200000, '9');
    struct Case {
        std::string stored;  // the value of maxPositionValue as stored, unquoted
        std::string named;   // how the journal names it
    };
    const std::vector<Case> cases = {
        {"1e400", "лимит объёма (maxPositionValue) = 1e400"},
        {"-1E+400", "лимит объёма (maxPositionValue) = -1E+400"},
        {digits, "лимит объёма (maxPositionValue) = " + std::string(40, '9') + "…"},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters name the case, which keeps the trace short for the long
        // one.
        SCOPED_TRACE(c.stored.substr(0, 20));
        log.lines.clear();
        const std::string storedLimits = R"({"maxPositionValue":)" + c.stored + R"(,"maxEntryValue":"500"})";
        // Account b sits beside a to show that one out-of-range number costs neither a's other
        // limit nor any other account.
        settings.values["accounts"] = R"([{"id":"a","label":"A","limits":)" + storedLimits +
                                      R"(},{"id":"b","label":"B","limits":{"maxPositionValue":"1000"}}])";
        build();

        ASSERT_NE(registry->find("a"), nullptr) << "the account still loads";
        ASSERT_NE(registry->find("b"), nullptr) << "and so does every other";
        EXPECT_FALSE(registry->find("a")->limits.maxPositionValue);
        EXPECT_EQ(registry->find("a")->limits.maxEntryValue, Decimal(500));
        EXPECT_EQ(registry->find("b")->limits.maxPositionValue, Decimal(1000));
        const auto events = journalled("a");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, EnforcementKind::error);
        EXPECT_NE(events[0].message.find(c.named), std::string::npos) << events[0].message.substr(0, 300);
        EXPECT_TRUE(journalled("b").empty());

        // Adding an account writes the list again: the stored number stays as it was, unquoted.
        const std::string added = awaitTask(registry->addAccount("bybit", "C"));
        const std::string text = settings.values.at("accounts");
        EXPECT_NE(text.find(R"("limits":)" + storedLimits), std::string::npos) << text.substr(0, 300);
        EXPECT_NE(text.find(added), std::string::npos);
        // A rename rewrites the list once more and keeps the same text.
        awaitTask(registry->renameAccount("a", "Renamed"));
        EXPECT_NE(settings.values.at("accounts").find(R"("limits":)" + storedLimits), std::string::npos);

        // Applying limits ends it.
        RiskLimits fresh;
        fresh.maxPositionValue = Decimal(10000);
        awaitTask(registry->updateLimits("a", fresh));
        EXPECT_FALSE(registry->find("a")->lastError);
        // Once limits are applied, the stored value is the applied one, written as text.
        EXPECT_EQ(storedLimitsOf(0)["maxPositionValue"], "10000");
        registry.reset();
    }
}

}  // namespace
}  // namespace veltrane
