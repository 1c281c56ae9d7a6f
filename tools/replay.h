#pragma once

#include <iosfwd>

namespace veltrane::replay {

// Reads one JSON document from `in` — "limits" (the stored RiskLimits form), "positions" and
// "orders" (raw exchange rows as the v5 REST interface returns them), "instruments" (raw
// instruments-info rows) and optional "increases" — runs the limit engine over it and writes one
// JSON object per action to `out`, one per line. Returns 0, or 2 with a message on `err` when the
// input is malformed.
int run(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace veltrane::replay
