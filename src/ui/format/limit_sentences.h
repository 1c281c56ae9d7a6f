#pragma once

#include <QString>

#include "domain/models/decimal.h"
#include "ui/l10n/texts.h"

// Sentences about a limit that the account card shows. Each is one pattern text of the interface
// language with the formatted numbers put in, so Turkish, Japanese, Korean, Chinese and Hindi keep
// their own word order; never glue ofLimit / orderOverLimit / limitOf / usdt together for them.
namespace veltrane::ui {

// The caption under a position's usage bar. usage: the leg's value over its position limit
// (1.0 = 100 %, display only); limit: the position limit in USDT.
//   en "85.3% of limit 5 000.00 USDT", ru "85.3% от лимита 5 000.00 USDT",
//   tr "5 000.00 USDT limitin 85.3% kadarı", ja "上限 5 000.00 USDT の 85.3%".
QString usageCaption(const L& texts, double usage, const Decimal& limit);

// The tooltip of an order's over-limit marker. maxEntryValue: the entry limit in USDT.
//   en "Over the entry limit · of 5 000.00 USDT", ru "Выше лимита входа · из 5 000.00 USDT",
//   tr "5 000.00 USDT giriş limitinin üzerinde", ja "エントリー上限 5 000.00 USDT を超過".
QString orderOverLimitTooltip(const L& texts, const Decimal& maxEntryValue);

}  // namespace veltrane::ui
