/*
 * Implements the streak rules declared in the header: exchangeDayOf maps instants to whole UTC
 * days, StreakState reads and writes its stored JSON with clamping, and StreakEngine::resolve
 * advances the count and chooses the banner. resolve first updates the count for the day, then
 * either keeps the message already pinned for today or asks _toneFor for a tone and _pick for a
 * message id. It records each pick in the state so later days rotate away from it. The choice
 * depends only on the state, the account id and the day, through spread, so repeated calls with
 * the same inputs agree.
 */
#include "domain/streak/streak_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "domain/models/stored_json.h"

namespace veltrane {

namespace {

// Microseconds per day, the unit exchangeDayOf divides Timestamp counts by.
constexpr std::int64_t kDayMicros = 86'400'000'000LL;

struct Milestone {
    int days;
    std::string_view id;
};
// Streak lengths that earn a milestone message, each with its id; streakMilestoneId looks lengths
// up here, so a length not listed (2, 4, 15) never gets the milestone tone.
constexpr std::array<Milestone, 10> kMilestones = {{{1, "msFirstDay"},
                                                    {3, "msThree"},
                                                    {7, "msWeek"},
                                                    {14, "msTwoWeeks"},
                                                    {21, "msThreeWeeks"},
                                                    {30, "msMonth"},
                                                    {60, "msTwoMonths"},
                                                    {100, "msHundred"},
                                                    {180, "msHalfYear"},
                                                    {365, "msYear"}}};

// Pool for the broken tone, which _pick reuses no sooner than 30 days after an id was shown; the
// recovery and steady pools below use a 14-day cool-down.
constexpr std::array<std::string_view, 12> kTips = {
    "tipStepAway",  "tipWalk",           "tipDontRaise", "tipWriteDown", "tipWaterFood",  "tipCalmSize",
    "tipDataNotVerdict", "tipNoRevenge", "tipSleep",     "tipSayAloud",  "tipPhoneAway", "tipThirdTime"};
constexpr std::array<std::string_view, 6> kRecovery = {"recCleanDay",          "recRepeatTomorrow",
                                                       "recHabitStays",        "recCameBackWithLimit",
                                                       "recFirstIsPriciest",   "recCountedSeparately"};
constexpr std::array<std::string_view, 10> kSteady = {
    "stdHolding",       "stdNoIntervention", "stdCalmBeatsLucky",  "stdGrowsQuietly", "stdNotNeeded",
    "stdSizeUnderControl", "stdYourRules",   "stdCeilingUntested", "stdBoringIsGood", "stdNothingHappened"};

// The shown day _pick uses for an id with no record, far before any recent day, so unshown ids win
// the search for the longest-unshown ids.
constexpr std::int64_t kNeverShown = -1'000'000;
// Keeps a hash to its low 31 bits, so spread stays non-negative and h * 31 cannot leave the int64
// range.
constexpr std::int64_t kMask31 = 2147483647;

// Code units of UTF-16 for a UTF-8 text (invalid bytes count as themselves).
std::vector<std::uint32_t> utf16Units(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        std::size_t len;
        // Lead bytes of 1-, 2-, 3- and 4-byte sequences are told apart by their top bits; a
        // sequence cut short by the end of the text falls to the single-byte case, and
        // continuation bytes are only masked, not checked. Example: C3 A9 gives (0x03 << 6) | 0x29
        // = 0xE9, one unit.
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        } else {
            cp = c;
            len = 1;
        }
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 minus 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(0xD800 + (cp >> 10));
            out.push_back(0xDC00 + (cp & 0x3FF));
        } else {
            out.push_back(cp);
        }
        i += len;
    }
    return out;
}

// A stored whole number within [lo, hi]: clamped into it, a fraction cut toward zero; none when
// the value is no number. Every cast below sees a value already inside the range.
std::optional<std::int64_t> clampedInt(const nlohmann::ordered_json& v, std::int64_t lo, std::int64_t hi) {
    // Unsigned values are compared before the cast, since one above the int64 maximum would turn
    // negative in it.
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(hi) ? hi : std::max(lo, static_cast<std::int64_t>(u));
    }
    if (v.is_number_integer()) return std::clamp(v.get<std::int64_t>(), lo, hi);
    if (v.is_number_float()) {
        // Comparing as double before the cast keeps values at or past a bound away from a cast
        // that could overflow; infinities land on the bounds here too.
        const double d = std::trunc(v.get<double>());
        if (std::isnan(d)) return std::nullopt;
        if (d <= static_cast<double>(lo)) return lo;
        if (d >= static_cast<double>(hi)) return hi;
        return static_cast<std::int64_t>(d);
    }
    // A number kept only as text: its sign alone picks the bound.
    if (isUnheldNumber(v)) return unheldNumberText(v).starts_with('-') ? lo : hi;
    return std::nullopt;
}

// None when the key is absent or its value is no number.
std::optional<std::int64_t> readInt(const nlohmann::ordered_json& j, const char* key, std::int64_t lo, std::int64_t hi) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    return clampedInt(*it, lo, hi);
}

std::optional<ExchangeDay> readDay(const nlohmann::ordered_json& j, const char* key) {
    return readInt(j, key, kFirstExchangeDay, kLastExchangeDay);
}

int readCount(const nlohmann::ordered_json& j, const char* key) {
    // A missing or unreadable count reads as 0.
    return static_cast<int>(readInt(j, key, 0, kLongestStreak).value_or(0));
}

}  // namespace

ExchangeDay exchangeDayOf(Timestamp t) {
    // Example: us = -1 gives -((1 + D - 1) / D) = -1, and us = -D also gives -1, where truncating
    // division would put -1 on day 0.
    const std::int64_t us = t.time_since_epoch().count();
    // Floor division, so instants before 1970 land on their own (negative) day.
    return us >= 0 ? us / kDayMicros : -((-us + kDayMicros - 1) / kDayMicros);
}

// Linear search over the ten milestones; any other length gets an empty view, which _toneFor reads
// as no milestone.
std::string_view streakMilestoneId(int days) {
    for (const auto& m : kMilestones) {
        if (m.days == days) return m.id;
    }
    return {};
}

// Optional fields are written only when set, so fromJson reads their absence back as none.
nlohmann::ordered_json StreakState::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["streakDays"] = streakDays;
    j["bestStreak"] = bestStreak;
    if (lastCountedDay) j["lastCountedDay"] = *lastCountedDay;
    if (lastBreachDay) j["lastBreachDay"] = *lastBreachDay;
    j["shownMilestones"] = nlohmann::ordered_json::array();
    for (int m : shownMilestones) j["shownMilestones"].push_back(m);  // a set iterates ascending
    j["lastShownDayById"] = nlohmann::ordered_json::object();
    for (const auto& [id, day] : lastShownDayById) j["lastShownDayById"][id] = day;
    if (lastPickedId) j["lastPickedId"] = *lastPickedId;
    if (pinnedDay) j["pinnedDay"] = *pinnedDay;
    if (pinnedId) j["pinnedId"] = *pinnedId;
    if (pinnedTone) j["pinnedTone"] = std::string(enumName(*pinnedTone));
    return j;
}

StreakState StreakState::fromJson(const nlohmann::ordered_json& j) {
    StreakState s;
    // Anything but an object yields the default state: no streak and no memory of messages.
    if (!j.is_object()) return s;
    s.streakDays = readCount(j, "streakDays");
    s.bestStreak = readCount(j, "bestStreak");
    s.lastCountedDay = readDay(j, "lastCountedDay");
    s.lastBreachDay = readDay(j, "lastBreachDay");
    if (auto it = j.find("shownMilestones"); it != j.end() && it->is_array()) {
        for (const auto& v : *it) {
            // Out-of-range milestones are clamped rather than dropped, and duplicates merge in the
            // set.
            if (auto m = clampedInt(v, 0, kLongestStreak)) s.shownMilestones.insert(static_cast<int>(*m));
        }
    }
    if (auto it = j.find("lastShownDayById"); it != j.end() && it->is_object()) {
        for (const auto& [id, v] : it->items()) {
            if (auto day = clampedInt(v, kFirstExchangeDay, kLastExchangeDay)) s.lastShownDayById[id] = *day;
        }
    }
    if (auto it = j.find("lastPickedId"); it != j.end() && it->is_string()) s.lastPickedId = it->get<std::string>();
    // resolve honours a pin only when pinnedDay, pinnedId and pinnedTone are all present and the
    // day is today.
    s.pinnedDay = readDay(j, "pinnedDay");
    if (auto it = j.find("pinnedId"); it != j.end() && it->is_string()) s.pinnedId = it->get<std::string>();
    if (auto it = j.find("pinnedTone"); it != j.end() && it->is_string()) {
        s.pinnedTone = enumFromName<StreakTone>(it->get<std::string>());
    }
    return s;
}

std::int64_t StreakEngine::spread(const std::string& accountId, ExchangeDay day) {
    // Seeded with the day's low 31 bits (a negative day masks to a non-negative seed), then h = (h
    // * 31 + unit) mod 2^31 per UTF-16 unit. Example: id "a" (unit 97) on day 1 gives 31 + 97 =
    // 128.
    std::int64_t h = day & kMask31;
    for (std::uint32_t u : utf16Units(accountId)) {
        h = (h * 31 + static_cast<std::int64_t>(u)) & kMask31;
    }
    return h;
}

StreakTone StreakEngine::_toneFor(const StreakState& state, bool breached, ExchangeDay today) {
    // Checked in priority order: a breach today, then recovery, then an unshown milestone, else
    // steady; paused never comes from here.
    if (breached) return StreakTone::broken;
    // Recovery means a streak of 0 or 1 within two days of the last breach. Example: breach on day
    // 100, streak 1 on day 101 gives recovery; at streak 2 on day 102 it no longer applies.
    if (state.lastBreachDay && state.streakDays <= 1 && today - *state.lastBreachDay <= 2) return StreakTone::recovery;
    // Each milestone length shows at most once, since resolve records it in shownMilestones when
    // it is picked.
    if (!streakMilestoneId(state.streakDays).empty() && !state.shownMilestones.count(state.streakDays)) {
        return StreakTone::milestone;
    }
    return StreakTone::steady;
}

std::string StreakEngine::_pick(const StreakState& state, const std::string& accountId, ExchangeDay today,
                                StreakTone tone) {
    // Milestone ids are fixed by the length, not rotated.
    if (tone == StreakTone::milestone) {
        const auto id = streakMilestoneId(state.streakDays);
        return std::string(id.empty() ? "msFirstDay" : id);
    }
    std::vector<std::string> pool;
    int coolDown = 14;
    if (tone == StreakTone::broken) {
        pool.assign(kTips.begin(), kTips.end());
        coolDown = 30;
    } else if (tone == StreakTone::recovery) {
        pool.assign(kRecovery.begin(), kRecovery.end());
    } else {
        pool.assign(kSteady.begin(), kSteady.end());
    }

    std::vector<std::string> candidates;
    for (const auto& id : pool) {
        // The last picked id is left out unless the pool holds nothing else.
        if (!state.lastPickedId || id != *state.lastPickedId) candidates.push_back(id);
    }
    if (candidates.empty()) candidates = pool;

    auto shownDay = [&](const std::string& id) -> std::int64_t {
        auto it = state.lastShownDayById.find(id);
        return it == state.lastShownDayById.end() ? kNeverShown : it->second;
    };
    std::vector<std::string> fresh;
    for (const auto& id : candidates) {
        auto it = state.lastShownDayById.find(id);
        // Fresh ids were never shown or not shown for coolDown days; if none qualify, all
        // candidates stay in play so something can still be picked.
        if (it == state.lastShownDayById.end() || today - it->second >= coolDown) fresh.push_back(id);
    }
    if (!fresh.empty()) candidates = std::move(fresh);

    // Only the ids with the earliest shown day stay; sorting them makes the result independent of
    // pool order before spread picks one. Example: A and B never shown, C shown on day 90: least
    // is {A, B}, and an even spread gives A.
    std::int64_t oldest = shownDay(candidates.front());
    for (const auto& id : candidates) oldest = std::min(oldest, shownDay(id));
    std::vector<std::string> least;
    for (const auto& id : candidates) {
        if (shownDay(id) == oldest) least.push_back(id);
    }
    std::sort(least.begin(), least.end());
    // least is never empty, because oldest is taken from the candidates themselves, and spread is
    // non-negative, so the index is in range.
    return least[static_cast<std::size_t>(spread(accountId, today) % static_cast<std::int64_t>(least.size()))];
}

StreakOutcome StreakEngine::resolve(const std::string& accountId, bool breached, ExchangeDay today, bool armed,
                                    const StreakState& given) const {
    StreakState s = given;
    // Counting: a day counts at its first armed update; a breach the same day resets it.
    if (breached && s.lastBreachDay != today) {
        // Only the first breach of a day resets; setting lastCountedDay to today also stops a
        // later armed update that day from counting it.
        s.streakDays = 0;
        s.lastBreachDay = today;
        s.lastCountedDay = today;
    } else if (!breached && armed && s.lastCountedDay != today) {
        // Saturating: a state from anywhere other than fromJson may already stand at the top.
        const int next = s.streakDays < kLongestStreak ? s.streakDays + 1 : kLongestStreak;
        // A gap of more than 14 days restarts at 1. Example: last counted on day 100, day 114
        // continues the streak, day 115 restarts it.
        const int days = (!s.lastCountedDay || today - *s.lastCountedDay <= 14) ? next : 1;
        s.streakDays = days;
        s.lastCountedDay = today;
        s.bestStreak = std::max(s.bestStreak, days);
    }

    std::optional<StreakBanner> banner;
    // A message banner only on armed or breached updates; otherwise a standing streak shows as
    // paused, and a zero streak shows no banner.
    if (armed || breached) {
        // Once picked, today's message stays for repeated updates that day; a pin from another
        // day, an incomplete pin or a stored paused pin forces a new pick, and so does a breach
        // when the pin is not already broken.
        const bool pinValid = s.pinnedDay == today && s.pinnedId && s.pinnedTone && *s.pinnedTone != StreakTone::paused;
        const bool repick = !pinValid || (breached && s.pinnedTone != StreakTone::broken);
        StreakTone tone;
        std::string id;
        if (repick) {
            tone = _toneFor(s, breached, today);
            id = _pick(s, accountId, today, tone);
            // Recorded here so cool-downs, last-pick avoidance and the once-only milestone rule
            // hold on later days.
            s.lastShownDayById[id] = today;
            if (tone == StreakTone::milestone) s.shownMilestones.insert(s.streakDays);
            s.pinnedDay = today;
            s.pinnedId = id;
            s.pinnedTone = tone;
            s.lastPickedId = id;
        } else {
            tone = *s.pinnedTone;
            id = *s.pinnedId;
        }
        banner = StreakBanner{tone, s.streakDays, s.bestStreak, id};
    } else if (s.streakDays != 0) {
        banner = StreakBanner{StreakTone::paused, s.streakDays, s.bestStreak, ""};
    }
    // Returning given when nothing moved lets the caller skip storing; the defaulted equality
    // compares every field.
    const bool changed = !(s == given);
    return StreakOutcome{changed ? std::move(s) : given, changed, banner};
}

}  // namespace veltrane
