/*
 * Walks the text once, counting the arrays and objects open outside string literals. It returns
 * true as soon as that count passes maxDepth. With maxDepth 2, for instance, "[[[" returns true at
 * the third bracket without reading the rest.
 */
#include "domain/models/json_depth.h"

namespace veltrane {

bool jsonNestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash inside a string skips the next character, so an escaped quote does not
            // end the string and brackets after it stay uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return true;
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to refuse; they never lower the count below 0.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace veltrane
