#include "expr/number_text.h"

#include <charconv>

namespace kurvano {

void AppendNumberText(std::string& out, double value) {
    // The longest shortest form of a finite double, "-2.2250738585072014e-308", has 24 characters.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace kurvano
