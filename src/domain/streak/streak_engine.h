#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "domain/models/enums.h"
#include "domain/models/timestamp.h"

namespace veltrane {

// An exchange day: whole days from 1970-01-01 UTC. Days change at 00:00 UTC whatever the user's
// time zone.
using ExchangeDay = std::int64_t;
ExchangeDay exchangeDayOf(Timestamp t);

// The exchange days a Timestamp can reach. Stored days are clamped into them on reading, so the
// differences the rules take between two days never overflow.
inline constexpr ExchangeDay kFirstExchangeDay = -((Duration::max().count() / 86'400'000'000LL) + 1);
inline constexpr ExchangeDay kLastExchangeDay = Duration::max().count() / 86'400'000'000LL;
// No streak counts more days than there are exchange days; stored counts are clamped to
// 0..kLongestStreak on reading and a clean day never counts past it.
inline constexpr int kLongestStreak = static_cast<int>(kLastExchangeDay - kFirstExchangeDay + 1);

enum class StreakTone { broken, recovery, milestone, steady, paused };

template <>
struct EnumNames<StreakTone> {
    static constexpr auto names = std::to_array<std::string_view>({"broken", "recovery", "milestone", "steady", "paused"});
};

// One account's discipline streak and the memory of the messages it was shown.
struct StreakState {
    int streakDays = 0;
    int bestStreak = 0;
    std::optional<ExchangeDay> lastCountedDay;
    std::optional<ExchangeDay> lastBreachDay;
    std::set<int> shownMilestones;
    std::map<std::string, ExchangeDay> lastShownDayById;
    std::optional<std::string> lastPickedId;
    std::optional<ExchangeDay> pinnedDay;
    std::optional<std::string> pinnedId;
    std::optional<StreakTone> pinnedTone;

    // Keys in a fixed order; a field without a value is left out.
    nlohmann::ordered_json toJson() const;
    // Lenient: unreadable fields take their defaults. Numbers out of range are clamped (counts
    // to 0..kLongestStreak, days to kFirstExchangeDay..kLastExchangeDay), fractions cut toward
    // zero; a number beyond a double (see parseStoredJson) takes the bound on its side.
    static StreakState fromJson(const nlohmann::ordered_json& json);

    friend bool operator==(const StreakState&, const StreakState&) = default;
};

// What the account shows beside its name.
struct StreakBanner {
    StreakTone tone = StreakTone::paused;
    int streakDays = 0;
    int bestStreak = 0;
    std::string messageId;  // empty for paused

    friend bool operator==(const StreakBanner&, const StreakBanner&) = default;
};

struct StreakOutcome {
    StreakState state;
    bool changed = false;  // false: the state given to resolve() stands as it was
    std::optional<StreakBanner> banner;
};

// The streak rules: pure, deterministic per account and day (no random source).
class StreakEngine {
public:
    StreakOutcome resolve(const std::string& accountId, bool breachedToday, ExchangeDay today, bool armed,
                          const StreakState& state) const;

    // A stable spread of (account, day) over message pools: low 31 bits of a ×31 hash over the
    // id's UTF-16 code units, seeded with the day.
    static std::int64_t spread(const std::string& accountId, ExchangeDay day);

private:
    static StreakTone _toneFor(const StreakState& state, bool breached, ExchangeDay today);
    static std::string _pick(const StreakState& state, const std::string& accountId, ExchangeDay today,
                             StreakTone tone);
};

// The milestone message id of a streak length, or empty when the length is no milestone.
std::string_view streakMilestoneId(int days);

}  // namespace veltrane
