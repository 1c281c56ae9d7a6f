// The journal export: what a spreadsheet reads back from the CSV (fields with commas, quotes and
// line breaks kept whole), the columns of a line, and a write that fails being said, not lost.
#include "ui/screens/card/journal_csv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "domain/messages/russian_text.h"
#include "ui/format/message_text.h"
#include "ui/l10n/phrase_breaks.h"
#include "ui/models/account_list_model.h"
#include "ui/screens/card/account_card_model.h"
#include "../qstring_printer.h"

using namespace veltrane;
using namespace veltrane::ui;

namespace {

// Reads CSV the way RFC 4180 readers do, so the test checks what comes back out, not how the
// writer spelled it.
std::vector<QStringList> parseCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing one; commas and line ends inside count as
    // text.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field is one literal quote, so "a ""b""" reads back
            // as a "b".
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A leftover field or row means the writer dropped the closing quote or the final CR LF;
    // without these checks that last line would be lost silently.
    EXPECT_FALSE(quoted) << "a quote left open";
    EXPECT_TRUE(field.isEmpty() && row.isEmpty()) << "the last line has no line end";
    return rows;
}

// The timestamp has a millisecond part, so the time column must keep milliseconds: ".456Z" in the
// expected rows.
const Timestamp kAt = Timestamp(std::chrono::milliseconds(1'797'000'123'456));  // 2026-12-11T14:42:03.456Z

// Every event shares its time, account, symbol and kind. An empty Message means no data, so the
// shown column falls back to the stored text.
EnforcementEvent event(std::string message, Message data = {}, bool success = true) {
    return EnforcementEvent{kAt, "a", "BTCUSDT", EnforcementKind::orderShrunk, std::move(message), success, std::move(data)};
}

}  // namespace

TEST(JournalCsv, FieldsComeBackWholeWhateverTheyHold) {
    const char* const messages[] = {
        "plain",
        "a, comma",
        "a \"quoted\" word",
        "two\nlines",
        "windows\r\nline",
        "\"",
        " leading and trailing blanks ",
        "",
        "Ордер BTCUSDT на 1 500.00 $",
    };
    std::vector<EnforcementEvent> events;
    for (const char* m : messages) events.push_back(event(m));
    const auto rows = parseCsv(journalCsv(events, lookupL(QStringLiteral("en"))));
    // One header row plus one row per event; a broken quote would merge or split rows and change
    // the count.
    ASSERT_EQ(rows.size(), std::size(messages) + 1);
    for (std::size_t i = 0; i < std::size(messages); ++i) {
        SCOPED_TRACE(messages[i]);
        ASSERT_EQ(rows[i + 1].size(), 7);
        EXPECT_EQ(rows[i + 1][4], QString::fromUtf8(messages[i])) << "shown message";
        EXPECT_EQ(rows[i + 1][5], QString::fromUtf8(messages[i])) << "stored message";
    }
    EXPECT_EQ(csvField(QStringLiteral("plain")), QStringLiteral("plain")) << "only what needs quotes is quoted";
    EXPECT_EQ(csvField(QStringLiteral("a \"b\"")), QStringLiteral("\"a \"\"b\"\"\""));
}

TEST(JournalCsv, ALineHoldsTimeSymbolKindSuccessBothMessagesAndTheCode) {
    const Message timeout =
        Message("connect.failed").withMessage("failure", Message("exchange.timeout").withDuration("timeout", 10000));
    // The stored text is the Russian rendering of the data, and the event's data lets the shown
    // column be rendered again in the export language.
    EnforcementEvent failed = event(russianText(timeout), timeout, false);
    failed.kind = EnforcementKind::error;
    failed.symbol.clear();
    const L& german = lookupL(QStringLiteral("de"));
    const auto rows = parseCsv(journalCsv(std::vector<EnforcementEvent>{failed, event("Старая строка")}, german));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringList({"time_utc", "symbol", "kind", "success", "message", "message_ru", "code"}));
    // The code column holds the outer message's code, not the nested failure's. The kind is
    // written by its enum name, success as true or false, and the cleared symbol as an empty
    // field.
    EXPECT_EQ(rows[1], QStringList({"2026-12-11T14:42:03.456Z", "", "error", "false", messageText(timeout, german),
                                    QString::fromStdString(russianText(timeout)), "connect.failed"}));
    EXPECT_EQ(rows[2], QStringList({"2026-12-11T14:42:03.456Z", "BTCUSDT", "orderShrunk", "true",
                                    QString::fromUtf8("Старая строка"), QString::fromUtf8("Старая строка"), ""}))
        << "a line written before messages carried data";
}

TEST(JournalCsv, AFileGetsTheShownTextWithoutTheMarksThatHoldPhrasesOnScreen) {
    const Message timeout =
        Message("connect.failed").withMessage("failure", Message("exchange.timeout").withDuration("timeout", 10000));
    const L& japanese = lookupL(QStringLiteral("ja"));
    const QString shown = messageText(timeout, japanese);
    // Japanese text carries word joiners to hold phrases together on screen; this guard makes sure
    // the test would notice if they leaked into the file.
    ASSERT_TRUE(shown.contains(QChar(kWordJoiner))) << "the screen's text holds its phrases";
    const auto rows = parseCsv(journalCsv(std::vector<EnforcementEvent>{event(russianText(timeout), timeout, false)}, japanese));
    ASSERT_EQ(rows.size(), 2u);
    // The shown column is the on-screen text with those marks removed, not a separate rendering.
    EXPECT_EQ(rows[1][4], withoutBreakMarks(shown));
    EXPECT_FALSE(rows[1][4].contains(QChar(kWordJoiner)) || rows[1][4].contains(QChar(kPhraseBreak)));
}

TEST(JournalCsv, TheCardWritesEveryEventAndSaysWhyAWriteFailed) {
    AccountView v;
    v.id = "a";
    for (int i = 0; i < 25; ++i) v.events.push_back(event("event " + std::to_string(i)));
    AccountListModel accounts;
    // The card is the list's listener for the view, so it reaches the account's events the way the
    // workspace does.
    accounts.setListenerFactory([](const AccountView& view) {
        return std::make_unique<AccountCardModel>(QString::fromStdString(view.id));
    });
    accounts.apply(std::vector<AccountView>{v});
    auto* card = qobject_cast<AccountCardModel*>(accounts.listenerOf(QStringLiteral("a")));
    ASSERT_TRUE(card);
    card->setLanguage(QStringLiteral("de"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    // An empty string means the write succeeded; otherwise it is the text to show, in the card's
    // language.
    EXPECT_EQ(card->exportJournal(path), QString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheets";
    // The three BOM bytes are cut off before parsing, or they would join the first header field.
    const auto rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    EXPECT_EQ(rows.size(), 26u) << "every event the account holds, not only the twenty shown";
    EXPECT_EQ(rows.back()[4], QStringLiteral("event 24"));

    const QString missing = dir.filePath(QStringLiteral("no such folder/journal.csv"));
    const QString failure = card->exportJournal(missing);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Das Journal konnte nicht nach "))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(missing)) << failure.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(JournalCsv, TheTypedPathAndTheOfferedName) {
    const QString folder = QStringLiteral("/home/trader/Documents");
    struct Case {
        const char* typed;
        QString path;
    };
    const Case cases[] = {
        {"journal.csv", folder + QStringLiteral("/journal.csv")},
        {"  sub/journal.csv ", folder + QStringLiteral("/sub/journal.csv")},
        {"/tmp/x/../journal.csv", QStringLiteral("/tmp/journal.csv")},
        {"~/journal.csv", QDir::homePath() + QStringLiteral("/journal.csv")},
        {"   ", QString()},
    };
    // The typed text is trimmed, a relative path joins the folder, ".." is resolved, and a leading
    // ~ means the home folder. A blank entry gives an empty path.
    for (const Case& c : cases) EXPECT_EQ(exportPathOf(QString::fromUtf8(c.typed), folder), c.path) << c.typed;

    const QDate day(2026, 12, 17);
    // In these cases, runs of blanks and of / : * № become one hyphen, with none at the ends, and
    // Cyrillic letters stay. A name with nothing left drops its part, leaving "journal-" plus the
    // date.
    EXPECT_EQ(suggestedExportName(QStringLiteral("Main desk"), day), QStringLiteral("journal-Main-desk-2026-12-17.csv"));
    EXPECT_EQ(suggestedExportName(QStringLiteral(" a/b:c* "), day), QStringLiteral("journal-a-b-c-2026-12-17.csv"))
        << "nothing a file system refuses";
    EXPECT_EQ(suggestedExportName(QString::fromUtf8("Счёт №1"), day), QString::fromUtf8("journal-Счёт-1-2026-12-17.csv"));
    EXPECT_EQ(suggestedExportName(QStringLiteral("///"), day), QStringLiteral("journal-2026-12-17.csv"));
}
