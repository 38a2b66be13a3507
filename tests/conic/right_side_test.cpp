// The right side of a circle, ellipse or hyperbola scales it only when it is one plain
// decimal number; anything else, such as 2^2, 4x or r, leaves those forms unrecognised
// instead of drawing a conic from the number the text happens to begin with.

#include <gtest/gtest.h>

#include "conic/conic.h"
#include "conic_expectations.h"

namespace kurvano {
namespace {

const ExpectedConic kPlainRightSides[] = {
    {"x^2+y^2=4",             CONIC_CIRCLE,    0, 0, 0, 2,    0},
    {"x^2+y^2=+4",            CONIC_CIRCLE,    0, 0, 0, 2,    0},
    {"x^2+y^2=2.25",          CONIC_CIRCLE,    0, 0, 0, 1.5,  0},
    {"x^2+y^2=.25",           CONIC_CIRCLE,    0, 0, 0, 0.5,  0},
    {"x^2+y^2=0",             CONIC_CIRCLE,    0, 0, 0, 0,    0},
    {"x^2+y^2=1e2",           CONIC_CIRCLE,    0, 0, 0, 10,   0},
    {"x^2+y^2=1e+2",          CONIC_CIRCLE,    0, 0, 0, 10,   0},
    {"x^2+y^2=2.5e-1",        CONIC_CIRCLE,    0, 0, 0, 0.5,  0},
    {"x^2+y^2=4E0",           CONIC_CIRCLE,    0, 0, 0, 2,    0},
    {"x^2+y^2=-1",            CONIC_CIRCLE,    0, 0, 0, kNaN, 0},
    {"x^2-y^2=-1",            CONIC_HYPERBOLA, 1, 0, 0, kNaN, kNaN},
    {"x^2/4+y^2/9=0.25",      CONIC_ELLIPSE,   0, 0, 0, 1,    1.5},
};
INSTANTIATE_TEST_SUITE_P(PlainRightSide, RecognisedForm, testing::ValuesIn(kPlainRightSides));

class OtherRightSide : public testing::TestWithParam<const char*> {};

TEST_P(OtherRightSide, LeavesCirclesEllipsesAndHyperbolasUnrecognised) {
    for (const std::string left : {"x^2+y^2", "(x-1)^2+(y+2)^2", "x^2/4+y^2/9", "x^2-y^2", "y^2/4-x^2/9"}) {
        const std::string equation = left + "=" + GetParam();
        SCOPED_TRACE(equation);
        EXPECT_EQ(CONIC_NONE, RecognizeConic(equation).kind);
    }
}

const char* const kOtherRightSides[] = {
    "2^2",    // an expression, though it begins with a number
    "4x",
    "r",
    "-r",
    "4.",     // a number ends in a digit
    ".",
    "+",
    "--4",
    "e2",
    "1e",     // an exponent needs its digits
    "1e+",
    "1,5",
    "0x10",   // only decimal notation
    "inf",
    "nan",
    "\t4",    // white space other than spaces is part of the side
    "4\t",
    "4+0",
    "(4)",
};
INSTANTIATE_TEST_SUITE_P(Table, OtherRightSide, testing::ValuesIn(kOtherRightSides));

// Parabolas are matched against the whole equation, so any right side their forms allow works.
TEST(RightSide, DoesNotGateParabolas) {
    const ExpectedConic kParabolas[] = {
        {"y=x^2",          CONIC_PARABOLA,  1, 0,  0, 1, 0},
        {"y+1=2x^2",       CONIC_PARABOLA,  1, 0, -1, 2, 0},
        {"x=(y-1)^2+2",    CONIC_PARABOLA, -1, 2,  1, 0, 1},
        {"x-1=2(y+3)^2",   CONIC_PARABOLA, -1, 1, -3, 0, 2},
    };
    for (const ExpectedConic& expected : kParabolas) {
        SCOPED_TRACE(expected.equation);
        ExpectConicShape(expected, RecognizeConic(expected.equation));
    }
}

}  // namespace
}  // namespace kurvano
