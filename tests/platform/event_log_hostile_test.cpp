// The journal's trim when a line is longer than anything it reads at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "platform/event_log_impl.h"
#include "support/await_task.h"
#include "support/test_files.h"

namespace veltrane {
namespace {

using testing::readBytes;
using testing::writeBytes;
using Lines = std::vector<std::string>;

class EventLogHostileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path() const { return dir.filePath(QStringLiteral("events.jsonl")); }

    QTemporaryDir dir;
    // Declared after dir because members are built in declaration order and this initializer reads
    // dir's path.
    FileAppendOnlyLog log{dir.filePath(QStringLiteral("events.jsonl"))};
};

// One JSON line per number; only n differs, so each line shows its position in the file.
std::string event(int n) { return R"({"at":"2026-01-01T10:00:00.000Z","accountId":"a","n":)" + std::to_string(n) + "}"; }

TEST_F(EventLogHostileTest, AnOverLongLineIsDroppedAloneAndTheEventsAroundItSurvive) {
    // Ten events whose sixth line is 40 MB, far past the 16 MiB read window.
    const std::string huge(40 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        int keep;
        const char* lineEnd;
        bool finalLineEnd;
        Lines expected;
    };
    // The over-long line never counts toward keep: with keep 6 the six newest surviving lines are
    // 10, 9, 8, 7, 5 and 4.
    const std::vector<Case> cases = {
        {"up to the retention", 5000, "\n", true,
         {event(1), event(2), event(3), event(4), event(5), event(7), event(8), event(9), event(10)}},
        {"the newest that fit, CRLF endings", 4, "\r\n", true, {event(7), event(8), event(9), event(10)}},
        {"no final line feed", 6, "\n", false, {event(4), event(5), event(7), event(8), event(9), event(10)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string content;
        for (int i = 1; i <= 10; ++i) {
            content += i == 6 ? huge : event(i);
            if (i < 10 || c.finalLineEnd) content += c.lineEnd;
        }
        writeBytes(path(), content);

        testing::awaitTask(log.trim(c.keep));
        std::string want;
        // The trimmed file always uses bare line feeds and ends with one, whatever endings the
        // input had.
        for (const auto& l : c.expected) want += l + "\n";
        const std::string got = readBytes(path());
        // Sizes are compared first and the message shows only 400 bytes, so a mismatch does not
        // print a 40 MB string.
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want) << got.substr(0, 400);
        EXPECT_EQ(testing::awaitTask(log.readRecent(2000)), c.expected);
        EXPECT_FALSE(QFile::exists(log.tempFile()));
    }
}

TEST_F(EventLogHostileTest, AFileWithinTheRetentionButWithAnOverLongLineIsRewrittenWithoutIt) {
    // One byte past maxTailWindow makes the middle line over-long even though the file holds only
    // three lines.
    std::string content = event(1) + "\n" + std::string(FileAppendOnlyLog::maxTailWindow + 1, 'y') + "\n" + event(2) + "\n";
    writeBytes(path(), content);
    testing::awaitTask(log.trim(5000));
    EXPECT_EQ(readBytes(path()), event(1) + "\n" + event(2) + "\n");

    // A line of exactly the window's size is an ordinary line and stays.
    content = event(1) + "\n" + std::string(FileAppendOnlyLog::maxTailWindow, 'z') + "\n" + event(2) + "\n";
    writeBytes(path(), content);
    // A rewrite replaces the file, so an unchanged inode shows trim left it in place.
    const auto before = testing::inodeOf(path());
    testing::awaitTask(log.trim(5000));
    EXPECT_EQ(testing::inodeOf(path()), before) << "nothing to cut, nothing rewritten";
}

TEST_F(EventLogHostileTest, AFifoUnderTheNameStallsNoOperation) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    // Opening a FIFO that has no peer can block, so each await below is given this deadline
    // instead of waiting without limit.
    const auto deadline = std::chrono::seconds(10);
    EXPECT_NO_THROW(testing::awaitTask(log.append(event(1)), deadline));
    EXPECT_EQ(testing::awaitTask(log.readRecent(10), deadline), Lines{});
    EXPECT_NO_THROW(testing::awaitTask(log.trim(1), deadline));
    EXPECT_NO_THROW(testing::awaitTask(log.removeWhere([](const std::string&) { return true; }), deadline));
    const QFileInfo after(path());
    EXPECT_TRUE(after.exists() && !after.isFile()) << "left as it was";
}

}  // namespace
}  // namespace veltrane
