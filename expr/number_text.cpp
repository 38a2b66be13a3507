/*
 * Formats a double as shortest round-trip text with std::to_chars.
 */
#include "expr/number_text.h"

#include <charconv>

namespace kurvano {

void AppendNumberText(std::string& out, double value) {
    char buffer[kLongestNumberText + 8];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Copies only what to_chars wrote, up to result.ptr.
    out.append(buffer, result.ptr);
}

}  // namespace kurvano
