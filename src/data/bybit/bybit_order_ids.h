#pragma once

#include <cstdint>
#include <string>

#include "domain/models/decimal.h"

namespace veltrane {

// Client order ids of position reductions. A repeat of an unsettled reduction sends the same id,
// so the exchange deduplicates it instead of executing it twice.
namespace BybitOrderIds {

inline constexpr const char* kLinkIdPrefix = "mv";
inline constexpr int kHashLength = 24;

// symbol + "|" + positionIdx + "|" + qty.
std::string reduceSeed(int positionIdx, const Decimal& qty, const std::string& symbol);
// "mv-" + the first 24 hex digits of SHA-256(seed + "|" + minute + "|" + retry): 27 characters.
std::string reduceLinkId(std::int64_t nowMs, int positionIdx, const Decimal& qty, int retry,
                         const std::string& symbol);

}  // namespace BybitOrderIds

}  // namespace veltrane
