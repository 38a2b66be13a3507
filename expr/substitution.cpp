#include "expr/substitution.h"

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

// The position of the first parameter named id, or params.size(), adding the work of the
// comparisons made. Names of one length are compared byte by byte, charged as if they differed
// only in the last.
std::size_t FindParameter(const std::vector<std::string>& params, std::string_view id, std::size_t& work) {
    for (std::size_t k = 0; k < params.size(); ++k) {
        work += kNameComparisonWork;
        if (params[k].size() != id.size()) continue;
        work += id.size() / kComparedBytesPerUnit;
        if (params[k] == id) return k;
    }
    return params.size();
}

}  // namespace

SubstitutedBody SubstituteArgumentsWithin(const std::string& body, const std::vector<std::string>& params,
                                          const std::vector<double>& args, std::size_t maxWork) {
    // Each byte costs a unit at least, so a body longer than the work left is not read at all:
    // a single long name would otherwise be read whole before its cost was known.
    static_assert(kNameByteWork >= 1 && kBodyByteWork >= 1);
    if (body.size() > maxWork) return {std::string(), body.size()};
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
            const std::size_t k = FindParameter(params, id, result.work);
            if (k < params.size()) {
                out.append(body, copied, i - copied);
                out += '(';
                AppendNumberText(out, args[k]);
                out += ')';
                result.work += kNameByteWork * id.size() + kArgumentWork;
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
