#include "conic/equation_text.h"

#include <algorithm>

#include "conic/utf8_lower.h"
#include "expr/text_trim.h"

namespace kurvano {

std::string RemoveSpaces(const std::string& text) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

std::string NormalizeEquation(const std::string& equation) {
    return RemoveSpaces(Utf8ToLower(TrimBoth(equation)));
}

}  // namespace kurvano
