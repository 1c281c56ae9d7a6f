#include "ui/l10n/streak_texts.h"

#include <algorithm>
#include <array>

namespace veltrane::ui {

namespace {

// Milestones, recovery words, steady remarks and breach-day tips: every id the streak engine
// can pick.
constexpr std::array<std::string_view, 38> kStreakMessageIds = {
    "msFirstDay", "msThree", "msWeek", "msTwoWeeks", "msThreeWeeks", "msMonth", "msTwoMonths",
    "msHundred", "msHalfYear", "msYear",
    "recCleanDay", "recRepeatTomorrow", "recHabitStays", "recCameBackWithLimit",
    "recFirstIsPriciest", "recCountedSeparately",
    "stdHolding", "stdNoIntervention", "stdCalmBeatsLucky", "stdGrowsQuietly", "stdNotNeeded",
    "stdSizeUnderControl", "stdYourRules", "stdCeilingUntested", "stdBoringIsGood",
    "stdNothingHappened",
    "tipStepAway", "tipWalk", "tipDontRaise", "tipWriteDown", "tipWaterFood", "tipCalmSize",
    "tipDataNotVerdict", "tipNoRevenge", "tipSleep", "tipSayAloud", "tipPhoneAway", "tipThirdTime",
};

}  // namespace

QString streakMessageOf(const L& texts, std::string_view id) {
    if (std::find(kStreakMessageIds.begin(), kStreakMessageIds.end(), id) == kStreakMessageIds.end()) {
        return {};
    }
    return texts.text(id);
}

QString streakTooltip(const L& texts, const StreakBanner& banner) {
    if (banner.tone == StreakTone::paused) {
        return texts.streakPausedHeadline() + u'\n' + texts.streakPausedNote();
    }
    QString out = banner.tone == StreakTone::broken ? texts.streakBrokenHeadline()
                                                    : texts.streakHeadline(banner.streakDays);
    out += u'\n';
    out += streakMessageOf(texts, banner.messageId);
    if (banner.streakDays < banner.bestStreak) {
        out += u'\n';
        out += texts.streakBest(banner.bestStreak);
    }
    return out;
}

}  // namespace veltrane::ui
