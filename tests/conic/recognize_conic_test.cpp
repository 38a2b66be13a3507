#include <gtest/gtest.h>

#include "conic/conic.h"
#include "conic_expectations.h"

namespace kurvano {
namespace {

constexpr ConicKind C = CONIC_CIRCLE;
constexpr ConicKind E = CONIC_ELLIPSE;
constexpr ConicKind H = CONIC_HYPERBOLA;
constexpr ConicKind P = CONIC_PARABOLA;

TEST_P(RecognisedForm, FillsEveryField) {
    const ExpectedConic& expected = GetParam();
    const Conic conic = RecognizeConic(expected.equation);
    EXPECT_EQ(expected.equation, conic.text);
    ExpectConicShape(expected, conic);
}

// One or more equations for each of the 27 forms, in table order; the comment names the form.
// Where a form divides by squares or by plain numbers, a right side other than 1 shows that
// the right side scales the squared semi-axes.
const ExpectedConic kEachForm[] = {
    // equation                          kind  or   cx     cy     ra    rb
    {"(x-1)^2+(y-2)^2=4",                  C,  0,   1,     2,     2,    0},    // 1
    {"(x+.5)^2+(y-2.5)^2=6.25",            C,  0,  -0.5,   2.5,   2.5,  0},    // 1
    {"(x-1)^2+y^2=1",                      C,  0,   1,     0,     1,    0},    // 2
    {"x^2+(y+1.5)^2=2.25",                 C,  0,   0,    -1.5,   1.5,  0},    // 3
    {"x^2+y^2=4",                          C,  0,   0,     0,     2,    0},    // 4
    {"(x+1)^2/2^2+(y-3)^2/3^2=1",          E,  0,  -1,     3,     2,    3},    // 5
    {"(x+1)^2/2^2+(y-3)^2/3^2=4",          E,  0,  -1,     3,     4,    6},    // 5
    {"(x+0.5)^2/4+(y-1)^2/9=4",            E,  0,  -0.5,   1,     4,    6},    // 6
    {"x^2/4+y^2/9=1",                      E,  0,   0,     0,     2,    3},    // 7
    {"x^2/1.5+y^2/6=6",                    E,  0,   0,     0,     3,    6},    // 7
    {"(x-2)^2/3^2-(y+1)^2/4^2=1",          H,  1,   2,    -1,     3,    4},    // 8
    {"(x-2)^2/3^2-(y+1)^2/4^2=4",          H,  1,   2,    -1,     6,    8},    // 8
    {"(x-2)^2/9-(y+1)^2/16=4",             H,  1,   2,    -1,     6,    8},    // 9
    {"(x-1)^2-(y+2)^2=1",                  H,  1,   1,    -2,     1,    1},    // 10
    {"(x-1)^2-(y+2)^2=9",                  H,  1,   1,    -2,     3,    3},    // 10
    {"x^2/2^2-y^2/5^2=1",                  H,  1,   0,     0,     2,    5},    // 11
    {"x^2/4-y^2/9=1",                      H,  1,   0,     0,     2,    3},    // 12
    {"x^2-y^2=4",                          H,  1,   0,     0,     2,    2},    // 13
    {"(y-1)^2/2^2-(x+3)^2/5^2=1",          H, -1,  -3,     1,     5,    2},    // 14
    {"(y-1)^2/4-(x+2)^2/9=1",              H, -1,  -2,     1,     3,    2},    // 15
    {"(y-1)^2/4-(x+2)^2/9=4",              H, -1,  -2,     1,     6,    4},    // 15
    {"(y-1)^2-(x+2)^2=1",                  H, -1,  -2,     1,     1,    1},    // 16
    {"y^2/2^2-x^2/3^2=1",                  H, -1,   0,     0,     3,    2},    // 17
    {"y^2/4-x^2/25=1",                     H, -1,   0,     0,     5,    2},    // 18
    {"y^2-x^2=1",                          H, -1,   0,     0,     1,    1},    // 19
    {"y^2-x^2=9",                          H, -1,   0,     0,     3,    3},    // 19
    {"y=2x^2+1",                           P,  1,   0,     1,     2,    0},    // 20
    {"y=x^2",                              P,  1,   0,     0,     1,    0},    // 20
    {"y=-x^2",                             P,  1,   0,     0,    -1,    0},    // 20
    {"y=+x^2",                             P,  1,   0,     0,     1,    0},    // 20
    {"y=+2*x^2-3",                         P,  1,   0,    -3,     2,    0},    // 20
    {"y=-.5*x^2+.25",                      P,  1,   0,     0.25, -0.5,  0},    // 20
    {"y=.5(x+1)^2-1.5",                    P,  1,  -1,    -1.5,   0.5,  0},    // 21
    {"y=-(x-2)^2",                         P,  1,   2,     0,    -1,    0},    // 21
    {"y=3*(x+1)^2+4",                      P,  1,  -1,     4,     3,    0},    // 21
    {"y+1=x^2",                            P,  1,   0,    -1,     1,    0},    // 22
    {"y-2.5=-3x^2",                        P,  1,   0,     2.5,  -3,    0},    // 22
    {"y-2=2(x-1)^2",                       P,  1,   1,     2,     2,    0},    // 23
    {"y+1=-(x+2)^2",                       P,  1,  -2,    -1,    -1,    0},    // 23
    {"x=y^2-1",                            P, -1,  -1,     0,     0,    1},    // 24
    {"x=-y^2",                             P, -1,   0,     0,     0,   -1},    // 24
    {"x=3*y^2+2",                          P, -1,   2,     0,     0,    3},    // 24
    {"x=(y-1)^2+2",                        P, -1,   2,     1,     0,    1},    // 25
    {"x=-2(y+1)^2-3",                      P, -1,  -3,    -1,     0,   -2},    // 25
    {"x+1=-y^2",                           P, -1,  -1,     0,     0,   -1},    // 26
    {"x-4=.5*y^2",                         P, -1,   4,     0,     0,    0.5},  // 26
    {"x-1=2(y+3)^2",                       P, -1,   1,    -3,     0,    2},    // 27
    {"x+2=-(y-1)^2",                       P, -1,  -2,     1,     0,   -1},    // 27
};
INSTANTIATE_TEST_SUITE_P(EachForm, RecognisedForm, testing::ValuesIn(kEachForm));

// Forms that look alike but differ in where a sign is required, allowed or absent.
const ExpectedConic kLikeFormsThatDiffer[] = {
    // The trailing constant of x=(y..)^2 takes an optional sign: 2 is read as +2.
    {"x=(y-1)^22",                         P, -1,   2,     1,     0,    1},
    // The constant before "=" of y..=(x..)^2 takes an optional sign.
    {"y2=(x-1)^2",                         P,  1,   1,    -2,     1,    0},
    // The shift inside the parentheses of a parabola may leave out its sign.
    {"y=(x1)^2",                           P,  1,  -1,     0,     1,    0},
    {"x=(y2)^2",                           P, -1,   0,    -2,     0,    1},
    // Squared denominators exist for a centred hyperbola but not for a centred ellipse.
    {"x^2/2^2-y^2/3^2=1",                  H,  1,   0,     0,     2,    3},
};
INSTANTIATE_TEST_SUITE_P(LikeFormsThatDiffer, RecognisedForm, testing::ValuesIn(kLikeFormsThatDiffer));

// The equation is read as passed: spaces are ignored but kept in the text, a missing right
// side stands for 0, and "=" signs with nothing between them count as one.
const ExpectedConic kEquationAsPassed[] = {
    {"x^2 + y^2 = 4",                      C,  0,   0,     0,     2,    0},
    {" y = 2 x^2 + 1 ",                    P,  1,   0,     1,     2,    0},
    {"x^2+y^2",                            C,  0,   0,     0,     0,    0},
    {"x^2-y^2",                            H,  1,   0,     0,     0,    0},
    {"x^2+y^2==4",                         C,  0,   0,     0,     2,    0},
    {"=x^2+y^2=4",                         C,  0,   0,     0,     2,    0},
    {"x^2+y^2=4=",                         C,  0,   0,     0,     2,    0},
};
INSTANTIATE_TEST_SUITE_P(EquationAsPassed, RecognisedForm, testing::ValuesIn(kEquationAsPassed));

// A negative value under a square root leaves NaN, and the conic stays recognised.
const ExpectedConic kNegativeUnderRoot[] = {
    {"x^2+y^2=-1",                         C,  0,   0,     0,     kNaN, 0},
    {"x^2-y^2=-1",                         H,  1,   0,     0,     kNaN, kNaN},
    {"x^2/4+y^2/9=-1",                     E,  0,   0,     0,     kNaN, kNaN},
    {"(y-1)^2/4-(x+2)^2/9=-4",             H, -1,  -2,     1,     kNaN, kNaN},
};
INSTANTIATE_TEST_SUITE_P(NegativeUnderRoot, RecognisedForm, testing::ValuesIn(kNegativeUnderRoot));

class UnrecognisedEquation : public testing::TestWithParam<const char*> {};

TEST_P(UnrecognisedEquation, GivesNone) {
    const Conic conic = RecognizeConic(GetParam());
    EXPECT_EQ(CONIC_NONE, conic.kind);
    EXPECT_EQ(GetParam(), conic.text);
}

const char* const kUnrecognised[] = {
    "",
    "=",
    "x^2+y^2=",                // empty right side
    "=4",                      // empty left side
    "y=x^2=3",                 // three sides
    "x^2+y^2=4=5",
    "x^2+y^2-4=0",             // the constant belongs on the right
    "4=x^2+y^2",               // sides swapped
    "x^2/2^2+y^2/3^2=1",       // no centred ellipse with squared denominators
    "x^2/-4+y^2/9=1",          // denominators take no sign
    "(x-1.)^2+y^2=1",          // a number ends in a digit
    "y=2.x^2",
    "x\xC2\xB2+y\xC2\xB2=4",   // superscript two instead of ^2
    "y=x^2+y^2",
    "X^2+Y^2=4",               // letters match in lower case only
    "Y=X^2",
    "(x1)^2+y^2=4",            // the shift of a circle needs its sign
    "(x-1)^2-(y1)^2=1",
    "y=(x-1)^22",              // the trailing constant of y=(x..)^2 needs its sign
    "x2=(y-1)^2",              // the constant before = of x..=(y..)^2 needs its sign
    "x^2+\ty^2=4",             // white space other than spaces stays
    "y=sin(x)",
    "(x-1)^2+(y-2)^2/4=1",     // not one of the forms
    "x^2+y^2+2x=4",
};
INSTANTIATE_TEST_SUITE_P(Table, UnrecognisedEquation, testing::ValuesIn(kUnrecognised));

TEST(RecognizeConic, NewRecordHasItsDefaults) {
    const Conic conic;
    EXPECT_EQ(CONIC_NONE, conic.kind);
    EXPECT_EQ("", conic.text);
    EXPECT_EQ(0, conic.cx);
    EXPECT_EQ(0, conic.cy);
    EXPECT_EQ(0, conic.ra);
    EXPECT_EQ(0, conic.rb);
    EXPECT_EQ(0, conic.orientation);
}

TEST(RecognizeConic, EnumeratorsKeepTheirValues) {
    EXPECT_EQ(0, CONIC_CIRCLE);
    EXPECT_EQ(1, CONIC_ELLIPSE);
    EXPECT_EQ(2, CONIC_HYPERBOLA);
    EXPECT_EQ(3, CONIC_PARABOLA);
    EXPECT_EQ(4, CONIC_NONE);
}

}  // namespace
}  // namespace kurvano
