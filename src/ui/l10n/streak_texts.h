#pragma once

#include <string_view>

#include <QString>

#include "domain/streak/streak_engine.h"
#include "ui/l10n/texts.h"

namespace veltrane::ui {

// The text of a streak message id (a milestone, recovery, steady or tip id); empty for any other
// id, the empty one included, so a stale or unknown id never shows a raw key.
QString streakMessageOf(const L& texts, std::string_view id);

// The banner's tooltip, lines separated by "\n": headline, message, and the best streak when the
// current one is shorter; for a paused streak the paused headline and its note.
QString streakTooltip(const L& texts, const StreakBanner& banner);

}  // namespace veltrane::ui
