/*
 * Exercises FileAppendOnlyLog on real files in a temporary folder, driving append, readRecent,
 * trim and removeWhere through awaitTask and judging them by the raw bytes read back or by the
 * lines readRecent returns. numbered and numberedLines build the file content and the expected
 * lines for one range, so a case states both with two numbers. inodeOf tells a replaced file from
 * one left untouched, which is how the tests check that trim and removeWhere rewrite only when
 * something changes.
 */
#include "platform/event_log_impl.h"

#include <gtest/gtest.h>

#include "support/await_task.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QTemporaryDir>

#include "support/test_files.h"

namespace veltrane {
namespace {

using testing::inodeOf;
using testing::readBytes;
using testing::writeBytes;
using Lines = std::vector<std::string>;

std::string numbered(int from, int to, const std::string& prefix = "line ") {
    std::string out;
    for (int i = from; i <= to; ++i) out += prefix + std::to_string(i) + "\n";
    return out;
}

Lines numberedLines(int from, int to, const std::string& prefix = "line ") {
    Lines out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

class FileAppendOnlyLogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("events.jsonl")); }
    Lines readRecent(int n) { return testing::awaitTask(log.readRecent(n)); }

    QTemporaryDir dir;
    // Declared after dir, since members are built in declaration order and this initializer reads
    // dir.
    FileAppendOnlyLog log{dir.filePath(QStringLiteral("events.jsonl"))};
};

TEST_F(FileAppendOnlyLogTest, AppendStoresOneCleanLinePerCallAndCreatesTheFile) {
    // Input that is white space only is dropped without creating the file.
    testing::awaitTask(log.append("  \r\n \t "));
    EXPECT_FALSE(QFile::exists(path())) << "white space alone must not touch the file";

    testing::awaitTask(log.append("first\nsecond\r\nthird"));
    testing::awaitTask(log.append("  {\"a\":\"Привет\"}  "));
    // Each line feed and carriage return becomes a space, so CRLF leaves two spaces between second
    // and third, and both ends are trimmed.
    EXPECT_EQ(readBytes(path()), "first second  third\n{\"a\":\"Привет\"}\n");
}

TEST_F(FileAppendOnlyLogTest, AppendCreatesMissingDirectories) {
    FileAppendOnlyLog nested(dir.filePath(QStringLiteral("a/b/events.jsonl")));
    testing::awaitTask(nested.append("x"));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("a/b/events.jsonl"))), "x\n");
}

TEST_F(FileAppendOnlyLogTest, AppendAfterCutLastLineStartsOnItsOwnLine) {
    // A crash in the middle of an append leaves the last line without its line feed.
    writeBytes(path(), "{\"ok\":1}\n{\"half\":");
    testing::awaitTask(log.append("{\"next\":2}"));
    // The cut line is kept as it is; append first supplies the missing line feed so the new event
    // stands on its own line.
    EXPECT_EQ(readBytes(path()), "{\"ok\":1}\n{\"half\":\n{\"next\":2}\n");
    EXPECT_EQ(readRecent(10), (Lines{"{\"ok\":1}", "{\"half\":", "{\"next\":2}"}));
}

TEST_F(FileAppendOnlyLogTest, ReadRecentReturnsNewestLinesOldestFirst) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no file
        int maxLines;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, 2000, {}},
        {"empty file", "", 2000, {}},
        {"ten lines, many wanted", numbered(1, 10), 2000, numberedLines(1, 10)},
        {"ten lines, three wanted", numbered(1, 10), 3, numberedLines(8, 10)},
        {"zero wanted", numbered(1, 10), 0, {}},
        {"blank lines skipped", "a\n\n   \n\t\nb\n\n", 10, {"a", "b"}},
        {"CRLF and CR breaks", "a\r\nb\rc\n", 10, {"a", "b", "c"}},
        {"no final line feed", "a\nb", 10, {"a", "b"}},
        {"malformed UTF-8 replaced", "ok\n\xff\xfe bad\n", 10, {"ok", "\xEF\xBF\xBD\xEF\xBF\xBD bad"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file so the missing-file case really has none.
        QFile::remove(path());
        if (c.content) writeBytes(path(), *c.content);
        EXPECT_EQ(readRecent(c.maxLines), c.expected);
    }
}

TEST_F(FileAppendOnlyLogTest, ReadRecentGrowsItsWindowUntilEnoughLinesAreFound) {
    // 1000-byte lines: the first window (16 KiB) holds about 16 of them, 100 are wanted.
    const std::string pad(990, 'x');
    std::string content;
    // Each line is the 990-byte pad plus a four-digit number and a line feed, numbered 1000 to
    // 1399.
    for (int i = 0; i < 400; ++i) content += pad + std::to_string(1000 + i) + "\n";
    writeBytes(path(), content);
    const Lines got = readRecent(100);
    ASSERT_EQ(got.size(), 100u);
    // The newest 100 of 400 lines start at index 300, hence 1300 through 1399.
    EXPECT_EQ(got.front(), pad + "1300");
    EXPECT_EQ(got.back(), pad + "1399");
}

TEST_F(FileAppendOnlyLogTest, ReadRecentNeverLooksBeyondTheLast16MiB) {
    // Old lines, then one line longer than 16 MiB, then a new line. Only the new line lies fully
    // inside the last 16 MiB; anything older would mean the reader went further back.
    std::string content = numbered(1, 100, "old ");
    // The 1024 bytes past the window put the window's start inside this line, so the old lines lie
    // wholly outside it.
    content += std::string(FileAppendOnlyLog::maxTailWindow + 1024, 'y') + "\n";
    content += "new\n";
    writeBytes(path(), content);
    EXPECT_EQ(readRecent(2000), Lines{"new"});
}

TEST_F(FileAppendOnlyLogTest, TrimRewritesOnlyWhenThereIsSomethingToCut) {
    struct Case {
        const char* name;
        int lines;
        int maxLines;
        bool rewritten;
    };
    const std::vector<Case> cases = {
        {"exactly at the limit", 5000, 5000, false},
        {"one over the limit", 5001, 5000, true},
        {"far over the limit", 6000, 5000, true},
        {"under the limit", 10, 5000, false},
        {"keep nothing", 3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(), numbered(1, c.lines));
        const auto before = inodeOf(path());
        testing::awaitTask(log.trim(c.maxLines));
        // Exactly at the limit and under it the inode stays; keep nothing still rewrites, leaving
        // an empty file.
        EXPECT_EQ(inodeOf(path()) != before, c.rewritten);
        // With 6000 lines and 5000 kept, first is 1001; with 10 lines, max holds it at 1.
        const int first = std::max(1, c.lines - c.maxLines + 1);
        EXPECT_EQ(readBytes(path()), c.maxLines == 0 ? std::string() : numbered(first, c.lines));
        EXPECT_FALSE(QFile::exists(log.tempFile()));
    }
}

TEST_F(FileAppendOnlyLogTest, TrimOfAMissingFileCreatesNothing) {
    testing::awaitTask(log.trim(5000));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(FileAppendOnlyLogTest, TrimDropsBlankLinesAndTheCutLineEnding) {
    writeBytes(path(), "a\n\nb\n  \nc\nd");
    testing::awaitTask(log.trim(3));
    // The non-blank lines are a, b, c and d; the newest three are kept, blank lines vanish and d
    // gains its line feed.
    EXPECT_EQ(readBytes(path()), "b\nc\nd\n");
}

TEST_F(FileAppendOnlyLogTest, RemoveWhereRewritesOnlyWhenSomethingIsRemoved) {
    const std::string content = "keep 1\n\n  \ndrop 2\nkeep 3\ndrop 4\n";
    writeBytes(path(), content);
    const auto before = inodeOf(path());

    // Nothing matches, so the file keeps even its blank lines and its inode.
    testing::awaitTask(log.removeWhere([](const std::string&) { return false; }));
    EXPECT_EQ(readBytes(path()), content) << "blank lines included, nothing may change";
    EXPECT_EQ(inodeOf(path()), before);

    Lines seen;
    testing::awaitTask(log.removeWhere([&](const std::string& line) {
        seen.push_back(line);
        return line.rfind("drop", 0) == 0;
    }));
    EXPECT_EQ(seen, (Lines{"keep 1", "drop 2", "keep 3", "drop 4"})) << "the test sees non-blank lines only";
    // Once a line is removed, the rewrite also drops the blank lines.
    EXPECT_EQ(readBytes(path()), "keep 1\nkeep 3\n");
}

TEST_F(FileAppendOnlyLogTest, RemoveWhereKeepsLinesWhoseTestThrows) {
    writeBytes(path(), "a\nboom\nb\n");
    testing::awaitTask(log.removeWhere([](const std::string& line) -> bool {
        if (line == "boom") throw std::runtime_error("predicate failure");
        return line == "a";
    }));
    // A throwing predicate counts as keep: a matches and goes, boom stays.
    EXPECT_EQ(readBytes(path()), "boom\nb\n");
}

TEST_F(FileAppendOnlyLogTest, OperationsRunInRequestOrder) {
    writeBytes(path(), numbered(1, 10));
    // Started without waiting: each must see the effect of the ones requested before it.
    auto a = log.append("line 11");
    auto t = log.trim(5);
    auto b = log.append("line 12");
    auto r = log.readRecent(100);
    auto rm = log.removeWhere([](const std::string& l) { return l == "line 8"; });
    auto r2 = log.readRecent(100);
    EXPECT_EQ(testing::awaitTask(std::move(r)), (Lines{"line 7", "line 8", "line 9", "line 10", "line 11", "line 12"}));
    EXPECT_EQ(testing::awaitTask(std::move(r2)), (Lines{"line 7", "line 9", "line 10", "line 11", "line 12"}));
}

TEST_F(FileAppendOnlyLogTest, FailedRewriteKeepsTheFileAndLaterOperationsStillRun) {
    writeBytes(path(), numbered(1, 10));
    // A directory where the temporary file must go makes every rewrite fail (even for root).
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("events.jsonl.tmp")));

    auto trim = log.trim(3);
    auto remove = log.removeWhere([](const std::string&) { return true; });
    auto append = log.append("after");
    auto read = log.readRecent(100);
    testing::awaitTask(std::move(trim));
    testing::awaitTask(std::move(remove));
    testing::awaitTask(std::move(append));
    Lines expected = numberedLines(1, 10);
    expected.push_back("after");
    // The append still lands after the failed rewrites, and the read requested last sees it.
    EXPECT_EQ(testing::awaitTask(std::move(read)), expected);
}

TEST_F(FileAppendOnlyLogTest, UnusableFileAnswersWithFallbacks) {
    // The log path is a directory: nothing can be opened, nothing is thrown.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("events.jsonl")));
    EXPECT_NO_THROW(testing::awaitTask(log.append("x")));
    EXPECT_EQ(readRecent(10), Lines{});
    EXPECT_NO_THROW(testing::awaitTask(log.trim(1)));
    EXPECT_NO_THROW(testing::awaitTask(log.removeWhere([](const std::string&) { return true; })));
    EXPECT_TRUE(QFileInfo(path()).isDir());

    // Once the obstacle is gone the same log works again.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("events.jsonl")));
    // The same log object recovers once the path is free; the earlier failures do not disable it.
    testing::awaitTask(log.append("y"));
    EXPECT_EQ(readRecent(10), Lines{"y"});
}

}  // namespace
}  // namespace veltrane
