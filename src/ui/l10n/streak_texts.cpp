/*
 * Turns a streak banner into tooltip text through the language table L. streakMessageOf lets
 * through only the milestone, recovery, steady and tip ids listed here. streakTooltip stacks
 * headline, message and best streak into lines joined by "\n", taking every text from the same L.
 */
#include "ui/l10n/streak_texts.h"

#include <algorithm>
#include <array>

namespace veltrane::ui {

namespace {

// Milestones, recovery words, steady remarks and breach-day tips: every id the streak engine
// can pick. The engine names them as plain data; they are marked here, where they become texts.
constexpr std::array<std::string_view, 38> kStreakMessageIds = {
    QT_TRID_NOOP("msFirstDay"), QT_TRID_NOOP("msThree"), QT_TRID_NOOP("msWeek"),
    QT_TRID_NOOP("msTwoWeeks"), QT_TRID_NOOP("msThreeWeeks"), QT_TRID_NOOP("msMonth"),
    QT_TRID_NOOP("msTwoMonths"), QT_TRID_NOOP("msHundred"), QT_TRID_NOOP("msHalfYear"),
    QT_TRID_NOOP("msYear"),
    QT_TRID_NOOP("recCleanDay"), QT_TRID_NOOP("recRepeatTomorrow"), QT_TRID_NOOP("recHabitStays"),
    QT_TRID_NOOP("recCameBackWithLimit"), QT_TRID_NOOP("recFirstIsPriciest"),
    QT_TRID_NOOP("recCountedSeparately"),
    QT_TRID_NOOP("stdHolding"), QT_TRID_NOOP("stdNoIntervention"),
    QT_TRID_NOOP("stdCalmBeatsLucky"), QT_TRID_NOOP("stdGrowsQuietly"),
    QT_TRID_NOOP("stdNotNeeded"), QT_TRID_NOOP("stdSizeUnderControl"), QT_TRID_NOOP("stdYourRules"),
    QT_TRID_NOOP("stdCeilingUntested"), QT_TRID_NOOP("stdBoringIsGood"),
    QT_TRID_NOOP("stdNothingHappened"),
    QT_TRID_NOOP("tipStepAway"), QT_TRID_NOOP("tipWalk"), QT_TRID_NOOP("tipDontRaise"),
    QT_TRID_NOOP("tipWriteDown"), QT_TRID_NOOP("tipWaterFood"), QT_TRID_NOOP("tipCalmSize"),
    QT_TRID_NOOP("tipDataNotVerdict"), QT_TRID_NOOP("tipNoRevenge"), QT_TRID_NOOP("tipSleep"),
    QT_TRID_NOOP("tipSayAloud"), QT_TRID_NOOP("tipPhoneAway"), QT_TRID_NOOP("tipThirdTime"),
};

}  // namespace

QString streakMessageOf(const L& texts, std::string_view id) {
    // Linear search; string_view equality compares characters, so an id from any buffer matches
    // its listed twin. The empty id and any unlisted id return an empty string.
    if (std::find(kStreakMessageIds.begin(), kStreakMessageIds.end(), id) == kStreakMessageIds.end()) {
        return {};
    }
    // The list is checked first because text() falls back to showing the raw id when the catalogue
    // lacks it.
    return texts.text(id);
}

QString streakTooltip(const L& texts, const StreakBanner& banner) {
    // A paused streak shows only its headline and note, with no message and no best line.
    if (banner.tone == StreakTone::paused) {
        return texts.streakPausedHeadline() + u'\n' + texts.streakPausedNote();
    }
    // The broken headline takes no count; otherwise streakDays picks the plural form of the
    // headline.
    QString out = banner.tone == StreakTone::broken ? texts.streakBrokenHeadline()
                                                    : texts.streakHeadline(banner.streakDays);
    out += u'\n';
    // An unlisted messageId adds nothing after the newline, which leaves the second line empty.
    out += streakMessageOf(texts, banner.messageId);
    // Only a strictly longer best is shown: days 5 with best 12 gives three lines, and days 12
    // with best 12 gives two.
    if (banner.streakDays < banner.bestStreak) {
        out += u'\n';
        out += texts.streakBest(banner.bestStreak);
    }
    return out;
}

}  // namespace veltrane::ui
