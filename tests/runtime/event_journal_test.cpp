/*
 * Tests the journal's line codec and the EventJournal that works on a real file in a temporary
 * directory. The encodeEvent and decodeEvent tests check the exact JSON text, the 500-character
 * message cut, lenient reading of stored lines, and the optional message data (a code plus
 * flattened args). The fixture writes raw file content with writeBytes and drives each journal
 * coroutine to completion with awaitTask. It then reads the file or the loaded map back to check
 * loading, trimming, purging and recovery from a half-written line. A last test puts a directory
 * at the log path to check that file failures never reach the caller.
 */
#include "runtime/event_journal.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "domain/messages/russian_text.h"
#include "platform/event_log_impl.h"
#include "support/test_files.h"

namespace veltrane {
namespace {

using namespace std::chrono;
using testing::readBytes;
using testing::writeBytes;

// Parses an ISO-8601 text into a Timestamp; a bad text records a test failure but still returns a
// default Timestamp, so the calling test runs on and fails on its own checks.
Timestamp utc(const std::string& iso) {
    Timestamp t;
    if (!parseIso8601(iso, t)) ADD_FAILURE() << "bad time " << iso;
    return t;
}

// Every event from here is an orderCancelled on BTCUSDT with success false; only account, message
// and time vary, so expected lines differ only in those fields.
EnforcementEvent event(std::string account, std::string message, Timestamp at = utc("2024-05-01T10:30:45.123Z")) {
    EnforcementEvent e;
    e.at = at;
    e.accountId = std::move(account);
    e.symbol = "BTCUSDT";
    e.kind = EnforcementKind::orderCancelled;
    e.message = std::move(message);
    e.success = false;
    return e;
}

// Concatenates piece n times; an n of zero or less gives an empty string.
std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// The expected text pins the key order at, accountId, symbol, kind, message, success with no
// spaces; quote, tab and newline are escaped as \", \t and \n, while Cyrillic stays as raw UTF-8.
TEST(EncodeEventTest, WritesTheSixKeysInOrderWithoutWhiteSpace) {
    auto e = event("acc-1", "Ордер \"X\" отменён\tсразу\n");
    EXPECT_EQ(encodeEvent(e),
              "{\"at\":\"2024-05-01T10:30:45.123Z\",\"accountId\":\"acc-1\",\"symbol\":\"BTCUSDT\","
              "\"kind\":\"orderCancelled\",\"message\":\"Ордер \\\"X\\\" отменён\\tсразу\\n\",\"success\":false}");

    // Symbol is left at its default and appears as an empty string; a microsecond time keeps all
    // six fraction digits instead of being cut to milliseconds.
    EnforcementEvent change;
    change.at = utc("2024-05-01T10:30:45.123456Z");
    change.accountId = "acc-2";
    change.kind = EnforcementKind::accountChanged;
    change.message = "m";
    change.success = true;
    EXPECT_EQ(encodeEvent(change),
              "{\"at\":\"2024-05-01T10:30:45.123456Z\",\"accountId\":\"acc-2\",\"symbol\":\"\","
              "\"kind\":\"accountChanged\",\"message\":\"m\",\"success\":true}");
}

TEST(EncodeEventTest, CutsMessagesLongerThan500Characters) {
    struct Case {
        const char* name;
        std::string message;
        std::string stored;
    };
    // The marker added after a cut is this single three-byte UTF-8 character, so a cut message
    // holds 501 characters.
    const std::string ellipsis = "\xE2\x80\xA6";
    // 'ж' takes two bytes, so 501 of them are 1002 bytes; they are still cut to 500 characters
    // plus the marker, which shows the limit counts characters and not bytes.
    const std::vector<Case> cases = {
        {"exactly 500", repeat("a", 500), repeat("a", 500)},
        {"501", repeat("a", 501), repeat("a", 500) + ellipsis},
        {"Cyrillic counts characters, not bytes", repeat("ж", 501), repeat("ж", 500) + ellipsis},
        {"Cyrillic at the limit", repeat("ж", 500), repeat("ж", 500)},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check goes through decode, so the cut has to happen at encode time and survive the
        // round trip.
        const auto decoded = decodeEvent(encodeEvent(event("a", c.message)));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->message, c.stored);
    }
}

TEST(DecodeEventTest, RoundTripsEveryKind) {
    // All eight kinds are listed; each must round-trip to an equal event, so every kind name
    // encode writes has to be one decode accepts.
    for (const auto kind : {EnforcementKind::positionReduced, EnforcementKind::orderShrunk, EnforcementKind::orderCancelled,
                            EnforcementKind::limitHitNoAction, EnforcementKind::outcomeUnknown,
                            EnforcementKind::entryFilledFirst, EnforcementKind::accountChanged, EnforcementKind::error}) {
        // A microsecond time checks that decode keeps the full precision encode writes.
        auto e = event("acc", "сообщение", utc("2025-01-02T03:04:05.006007Z"));
        e.kind = kind;
        SCOPED_TRACE(std::string(enumName(kind)));
        EXPECT_EQ(decodeEvent(encodeEvent(e)), e);
    }
}

TEST(DecodeEventTest, ReadsStoredLinesLeniently) {
    const Timestamp at = utc("2024-05-01T10:30:45.123Z");
    struct Case {
        const char* name;
        std::string line;
        std::optional<EnforcementEvent> expected;
    };
    auto make = [&](std::string symbol, EnforcementKind kind, std::string message, bool success) {
        EnforcementEvent e;
        e.at = at;
        e.accountId = "a";
        e.symbol = std::move(symbol);
        e.kind = kind;
        e.message = std::move(message);
        e.success = success;
        return e;
    };
    // A stored kind that is unknown, absent or not a string reads as error; an absent symbol or
    // message reads as empty, an absent success as true, and white space around the object is
    // allowed. A line is refused when at or accountId is missing, at is not a time text, any
    // present field has the wrong type, or the text is not one whole JSON object.
    const std::vector<Case> cases = {
        {"unknown kind reads as error",
         R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","symbol":"S","kind":"exploded","message":"m","success":false})",
         make("S", EnforcementKind::error, "m", false)},
        {"absent kind reads as error", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","message":"m"})",
         make("", EnforcementKind::error, "m", true)},
        {"kind of another type reads as error", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","kind":5})",
         make("", EnforcementKind::error, "", true)},
        {"absent success reads as true",
         R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","symbol":"S","kind":"orderShrunk","message":"m"})",
         make("S", EnforcementKind::orderShrunk, "m", true)},
        {"surrounding white space", "  {\"at\":\"2024-05-01T10:30:45.123Z\",\"accountId\":\"a\"}\t",
         make("", EnforcementKind::error, "", true)},
        {"success as a string", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","success":"false"})", std::nullopt},
        {"missing accountId", R"({"at":"2024-05-01T10:30:45.123Z","message":"m"})", std::nullopt},
        {"missing at", R"({"accountId":"a"})", std::nullopt},
        {"at not a time", R"({"at":"yesterday","accountId":"a"})", std::nullopt},
        {"at a number", R"({"at":1714559445,"accountId":"a"})", std::nullopt},
        {"accountId a number", R"({"at":"2024-05-01T10:30:45.123Z","accountId":7})", std::nullopt},
        {"symbol a number", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","symbol":1})", std::nullopt},
        {"message null", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","message":null})", std::nullopt},
        {"array", R"([1,2])", std::nullopt},
        {"cut line", R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","mess)", std::nullopt},
        {"empty", "", std::nullopt},
        {"blank", "   ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeEvent(c.line), c.expected);
    }
}

TEST(DecodeEventTest, TimeWithoutZoneIsLocalTime) {
    const auto decoded = decodeEvent(R"({"at":"2024-05-01T10:30:45.123","accountId":"a"})");
    ASSERT_TRUE(decoded);
    // Formatting the decoded time as local text gives back the stored digits in any time zone only
    // if decode took the zoneless time as local.
    EXPECT_EQ(toIso8601Local(decoded->at), "2024-05-01T10:30:45.123");
}

// An action refused by the exchange, as the runtime journals it: the engine's message inside the
// outcome, the exchange's refusal as the reason.
Message refusedShrink() {
    // Amounts go in as Decimals built from strings, so the encoded args keep "1500" and "0.033"
    // exactly, with no floating-point formatting.
    Message action("order.shrunk");
    action.withText("symbol", "BTCUSDT").withText("coin", "BTC").withText("cause", "entry");
    action.withMoney("value", Decimal::fromString("1500")).withMoney("entryLimit", Decimal::fromString("1000"));
    action.withMoney("newValue", Decimal::fromString("990")).withQuantity("newQty", Decimal::fromString("0.033"));
    action.withQuantity("oldQty", Decimal::fromString("0.05"));
    Message reason("exchange.secretMismatch");
    reason.withInteger("retCode", 10004).withText("text", "error sign!");
    Message outcome("action.failed");
    outcome.withMessage("action", std::move(action)).withMessage("reason", std::move(reason));
    return outcome;
}

EnforcementEvent withData(EnforcementEvent e, Message data) {
    // The stored sentence is the Russian rendering of the data, which keeps message and
    // messageData in step, as the round-trip test checks by rendering again.
    e.message = russianText(data);
    e.messageData = std::move(data);
    return e;
}

TEST(EncodeEventTest, MessageDataFollowsTheSixKeysAsTexts) {
    const auto e = withData(event("acc-1", ""), refusedShrink());
    // After the six keys come code (the outer id) and args, one flat object of texts. A nested
    // message is written under its name as its id, and its fields take the name as a prefix, for
    // example action.value "1500". The integer retCode 10004 is written as the text "10004".
    EXPECT_EQ(encodeEvent(e),
              "{\"at\":\"2024-05-01T10:30:45.123Z\",\"accountId\":\"acc-1\",\"symbol\":\"BTCUSDT\","
              "\"kind\":\"orderCancelled\",\"message\":\"Ордер BTCUSDT на 1 500.00 $ больше лимита входа 1 000.00 $ — "
              "уменьшаю ордер до 990.00 $ (0.033 BTC вместо 0.05 BTC) — не удалось: error sign! (retCode 10004) — "
              "проверьте API-ключ и его права\",\"success\":false,\"code\":\"action.failed\",\"args\":{"
              "\"action\":\"order.shrunk\",\"action.symbol\":\"BTCUSDT\",\"action.coin\":\"BTC\","
              "\"action.cause\":\"entry\",\"action.value\":\"1500\",\"action.entryLimit\":\"1000\","
              "\"action.newValue\":\"990\",\"action.newQty\":\"0.033\",\"action.oldQty\":\"0.05\","
              "\"reason\":\"exchange.secretMismatch\",\"reason.retCode\":\"10004\",\"reason.text\":\"error sign!\"}}");
    // Without data the line is the six keys, as every earlier version wrote it.
    EXPECT_EQ(encodeEvent(event("acc-1", "m")).find("\"code\""), std::string::npos);
}

TEST(DecodeEventTest, MessageDataRoundTrips) {
    const auto e = withData(event("acc", ""), refusedShrink());
    const auto back = decodeEvent(encodeEvent(e));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, e);
    // Rendering the decoded data again yields the stored sentence, so decode must rebuild every
    // value with its declared type.
    EXPECT_EQ(renderRussian(back->messageData), back->message);
}

// Lines whose message data cannot be read still load with their stored sentence: the data is an
// addition, never a reason to lose a line.
TEST(DecodeEventTest, UnreadableMessageDataLeavesTheStoredSentence) {
    // head is a full line without its closing brace; each tail adds optional code and args and
    // then closes the object.
    const std::string head =
        R"({"at":"2024-05-01T10:30:45.123Z","accountId":"a","symbol":"S","kind":"orderShrunk","message":"сохранённый текст","success":true)";
    struct Case {
        const char* name;
        std::string tail;
        std::optional<std::string> code;  // the data's id when it reads
    };
    // Data is dropped when code is not a string, args is not an object, a value is not a text, a
    // text does not parse as the type its known id declares, or a nested message is given an empty
    // id. A code without args, or an unknown id, is kept.
    const std::vector<Case> cases = {
        {"no code", "}", std::nullopt},
        {"code of another type", R"(,"code":7,"args":{}})", std::nullopt},
        {"args not an object", R"(,"code":"exchange.timeout","args":"10s"})", std::nullopt},
        {"a value not a text", R"(,"code":"exchange.timeout","args":{"timeout":10000}})", std::nullopt},
        {"a value not of its declared type", R"(,"code":"exchange.timeout","args":{"timeout":"ten"}})", std::nullopt},
        {"a nested message without its id", R"(,"code":"poll.failed","args":{"failure":""}})", std::nullopt},
        {"code without args", R"(,"code":"exchange.badAnswer"})", "exchange.badAnswer"},
        {"an id this version does not know", R"(,"code":"order.teleported","args":{"to":"Mars"}})", "order.teleported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = decodeEvent(head + c.tail);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->message, "сохранённый текст");
        EXPECT_EQ(e->kind, EnforcementKind::orderShrunk);
        if (c.code) {
            EXPECT_EQ(e->messageData.code, *c.code);
        } else {
            EXPECT_TRUE(e->messageData.empty());
        }
    }
    // An unknown id keeps its args as plain texts, dotted keys such as why.code included, because
    // nothing declares their structure.
    const auto unknown = decodeEvent(head + R"(,"code":"order.teleported","args":{"to":"Mars","why.code":"x"}})");
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(renderRussian(unknown->messageData));  // the interface shows the stored sentence
    EXPECT_EQ(unknown->messageData.text("to"), "Mars");
    // Written again, an unknown id keeps its values as they were stored.
    EXPECT_NE(encodeEvent(*unknown).find(R"("code":"order.teleported","args":{"to":"Mars","why.code":"x"})"),
              std::string::npos);
}

class EventJournalTest : public ::testing::Test {
protected:
    // Asserting in SetUp stops the test before any file work if the temporary directory could not
    // be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("events.jsonl")); }
    // Splits on '\n'. A final newline ends the last line without adding an empty one, text after
    // the last newline still counts as a line, and an empty file gives no lines.
    std::vector<std::string> fileLines() {
        std::vector<std::string> out;
        std::string all = readBytes(path());
        std::size_t start = 0;
        while (start < all.size()) {
            const auto end = all.find('\n', start);
            out.push_back(all.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }

    // dir is declared first because members are built in declaration order and log takes its path
    // from dir; journal is built on log, so it comes last.
    QTemporaryDir dir;
    FileAppendOnlyLog log{dir.filePath(QStringLiteral("events.jsonl"))};
    EventJournal journal{log};
};

TEST_F(EventJournalTest, LoadRecentGivesEachAccountItsNewest200NewestFirst) {
    const Timestamp base = utc("2024-05-01T00:00:00Z");
    std::string content;
    // 300 events for "a" one second apart, a damaged line after i = 0, 100 and 200, and a "b"
    // event at every fiftieth i, six in all.
    for (int i = 0; i < 300; ++i) {
        content += encodeEvent(event("a", "a" + std::to_string(i), base + seconds(i))) + "\n";
        if (i % 100 == 0) content += "{\"damaged\n";
        if (i % 50 == 0) content += encodeEvent(event("b", "b" + std::to_string(i), base + seconds(i))) + "\n";
    }
    writeBytes(path(), content);

    const auto byAccount = testing::awaitTask(journal.loadRecent());
    ASSERT_EQ(byAccount.size(), 2u);
    const auto& a = byAccount.at("a");
    ASSERT_EQ(a.size(), 200u);
    // Account "a" is cut to its newest 200, newest first: a299 down to a100. Damaged lines are
    // skipped, not counted, and "b" keeps all six with b250 first.
    EXPECT_EQ(a.front().message, "a299");
    EXPECT_EQ(a.back().message, "a100");
    for (std::size_t i = 1; i < a.size(); ++i) EXPECT_GT(a[i - 1].at, a[i].at);
    const auto& b = byAccount.at("b");
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b.front().message, "b250");
}

TEST_F(EventJournalTest, LoadRecentReadsOnlyTheNewestRestoreLines) {
    const Timestamp base = utc("2024-05-01T00:00:00Z");
    std::string content;
    for (int i = 0; i < 2100; ++i) {
        // The first 100 lines belong to "old"; the other 2000 spread by i % 7 over new0 to new6.
        content += encodeEvent(event(i < 100 ? "old" : "new" + std::to_string(i % 7), "m", base + seconds(i))) + "\n";
    }
    writeBytes(path(), content);
    const auto byAccount = testing::awaitTask(journal.loadRecent());
    EXPECT_EQ(byAccount.count("old"), 0u);
    std::size_t total = 0;
    for (const auto& [id, events] : byAccount) total += events.size();
    // Only the newest 2000 lines are read, so "old" disappears. Each of the seven accounts gets at
    // least 285 of them and is capped at 200: 7 × 200 = 1400.
    EXPECT_EQ(total, 1400u);  // seven accounts, capped at 200 each out of 2000 lines
}

TEST_F(EventJournalTest, TheLogIsTrimmedAfterEvery200thAppend) {
    // The file starts at 5100 lines, already above the 5000 cap, so appends alone do not trim it.
    writeBytes(path(), repeat(encodeEvent(event("x", "old")) + "\n", 5100));
    for (int i = 0; i < 199; ++i) testing::awaitTask(journal.append(event("a", "n" + std::to_string(i))));
    // After 199 appends nothing has been trimmed: 5100 + 199 = 5299 lines.
    EXPECT_EQ(fileLines().size(), 5299u);
    testing::awaitTask(journal.append(event("a", "n199")));
    // The 200th append trims to the newest 5000: the 200 new lines sit at 4800 to 4999, and 4800
    // old lines come before them.
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(decodeEvent(lines[4999])->message, "n199");
    EXPECT_EQ(decodeEvent(lines[4800])->message, "n0");
    EXPECT_EQ(decodeEvent(lines[4799])->message, "old");
}

TEST_F(EventJournalTest, RotateTrimsToMaxLines) {
    writeBytes(path(), repeat(encodeEvent(event("x", "old")) + "\n", 5003));
    // rotate trims straight away without waiting for an append: 5003 lines become 5000.
    testing::awaitTask(journal.rotate());
    EXPECT_EQ(fileLines().size(), 5000u);
}

TEST_F(EventJournalTest, PurgeRemovesExactlyThatAccountsLinesAndKeepsDamagedOnes) {
    // Purge removes only lines that decode with accountId exactly "a". The broken line and the
    // line with a bad time mention "a" but do not decode, so they stay byte for byte; "ab" stays
    // because the match is exact.
    writeBytes(path(), encodeEvent(event("a", "1")) + "\n" + encodeEvent(event("b", "2")) + "\n" +
                           "{\"accountId\":\"a\", broken\n" + "{\"at\":\"x\",\"accountId\":\"a\"}\n" +
                           encodeEvent(event("ab", "3")) + "\n" + encodeEvent(event("a", "4")) + "\n");
    testing::awaitTask(journal.purgeAccount("a"));
    EXPECT_EQ(readBytes(path()), encodeEvent(event("b", "2")) + "\n" + "{\"accountId\":\"a\", broken\n" +
                                     "{\"at\":\"x\",\"accountId\":\"a\"}\n" + encodeEvent(event("ab", "3")) + "\n");
}

TEST_F(EventJournalTest, ACrashMidAppendLosesOnlyTheCutLine) {
    const std::string whole = encodeEvent(event("a", "whole"));
    const std::string next = encodeEvent(event("a", "next"));
    // The file ends in half a line with no newline.
    writeBytes(path(), whole + "\n" + next.substr(0, next.size() / 2));  // the process died here
    testing::awaitTask(journal.append(event("a", "after restart")));
    const auto byAccount = testing::awaitTask(journal.loadRecent());
    // Both whole events load, so append must start its line apart from the cut half. The half
    // stays a separate damaged line that loading skips.
    ASSERT_EQ(byAccount.at("a").size(), 2u);
    EXPECT_EQ(byAccount.at("a")[0].message, "after restart");
    EXPECT_EQ(byAccount.at("a")[1].message, "whole");
}

// A journal written over versions: lines without message data (earlier versions, hand edits),
// lines with it, and lines with an id this version does not know. All load; the trim and the
// purge keep each line as it was written.
TEST_F(EventJournalTest, AMixedJournalLoadsTrimsAndPurgesBothKinds) {
    const std::string old = R"({"at":"2024-05-01T10:00:00.000Z","accountId":"a","symbol":"BTCUSDT","kind":"orderShrunk","message":"Ордер BTCUSDT — уменьшаю","success":true})";
    // handEdited lists its keys in another order and lacks symbol, kind and success, all of which
    // decode accepts.
    const std::string handEdited = R"({"accountId":"a","at":"2024-05-01T10:00:01.000Z","message":"поправлено руками"})";
    const auto fresh = withData(event("a", "", utc("2024-05-01T10:00:02Z")), refusedShrink());
    const std::string newer =
        R"({"at":"2024-05-01T10:00:03.000Z","accountId":"a","symbol":"","kind":"error","message":"из новой версии","success":false,"code":"order.teleported","args":{"to":"Mars"}})";
    const std::string otherAccount = encodeEvent(withData(event("b", "", utc("2024-05-01T10:00:04Z")), refusedShrink()));
    std::string content = old + "\n" + handEdited + "\n" + encodeEvent(fresh) + "\n" + newer + "\n" + otherAccount + "\n";
    writeBytes(path(), content);

    const auto byAccount = testing::awaitTask(journal.loadRecent());
    const auto& a = byAccount.at("a");
    ASSERT_EQ(a.size(), 4u);
    // Loading orders by at, newest first: 10:00:03, :02, :01, :00.
    EXPECT_EQ(a[0].message, "из новой версии");
    EXPECT_EQ(a[0].messageData.code, "order.teleported");
    EXPECT_EQ(a[1], fresh);
    EXPECT_EQ(a[2].message, "поправлено руками");
    EXPECT_TRUE(a[2].messageData.empty());
    EXPECT_EQ(a[3].message, "Ордер BTCUSDT — уменьшаю");
    EXPECT_TRUE(a[3].messageData.empty());
    ASSERT_EQ(byAccount.at("b").size(), 1u);
    EXPECT_EQ(byAccount.at("b")[0].messageData, refusedShrink());

    // Trimmed to fewer lines than there are: the newest stay byte for byte, whatever their kind.
    EventJournal small(log, RuntimeConfig{.journalMaxLines = 3});
    testing::awaitTask(small.rotate());
    EXPECT_EQ(readBytes(path()), encodeEvent(fresh) + "\n" + newer + "\n" + otherAccount + "\n");

    // The content is written again because the rotate above shortened the file.
    writeBytes(path(), content);
    testing::awaitTask(journal.purgeAccount("b"));
    // Purging "b" leaves the four "a" lines exactly as written; purging "a" after it leaves an
    // empty file.
    EXPECT_EQ(readBytes(path()), old + "\n" + handEdited + "\n" + encodeEvent(fresh) + "\n" + newer + "\n");
    testing::awaitTask(journal.purgeAccount("a"));
    EXPECT_EQ(readBytes(path()), "");
}

TEST(EventJournalFallbackTest, AFailingLogNeverReachesTheCaller) {
    QTemporaryDir dir;
    // A directory at the log's path makes every file operation fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("events.jsonl")));  // unusable path
    FileAppendOnlyLog log(dir.filePath(QStringLiteral("events.jsonl")));
    EventJournal journal(log);
    EXPECT_NO_THROW(testing::awaitTask(journal.append(event("a", "m"))));
    // Every call completes without throwing, and loading gives an empty map instead of an error.
    EXPECT_TRUE(testing::awaitTask(journal.loadRecent()).empty());
    EXPECT_NO_THROW(testing::awaitTask(journal.rotate()));
    EXPECT_NO_THROW(testing::awaitTask(journal.purgeAccount("a")));
}

}  // namespace
}  // namespace veltrane
