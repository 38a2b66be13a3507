/*
 * Checks AppendNumberText, which appends a double to a string as the shortest text that gives the
 * same value back. The Scanner must read that text back to the same double with the same sign of
 * zero, consuming all of it, so the writer and the reader agree on one format.
 */
#include "expr/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expr/scanner.h"

namespace kurvano {
namespace {

std::string TextOf(double value) {
    std::string text;
    AppendNumberText(text, value);
    return text;
}

TEST(NumberText, IsTheShortestForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},     {-0.0, "-0"},   {100.0, "100"},         {-2.5, "-2.5"},
        {0.1, "0.1"},   {1e300, "1e+300"}, {1.0 / 3, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextOf(c.value), c.text);
    }
}

TEST(NumberText, ReadsBackAsTheSameDouble) {
    const double values[] = {
        1.0 / 3, std::nextafter(1.0, 2.0), std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::max(), -1e-7, 1.5e-8,
        123456789012345678.0, -0.0, 3.141592653589793,
    };
    // Each value must come back from ReadDouble with no error, equal and with the same sign bit,
    // and with nothing left over; the cases include the smallest denormal, the largest double and
    // a value that needs all 17 digits.
    for (const double value : values) {
        SCOPED_TRACE(value);
        const std::string text = TextOf(value);
        Scanner scanner(text.c_str());
        const ScannedNumber back = scanner.ReadDouble();
        EXPECT_EQ(back.error, nullptr);
        EXPECT_EQ(back.value, value);
        EXPECT_EQ(std::signbit(back.value), std::signbit(value));
        EXPECT_TRUE(scanner.IsEof());
    }
}

TEST(NumberText, AppendsToWhatIsThere) {
    std::string text = "(";
    AppendNumberText(text, -4.0);
    EXPECT_EQ(text, "(-4");
}

}  // namespace
}  // namespace kurvano
