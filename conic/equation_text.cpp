#include "conic/equation_text.h"

#include <algorithm>

#include "conic/utf8_lower.h"

namespace kurvano {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string TrimWhiteSpace(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), IsWhiteSpace);
    return std::string(first, last.base());
}

std::string RemoveSpaces(const std::string& text) {
    std::string result = text;
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    return result;
}

std::string NormalizeEquation(const std::string& equation) {
    return RemoveSpaces(Utf8ToLower(TrimWhiteSpace(equation)));
}

}  // namespace kurvano
