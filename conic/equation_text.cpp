#include "conic/equation_text.h"

#include <algorithm>

#include "conic/utf8_lower.h"
#include "expr/text_pieces.h"

namespace kurvano {

std::string RemoveSpaces(const std::string& text) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

std::string NormalizeEquation(const std::string& equation) {
    // Spaces go before the case: a space inside a broken UTF-8 sequence then leaves the joined
    // character to be lowered, as the legend shows it.
    return Utf8ToLower(RemoveSpaces(TrimBoth(equation)));
}

}  // namespace kurvano
