/*
 * Tests that AtofOrOne gives 1 for an empty text and otherwise the number the text begins with,
 * leading blanks allowed, or 0 when no number begins it.
 */
#include <gtest/gtest.h>

#include "conic/conic.h"

namespace kurvano {
namespace {

TEST(AtofOrOne, EmptyTextIsOne) { EXPECT_DOUBLE_EQ(1.0, AtofOrOne("")); }

TEST(AtofOrOne, ReadsTheLeadingNumber) {
    // A partial exponent or a lone point ends the number early, so 1e gives 1.
    const struct {
        const char* text;
        double value;
    } kCases[] = {
        {"4", 4},        {"-1.5", -1.5}, {"+.5", 0.5}, {"1e2", 100}, {"2.5e-1", 0.25},
        {"2^2", 2},      {"4x", 4},      {"1e", 1},    {"3.", 3},    {"  7", 7},
        {"x", 0},        {"-", 0},       {"+", 0},     {".", 0},     {"=4", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(c.value, AtofOrOne(c.text));
    }
}

}  // namespace
}  // namespace kurvano
