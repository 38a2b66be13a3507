/*
 * Tests how typed equations reach the conic list. EvaluateRoutingTests sets seven flags on the
 * normalised text, and IsTriedAsConic decides from those flags alone. AddEquation appends only
 * equations that are both tried and recognised, while AddConic normalises and recognises without
 * routing. NormalizeEquation trims the ends, lowers letters and drops inner spaces, and its output
 * is the text each stored conic keeps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conic/equation_routing.h"
#include "conic/equation_text.h"

namespace kurvano {
namespace {

// One table row: an equation as typed, the flags expected to hold on its normalised form, and
// whether IsTriedAsConic should accept them.
struct RoutingCase {
    const char* equation;
    const char* holding;  // the letters of the tests that hold, in the order E Q X Y O P S
    bool tried;
};

// Lets gtest print a failing row as its quoted equation rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const RoutingCase& c) { return out << '"' << c.equation << '"'; }

// Spells the holding flags in the fixed order E Q X Y O P S, so that each row's expectation is one
// short word; for example, e, x and o set give EXO.
std::string HoldingTests(const RoutingTests& t) {
    std::string letters;
    if (t.e) letters += 'E';
    if (t.q) letters += 'Q';
    if (t.x) letters += 'X';
    if (t.y) letters += 'Y';
    if (t.o) letters += 'O';
    if (t.p) letters += 'P';
    if (t.s) letters += 'S';
    return letters;
}

class Routing : public testing::TestWithParam<RoutingCase> {};

// The flags are taken from the normalised text, so a row typed in capitals with spaces expects the
// same letters as its lowered form.
TEST_P(Routing, HoldingTestsDecideWhetherTried) {
    const RoutingTests tests = EvaluateRoutingTests(NormalizeEquation(GetParam().equation));
    EXPECT_EQ(GetParam().holding, HoldingTests(tests));
    EXPECT_EQ(GetParam().tried, IsTriedAsConic(tests));
}

// IsTriedAsConic sees only the flags, so rows with equal letters must agree: both EQXYS rows are
// tried, and =x^2+y^2=4, lacking E, is not.
const RoutingCase kRoutingCases[] = {
    {"y=sin(x)",             "EXY",    false},
    {"x=1",                  "EXO",    false},
    {"x^2=4",                "EQX",    false},
    {"=x^2+y^2=4",           "QXY",    false},  // its first "=" is its first character
    {"x^2+y^2=4",            "EQXY",   true},
    {"X^2 + Y^2 = 4",        "EQXY",   true},
    {"(x-1)^2+(y-2)^2=4",    "EXYP",   true},
    {"x^2/4+y^2/9=1",        "EQXYO",  true},
    {"y=x^2",                "EQXYS",  true},
    {"x=y^2-1",              "EQXYS",  true},
    {"y-2=2(x-1)^2",         "EXYS",   true},
    {"x^2=1",                "EQXO",   true},
    {"x\xC2\xB2+y\xC2\xB2=4", "EQXY",  true},   // superscript two counts as a square
    {"x^2+y^2",              "QXY",    false},  // no "="
    {"y^2+exp(1)=4",         "EQXY",   true},   // the x of exp counts
    {"x^2+1=10",             "EQXO",   true},   // a longer number after "=1" counts
    {"=1+x^2",               "QX",     false},  // "=1" at the first character
    {"y=2^2",                "EYS",    true},
    {"y=x\xC2\xB2",          "EQXYS",  true},
    {"(x+1)\xC2\xB2+(y-1)\xC2\xB2=4", "EXYP", true},
    {"(x)^2+(y)^2=4",        "EXYP",   true},
    {"(x-1)^2=(y-1)",        "EXYP",   true},
    {"(x(y)^2=1",            "EXYOP",  true},
    {")^2(x(y=1",            "EXYO",   false},  // the first ")^2" is the first character
    {"x=1^2",                "EXOS",   true},
    {"a=b",                  "E",      false},
    {"Y = X^2",              "EQXYS",  true},
};
INSTANTIATE_TEST_SUITE_P(Table, Routing, testing::ValuesIn(kRoutingCases));

class EquationRouting : public testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so every test starts with an empty list.
    std::vector<Conic> conics;
};

// sin(x) and x=1 are not tried, while x^2=1 and the superscript circle are tried but not
// recognised, so three entries remain, in input order.
TEST_F(EquationRouting, AppendsRecognisedEquationsInInputOrder) {
    for (const char* equation : {"x^2+y^2=4", "y=sin(x)", "y=x^2", "x\xC2\xB2+y\xC2\xB2=4", "x^2=1", "x=1",
                                 "(x-1)^2-(y+2)^2=1"})
        AddEquation(conics, equation);
    ASSERT_EQ(3u, conics.size());
    EXPECT_EQ(CONIC_CIRCLE, conics[0].kind);
    EXPECT_EQ("x^2+y^2=4", conics[0].text);
    EXPECT_EQ(CONIC_PARABOLA, conics[1].kind);
    EXPECT_EQ("y=x^2", conics[1].text);
    EXPECT_EQ(CONIC_HYPERBOLA, conics[2].kind);
    EXPECT_EQ("(x-1)^2-(y+2)^2=1", conics[2].text);
}

// A dropped equation leaves earlier entries in place, and the next one it accepts is appended
// after them.
TEST_F(EquationRouting, KeepsWhatTheListHeld) {
    AddEquation(conics, "y=x^2");
    AddEquation(conics, "y=sin(x)");
    AddEquation(conics, "x=y^2");
    ASSERT_EQ(2u, conics.size());
    EXPECT_EQ("y=x^2", conics[0].text);
    EXPECT_EQ("x=y^2", conics[1].text);
}

// The stored text is the normalised equation: capitals are lowered, spaces are removed, and the
// tab and line ending at the edges are trimmed.
TEST_F(EquationRouting, LegendIsTheNormalisedEquation) {
    AddEquation(conics, "X^2 + Y^2 = 4");
    AddEquation(conics, " \t(X-1)^2 + (Y-2)^2 = 4\r\n");
    ASSERT_EQ(2u, conics.size());
    EXPECT_EQ("x^2+y^2=4", conics[0].text);
    EXPECT_EQ(CONIC_CIRCLE, conics[0].kind);
    EXPECT_DOUBLE_EQ(2, conics[0].ra);
    EXPECT_EQ("(x-1)^2+(y-2)^2=4", conics[1].text);
    EXPECT_DOUBLE_EQ(1, conics[1].cx);
    EXPECT_DOUBLE_EQ(2, conics[1].cy);
}

// Input that is empty or only white space adds nothing through either entry point.
TEST_F(EquationRouting, BlankEquationsLeaveNoTrace) {
    for (const char* equation : {"", " ", "\t\r\n\v\f"}) {
        AddEquation(conics, equation);
        AddConic(conics, equation);
    }
    EXPECT_TRUE(conics.empty());
}

// Equations the recogniser would take but the routing tests turn away.
TEST_F(EquationRouting, EquationsNotTriedAreDropped) {
    // Each of these is recognised when passed straight to AddConic but turned away by the routing
    // flags; the first two lack E in the table above.
    for (const char* equation : {"x^2+y^2", "=x^2+y^2=4", "X^2 - Y^2"}) {
        SCOPED_TRACE(equation);
        std::vector<Conic> routed;
        AddEquation(routed, equation);
        EXPECT_TRUE(routed.empty());
        std::vector<Conic> direct;
        AddConic(direct, equation);
        EXPECT_EQ(1u, direct.size());
    }
}

// The ellipse's right side 4 scales the squared semi-axes, so sqrt(4*4) gives 4 and sqrt(9*4)
// gives 6. SIN(X) is lowered to sin(x) and is not recognised.
TEST_F(EquationRouting, AddConicNormalisesBeforeRecognising) {
    AddConic(conics, "  (X+0.5)^2/4 + (Y-1)^2/9 = 4 ");
    AddConic(conics, "Y = SIN(X)");
    ASSERT_EQ(1u, conics.size());
    EXPECT_EQ("(x+0.5)^2/4+(y-1)^2/9=4", conics[0].text);
    EXPECT_EQ(CONIC_ELLIPSE, conics[0].kind);
    EXPECT_DOUBLE_EQ(-0.5, conics[0].cx);
    EXPECT_DOUBLE_EQ(1, conics[0].cy);
    EXPECT_DOUBLE_EQ(4, conics[0].ra);
    EXPECT_DOUBLE_EQ(6, conics[0].rb);
}

TEST(NormalizeEquation, TrimsLowersAndRemovesSpaces) {
    const struct {
        const char* typed;
        const char* normalised;
    } kCases[] = {
        {"  X^2 + Y^2 = 4 ", "x^2+y^2=4"},
        {"\t\n\v\f\rY=X^2\r\n", "y=x^2"},
        {"X^2+\tY^2=4", "x^2+\ty^2=4"},  // white space inside stays, only spaces go
        {"\xC3\x89\xCE\xA9\xD0\x94\xEF\xBC\xA1 = 1", "\xC3\xA9\xCF\x89\xD0\xB4\xEF\xBD\x81=1"},  // ÉΩДＡ
        {"X\xC2\xB2 + Y\xC2\xB2 = 4", "x\xC2\xB2+y\xC2\xB2=4"},
        {"\xFF X=1", "\xFFx=1"},
        {"X^2+Y^2=\xC3 \x80", "x^2+y^2=\xC3\xA0"},  // a space inside À: joined, then lowered
        {"", ""},
        {" \t ", ""},
    };
    // Bytes that are not valid text pass through unchanged, and a space inside a two-byte letter
    // is removed before the letter is lowered.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(c.normalised, NormalizeEquation(c.typed));
    }
}

}  // namespace
}  // namespace kurvano
