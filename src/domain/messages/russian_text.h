#pragma once

#include <optional>
#include <string>

#include "domain/messages/message.h"

namespace veltrane {

// The stored Russian sentence of a message: the one renderer of the journal's texts, the error
// line's and the adapter's. Amounts as engine_format writes them ("1 500.00 $", "0.033 BTC",
// "0.5%"), so stored sentences stay as they always were.
//
// None when the id is unknown or a value the sentence needs is missing.
std::optional<std::string> renderRussian(const Message& message);
// renderRussian, or the id itself for a message this version cannot render (never the case for
// what the program writes).
std::string russianText(const Message& message);

// Milliseconds as the adapter names a wait: 10000 -> "10s", 1500 -> "1.5s".
std::string secondsText(long long milliseconds);

}  // namespace veltrane
