#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veltrane {

// JSON the program wrote earlier and reads back (the settings file, the account list, a streak).
//
// The JSON library refuses a whole document over one number a double cannot hold (1e400, a run
// of 200 000 digits): one such value in one account would cost every account. Read through
// parseStoredJson, such a number becomes a value of its own kind (a binary value holding the
// number's text), which no reader takes for a number or a text, so only that value is lost to
// the reader; dumpStoredJson writes the number back exactly as it was stored.

// The document, or a discarded value when the text is no JSON or nests deeper than
// kMaxJsonDepth.
nlohmann::ordered_json parseStoredJson(std::string_view text);
// As parseStoredJson, throwing the library's exception (with its reason) for text that is no
// JSON. Nesting is the caller's to check.
nlohmann::ordered_json parseStoredJsonOrThrow(std::string_view text);

// True for a number parseStoredJson could not hold.
bool isUnheldNumber(const nlohmann::ordered_json& value);
// Its text as it was stored ("1e400"); empty for any other value.
std::string unheldNumberText(const nlohmann::ordered_json& value);

// The compact text of a document, with its unheld numbers written as they were read.
// Throws as nlohmann's dump() does on text that is not UTF-8.
std::string dumpStoredJson(const nlohmann::ordered_json& doc);

}  // namespace veltrane
