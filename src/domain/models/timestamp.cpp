/*
 * Writes Timestamps as ISO-8601-style text in local time or UTC, and reads such text back into a
 * Timestamp. Writing splits the instant into whole seconds and microseconds, breaks the seconds
 * into calendar fields through the C time functions, and prints milliseconds, adding three more
 * digits only when they are not zero. Reading takes fixed-width fields one by one, checks the
 * calendar date, then chooses by what follows: local time through mktime, "Z" as UTC, or a signed
 * offset.
 */
#include "domain/models/timestamp.h"

#include <cstdio>
#include <ctime>

namespace veltrane {

namespace {

std::string format(Timestamp t, bool utc, char separator) {
    using namespace std::chrono;
    // floor keeps the remainder positive before the epoch: -1.5 s gives -2 s and 500000 µs.
    const auto secs = floor<seconds>(t);
    const auto micros = (t - secs).count();
    // Straight from the seconds: going through system_clock's nanoseconds overflows past 2262,
    // and a journal line may carry any four-digit year.
    const auto tt = static_cast<std::time_t>(secs.time_since_epoch().count());
    std::tm tm{};
    if (utc) {
        gmtime_r(&tt, &tm);
    } else {
        localtime_r(&tt, &tm);
    }
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d%c%02d:%02d:%02d.%03d", tm.tm_year + 1900,
                          tm.tm_mon + 1, tm.tm_mday, separator, tm.tm_hour, tm.tm_min, tm.tm_sec,
                          static_cast<int>(micros / 1000));
    std::string out(buf, static_cast<std::size_t>(n));
    // E.g. 123456 µs prints ".123" above and "456" here; 123000 µs stops at ".123".
    if (micros % 1000 != 0) {
        n = std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(micros % 1000));
        out.append(buf, static_cast<std::size_t>(n));
    }
    if (utc) out.push_back('Z');
    return out;
}

// Reads exactly `digits` digits and advances `i` past them; any non-digit or end of text fails.
bool readInt(const std::string& s, std::size_t& i, int digits, int& out) {
    out = 0;
    for (int k = 0; k < digits; ++k, ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string toIso8601Local(Timestamp t) { return format(t, false, 'T'); }
std::string toIso8601Utc(Timestamp t) { return format(t, true, 'T'); }
std::string toLocalDateTimeText(Timestamp t) { return format(t, false, ' '); }

bool parseIso8601(const std::string& s, Timestamp& out) {
    using namespace std::chrono;
    std::size_t i = 0;
    int y, mo, d, h = 0, mi = 0, se = 0;
    if (!readInt(s, i, 4, y) || i >= s.size() || s[i++] != '-' || !readInt(s, i, 2, mo) ||
        i >= s.size() || s[i++] != '-' || !readInt(s, i, 2, d))
        return false;
    long micros = 0;
    if (i < s.size() && (s[i] == 'T' || s[i] == ' ')) {
        ++i;
        if (!readInt(s, i, 2, h) || i >= s.size() || s[i++] != ':' || !readInt(s, i, 2, mi)) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!readInt(s, i, 2, se)) return false;
            if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
                ++i;
                int digits = 0;
                while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                    // Digits past the sixth are read but dropped, not rounded: ".1234567" gives
                    // 123456 µs.
                    if (digits < 6) micros = micros * 10 + (s[i] - '0');
                    ++digits;
                    ++i;
                }
                if (digits == 0) return false;
                // Pads short fractions: ".5" gives 500000 µs.
                for (int k = digits; k < 6; ++k) micros *= 10;
            }
        }
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // A second of 60 lets a leap second through; ok() rejects dates such as February 30.
    if (!ymd.ok() || h > 23 || mi > 59 || se > 60) return false;
    const auto fields = sys_days{ymd} + hours{h} + minutes{mi} + seconds{se} + microseconds{micros};
    if (i == s.size()) {
        // No zone: local wall time. mktime resolves the local offset for that date.
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = se;
        tm.tm_isdst = -1;
        const std::time_t tt = std::mktime(&tm);
        // mktime returns -1 on failure but also for the instant one second before the epoch, so on
        // that date -1 is taken as a real result.
        if (tt == static_cast<std::time_t>(-1) && !(y == 1969 && mo == 12 && d == 31)) return false;
        // mktime works in whole seconds, so the fraction is added afterwards.
        out = time_point_cast<microseconds>(sys_seconds{seconds{tt}}) + microseconds{micros};
        return true;
    }
    if (s[i] == 'Z' && i + 1 == s.size()) {
        out = time_point_cast<microseconds>(fields);
        return true;
    }
    if (s[i] == '+' || s[i] == '-') {
        const int sign = s[i] == '-' ? -1 : 1;
        ++i;
        int oh, om = 0;
        if (!readInt(s, i, 2, oh)) return false;
        // The colon is optional and the minutes may be absent: "+02", "+0200" and "+02:00" all
        // read.
        if (i < s.size() && s[i] == ':') ++i;
        if (i < s.size() && !readInt(s, i, 2, om)) return false;
        if (i != s.size()) return false;
        // The offset is taken away to reach UTC: "12:00+02:00" gives 10:00Z and "12:00-02:00"
        // gives 14:00Z.
        out = time_point_cast<microseconds>(fields) - sign * (hours{oh} + minutes{om});
        return true;
    }
    return false;
}

}  // namespace veltrane
