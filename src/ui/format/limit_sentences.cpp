/*
 * Puts a formatted percentage and money amount, or one amount, into the catalogue's usage and
 * over-limit patterns.
 */
#include "ui/format/limit_sentences.h"

#include "ui/format/formatters.h"

namespace veltrane::ui {

QString usageCaption(const L& texts, double usage, const Decimal& limit) {
    return texts.usageOfLimit(formatPercent(usage), formatMoney(limit));
}

QString orderOverLimitTooltip(const L& texts, const Decimal& maxEntryValue) {
    return texts.orderOverLimitOf(formatMoney(maxEntryValue));
}

}  // namespace veltrane::ui
