/*
 * Checks the streak texts against the catalogues from lookupL. streakMessageOf must return the
 * catalogue text for each listed streak id and an empty string for any other id, and streakTooltip
 * must build a count line, a message line and, for some tones, a best-streak line. The messages
 * are checked in English, Russian and Japanese, and the tooltips in English and Russian, so more
 * than one catalogue and its plural forms are covered.
 */
#include <gtest/gtest.h>

#include "qstring_printer.h"

#include "ui/l10n/streak_texts.h"

namespace veltrane::ui {
namespace {

// The ids streakMessageOf must accept. An id left out of this list is not checked at all.
const char* const kMessageIds[] = {
    "msFirstDay", "msThree", "msWeek", "msTwoWeeks", "msThreeWeeks", "msMonth", "msTwoMonths",
    "msHundred", "msHalfYear", "msYear", "recCleanDay", "recRepeatTomorrow", "recHabitStays",
    "recCameBackWithLimit", "recFirstIsPriciest", "recCountedSeparately", "stdHolding",
    "stdNoIntervention", "stdCalmBeatsLucky", "stdGrowsQuietly", "stdNotNeeded",
    "stdSizeUnderControl", "stdYourRules", "stdCeilingUntested", "stdBoringIsGood",
    "stdNothingHappened", "tipStepAway", "tipWalk", "tipDontRaise", "tipWriteDown", "tipWaterFood",
    "tipCalmSize", "tipDataNotVerdict", "tipNoRevenge", "tipSleep", "tipSayAloud", "tipPhoneAway",
    "tipThirdTime",
};

TEST(StreakTextsTest, MessageOfEveryStreakIdAndNothingElse) {
    for (const char* code : {"en", "ru", "ja"}) {
        const L& texts = lookupL(code);
        for (const char* id : kMessageIds) {
            SCOPED_TRACE(std::string(code) + " " + id);
            const QString message = streakMessageOf(texts, id);
            EXPECT_FALSE(message.isEmpty());
            // Fails if the message is just the id, as a lookup that echoes its key would give.
            EXPECT_NE(message, QString::fromLatin1(id));
            EXPECT_EQ(message, texts.text(id));
        }
        // An empty id, an id that exists in the catalogue but is not a streak message, and an
        // unknown id that looks like one all give an empty string.
        EXPECT_EQ(streakMessageOf(texts, ""), "");
        EXPECT_EQ(streakMessageOf(texts, "accountAdd"), "");  // a screen text, not a streak message
        EXPECT_EQ(streakMessageOf(texts, "msUnknown"), "");
    }
    // Pins one English text word for word, so a lookup that returns the wrong non-empty text still
    // fails.
    EXPECT_EQ(streakMessageOf(lookupL("en"), "msWeek"), "A full week without a single breach. The habit has started.");
}

TEST(StreakTextsTest, Tooltip) {
    const L& en = lookupL("en");
    const L& ru = lookupL("ru");
    // texts is a reference, so each case refers to en or ru, which live until the loop ends.
    struct Case {
        const char* name;
        const L& texts;
        // Written as {tone, days, best, message id}. For example, {recovery, 1, 21} is one day now
        // and a best of 21.
        StreakBanner banner;
        QString expected;
    };
    // A paused tone gives a fixed text whatever the days, best and id. A broken or recovery tone
    // below its best adds a best-streak line. With days equal to best, only two lines remain. An
    // unknown id leaves a trailing line break and nothing after it.
    const Case cases[] = {
        {"paused ignores days and message", en, {StreakTone::paused, 3, 9, ""},
         QString::fromUtf8("Streak on hold\nProtection is not running right now, so days are not being counted. "
                           "What you have earned is kept and continues once protection is back.")},
        {"broken shows the best streak", en, {StreakTone::broken, 0, 12, "tipWalk"},
         QString::fromUtf8("The streak broke today\nTake a walk without your phone. Twenty minutes on foot bring "
                           "your arithmetic back.\nBest streak — 12 days")},
        {"steady at its best has two lines", en, {StreakTone::steady, 5, 5, "stdHolding"},
         QString::fromUtf8("5 days without a breach\nThe limit is holding. Nothing to do — that is the result.")},
        {"first day", en, {StreakTone::milestone, 1, 1, "msFirstDay"},
         "1 day without a breach\nFirst day under protection. The limit is set and the ceiling works."},
        {"recovery below the best, Russian", ru, {StreakTone::recovery, 1, 21, "recCleanDay"},
         QString::fromUtf8("1 день без нарушений\nВчера было нарушение, сегодня — чисто. Счёт начинается заново.\n"
                           "Лучшая серия — 21 день")},
        {"milestone, Russian few form", ru, {StreakTone::milestone, 22, 22, "msThreeWeeks"},
         QString::fromUtf8("22 дня без нарушений\nТри недели подряд. Примерно столько нужно, чтобы привычка "
                           "перестала требовать усилий.")},
        {"unknown message id leaves the line empty", en, {StreakTone::steady, 2, 2, "nope"},
         "2 days without a breach\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(streakTooltip(c.texts, c.banner), c.expected);
    }
}

}  // namespace
}  // namespace veltrane::ui
