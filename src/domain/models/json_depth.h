#pragma once

#include <string_view>

namespace veltrane {

// Deepest nesting of arrays and objects accepted in JSON that comes from outside (the exchange,
// the stream, stored files, tool input). Real documents nest four or five levels; the JSON
// library walks values recursively when it copies, compares or writes them, so a document of a
// hundred thousand nested arrays would overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

// True when the text opens more than `maxDepth` arrays or objects inside one another. Brackets
// inside strings are not counted. Linear in the text and never recursive; it judges nesting only,
// so a text that passes may still be malformed JSON for the parser to refuse.
bool jsonNestsDeeperThan(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace veltrane
