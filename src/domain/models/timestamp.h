#pragma once

#include <chrono>
#include <string>

namespace veltrane {

// An instant, microsecond precision, counted from the Unix epoch. "Local" and "UTC" are only
// ways of writing it.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;
using Duration = std::chrono::microseconds;

// "2024-05-01T12:30:45.123" in local time, with three more digits when the microseconds are not
// zero, without a zone designator.
std::string toIso8601Local(Timestamp t);
// "2024-05-01T10:30:45.123Z" in UTC, microseconds as above.
std::string toIso8601Utc(Timestamp t);
// "2024-05-01 12:30:45.123" in local time (date, a blank, time with milliseconds), microseconds
// as above.
std::string toLocalDateTimeText(Timestamp t);

// Reads the ISO-8601 forms above (and "Z"/"+hh:mm" offsets, or none for local time);
// false when the text is not such a time.
bool parseIso8601(const std::string& text, Timestamp& out);

}  // namespace veltrane
