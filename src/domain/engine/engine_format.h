#pragma once

#include <string>
#include <string_view>

#include "domain/models/decimal.h"

namespace veltrane::engine_format {

// Texts the engine writes into journal sentences; kept verbatim by the journal, so they do not
// follow the interface's locale.

// Two decimals, thousands grouped by a blank, then " $": 1234.5 -> "1 234.50 $".
std::string formatMoney(const Decimal& value);
// As many decimals as the step has (8 when the step is 0 or below), without trailing zeros
// and without grouping.
std::string formatQty(const Decimal& qty, const Decimal& step);
// The quantity at the precision formatQty shows: what a message carries, exact.
Decimal shownQty(const Decimal& qty, const Decimal& step);
// formatQty, a blank, the base asset: "0.067 BTC".
std::string formatQtyWithAsset(const Decimal& qty, const std::string& symbol, const Decimal& step);
// Upper-cased base asset of a symbol: "btcusdt" -> "BTC", "BTC-PERP" -> "BTC".
std::string baseAsset(std::string_view symbol);
// Fixed-point text with n > 0 decimals, half away from zero, no sign for a value that rounds to 0.
std::string fixedPoint(const Decimal& value, int decimals);
// tolerance × 100 with up to 3 decimals and "%": 0.005 -> "0.5%".
std::string percentText(const Decimal& tolerance);

std::string _trim(std::string text);
std::string _grouped(std::string_view text);

}  // namespace veltrane::engine_format
