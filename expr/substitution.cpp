#include "expr/substitution.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/char_class.h"
#include "expr/evaluation_limits.h"
#include "expr/number_text.h"

namespace kurvano {
namespace {

// The end of the number token that starts at begin (a digit, or "." before a digit): digits,
// an optional "." and fraction, and an exponent only when digits follow its "e".
std::size_t NumberEnd(const std::string& text, std::size_t begin) {
    const std::size_t size = text.size();
    std::size_t i = begin;
    while (i < size && IsDigit(text[i])) ++i;
    if (i < size && text[i] == '.') {
        ++i;
        while (i < size && IsDigit(text[i])) ++i;
    }
    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < size && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < size && IsDigit(text[j])) {
            i = j;
            while (i < size && IsDigit(text[i])) ++i;
        }
    }
    return i;
}

bool StartsNumber(const std::string& text, std::size_t i) {
    return IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1]));
}

}  // namespace

SubstitutedBody SubstituteArgumentsWithin(const std::string& body, const std::vector<std::string>& params,
                                          const std::vector<double>& args, std::size_t maxWork) {
    SubstitutedBody result{std::string(), 0};
    std::string& out = result.text;
    out.reserve(body.size() + (kLongestNumberText + 2) * params.size());  // one use of each, at most
    const std::size_t size = body.size();
    std::size_t copied = 0;  // the body before this is in out
    std::size_t i = 0;
    while (i < size && result.work <= maxWork) {
        std::size_t end = i + 1;
        if (IsIdStart(body[i])) {
            while (end < size && IsIdChar(body[end])) ++end;
            const std::string_view id(body.data() + i, end - i);
            std::size_t k = 0;
            while (k < params.size() && params[k] != id) ++k;
            result.work += kNameComparisonWork * std::min(k + 1, params.size());
            if (k < params.size()) {
                out.append(body, copied, i - copied);
                out += '(';
                AppendNumberText(out, args[k]);
                out += ')';
                result.work += kArgumentWork;
                copied = end;
                i = end;
                continue;
            }
        } else if (StartsNumber(body, i)) {
            end = NumberEnd(body, i);
        } else {
            while (end < size && !IsIdStart(body[end]) && !StartsNumber(body, end)) ++end;
        }
        result.work += kBodyByteWork * (end - i);
        i = end;
    }
    out.append(body, copied, i - copied);
    return result;
}

std::string SubstituteArguments(const std::string& body, const std::vector<std::string>& params,
                                const std::vector<double>& args) {
    return SubstituteArgumentsWithin(body, params, args, SIZE_MAX).text;
}

}  // namespace kurvano
