#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/decimal.h"
#include "domain/models/json_depth.h"

namespace veltrane {

// Decoded exchange JSON. Object member order does not matter for answers; request bodies that
// are signed use nlohmann::ordered_json instead.
using Json = nlohmann::json;

// Tolerant readers for the exchange's loose JSON: numbers come as text or as numbers, empty
// text stands for a missing value. None of them throws; each answers a value of the wanted type.
namespace BybitJson {

// The value's text form: a text as it is, a number by its shortest text, anything else dumped.
std::string textOf(const Json& value);

// Missing or null: fallback; a text: itself, or the fallback when empty; other values: their text.
std::string str(const Json& map, std::string_view key, const std::string& fallback = {});
// Missing or null: fallback; an integer as it is; another number truncated toward zero; anything
// else trimmed and parsed, the fallback when empty or unparsable.
std::int64_t integer(const Json& map, std::string_view key, std::int64_t fallback = 0);
// Missing or null: none; a number: the exact decimal of its shortest text; anything else trimmed
// and parsed, none when empty or not a number.
std::optional<Decimal> decOrNull(const Json& map, std::string_view key);
Decimal dec(const Json& map, std::string_view key, const std::optional<Decimal>& fallback = {});
// The first key that gives a value.
Decimal decAny(const Json& map, std::initializer_list<std::string_view> keys,
               const std::optional<Decimal>& fallback = {});
// Missing or null: fallback; a boolean as it is; anything else lower-cased: fallback when empty,
// true exactly for "true" and "1".
bool boolean(const Json& map, std::string_view key, bool fallback = false);
// The JSON objects of an array, in order; anything that is not an array gives no rows.
std::vector<const Json*> asList(const Json& value);

// A member of an object, or null when the value is not an object or lacks the key.
const Json* member(const Json& map, std::string_view key);

// Parses an integer text: optional sign, then digits only.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::string_view trim(std::string_view text);

}  // namespace BybitJson

}  // namespace veltrane
