#include "expr/scanner.h"

#include <charconv>
#include <system_error>

#include "expr/char_class.h"

namespace kurvano {
namespace {

// Whole numbers of up to 15 digits, the commonest in input, are built exactly digit by digit
// (every step stays below 2^53); all others go through from_chars.
constexpr long kExactDigits = 15;

// from_chars reports too large and too small alike; only the first is an error. Tells them
// apart by the decimal order of magnitude of the digits in [begin, end) (no sign), which is
// beyond 300 for an overflow and below -300 for an underflow, so a rough count is exact enough.
bool IsOverflow(const char* begin, const char* end) {
    const char* p = begin;
    long order = 0;
    while (p != end && *p == '0') ++p;
    if (p != end && IsDigit(*p)) {
        while (p != end && IsDigit(*p)) {
            ++order;
            ++p;
        }
        while (p != end && *p != 'e' && *p != 'E') ++p;
    } else {
        if (p != end && *p == '.') ++p;
        while (p != end && *p == '0') {
            --order;
            ++p;
        }
        while (p != end && *p != 'e' && *p != 'E') ++p;
    }
    if (p != end) {  // the exponent, saturated far beyond any double's range
        ++p;
        const bool negative = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        long exponent = 0;
        for (; p != end; ++p) {
            if (exponent < 1000000) exponent = exponent * 10 + (*p - '0');
        }
        order += negative ? -exponent : exponent;
    }
    return order > 0;
}

}  // namespace

void Scanner::Set(const char* text) {
    pos_ = text;
    SkipSpaces();
}

std::string_view Scanner::Word() const {
    const char* end = pos_;
    while (IsWordChar(*end)) ++end;
    return std::string_view(pos_, static_cast<std::size_t>(end - pos_));
}

void Scanner::PassWord(std::string_view word) {
    pos_ += word.size();
    SkipSpaces();
}

bool Scanner::IsId() const { return IsIdStart(*pos_); }

std::string_view Scanner::ReadId() {
    const char* begin = pos_;
    while (IsIdChar(*pos_)) ++pos_;
    const std::string_view id(begin, static_cast<std::size_t>(pos_ - begin));
    SkipSpaces();
    return id;
}

std::size_t Scanner::MantissaLength() const {
    const char* p = pos_;
    if (*p == '+' || *p == '-') ++p;
    const char* begin = p;
    while (IsDigit(*p) || *p == '.') ++p;
    return static_cast<std::size_t>(p - begin);
}

ScannedNumber Scanner::ReadDouble() {
    const char* p = pos_;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    bool anyDigit = false;
    for (; IsDigit(*p); ++p) anyDigit = true;
    const char* integerEnd = p;
    if (*p == '.') {
        for (++p; IsDigit(*p); ++p) anyDigit = true;
    }
    if (!anyDigit) return {0.0, "missing number"};
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!IsDigit(*p)) return {0.0, "missing number"};
        while (IsDigit(*p)) ++p;
    }
    double value = 0.0;
    if (p == integerEnd && p - digits <= kExactDigits) {
        for (const char* d = digits; d != p; ++d) value = value * 10.0 + (*d - '0');
    } else if (std::from_chars(digits, p, value).ec == std::errc::result_out_of_range) {
        if (IsOverflow(digits, p)) return {0.0, "invalid number"};
        value = 0.0;
    }
    pos_ = p;
    SkipSpaces();
    return {negative ? -value : value, nullptr};
}

}  // namespace kurvano
