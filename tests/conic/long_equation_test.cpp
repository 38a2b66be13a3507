// Equations longer than 1000 bytes after normalisation are never recognised, and no input,
// however long or however hard on the regular expressions, may crash or stall recognition
// or routing. Run under AddressSanitizer too: its larger stack frames make a deep match
// more likely to overflow.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conic/conic.h"
#include "conic/equation_routing.h"

namespace kurvano {
namespace {

constexpr size_t kLimit = 1000;

// text followed by as many copies of fill as make it size bytes long.
std::string PadTo(std::string text, char fill, size_t size) {
    text.resize(size, fill);
    return text;
}

// Pads the number in the middle of prefix + number + suffix with zeros to a total of size bytes.
std::string WithLongNumber(const std::string& prefix, const std::string& number, const std::string& suffix,
                           size_t size) {
    return PadTo(prefix + number, '0', size - suffix.size()) + suffix;
}

TEST(LongEquation, CircleOfExactlyTheLimitIsRecognised) {
    const std::string equation = WithLongNumber("x^2+y^2=", "4.", "", kLimit);
    ASSERT_EQ(kLimit, equation.size());
    const Conic conic = RecognizeConic(equation);
    EXPECT_EQ(CONIC_CIRCLE, conic.kind);
    EXPECT_DOUBLE_EQ(2, conic.ra);
}

TEST(LongEquation, CircleOneByteOverTheLimitIsNot) {
    const std::string equation = WithLongNumber("x^2+y^2=", "4.", "", kLimit + 1);
    EXPECT_EQ(CONIC_NONE, RecognizeConic(equation).kind);
}

TEST(LongEquation, ParabolaAtTheLimitIsRecognisedAndOverItIsNot) {
    const std::string atLimit = WithLongNumber("y=x^2+", "1.", "", kLimit);
    const Conic conic = RecognizeConic(atLimit);
    EXPECT_EQ(CONIC_PARABOLA, conic.kind);
    EXPECT_DOUBLE_EQ(1, conic.cy);
    EXPECT_EQ(CONIC_NONE, RecognizeConic(WithLongNumber("y=x^2+", "1.", "", kLimit + 1)).kind);
}

TEST(LongEquation, DeepMatchesJustUnderTheLimitSucceed) {
    const Conic shifted = RecognizeConic(WithLongNumber("(x+1.", "", ")^2+(y-2)^2=4", kLimit));
    EXPECT_EQ(CONIC_CIRCLE, shifted.kind);
    EXPECT_DOUBLE_EQ(-1, shifted.cx);
    EXPECT_DOUBLE_EQ(2, shifted.cy);
    const Conic scaled = RecognizeConic(WithLongNumber("x=-1.", "", "(y-1)^2+2", kLimit));
    EXPECT_EQ(CONIC_PARABOLA, scaled.kind);
    EXPECT_DOUBLE_EQ(-1, scaled.rb);
    EXPECT_DOUBLE_EQ(2, scaled.cx);
}

// Spaces do not count: the limit applies to the text once they are removed.
TEST(LongEquation, SpacesDoNotCountTowardsTheLimit) {
    const std::string spaces(5000, ' ');
    const std::string equation = WithLongNumber("x^2 + y^2 =" + spaces, "4.", "", kLimit + spaces.size());
    EXPECT_EQ(CONIC_CIRCLE, RecognizeConic(equation).kind);

    std::vector<Conic> conics;
    AddEquation(conics, spaces + "X^2 +" + spaces + WithLongNumber("Y^2 = ", "4.", "", kLimit - 4) + spaces);
    ASSERT_EQ(1u, conics.size());
    EXPECT_EQ(CONIC_CIRCLE, conics[0].kind);
    EXPECT_DOUBLE_EQ(2, conics[0].ra);
}

// The form with each "#" replaced by a run of ones, the runs together making it size bytes.
std::string WithRuns(const std::string& form, size_t size) {
    const size_t slots = static_cast<size_t>(std::count(form.begin(), form.end(), '#'));
    size_t left = size - (form.size() - slots);
    std::string text;
    size_t slot = 0;
    for (const char c : form) {
        if (c != '#') {
            text += c;
            continue;
        }
        const size_t run = ++slot == slots ? left : left / (slots - slot + 1);
        text.append(run, '1');
        left -= run;
    }
    return text;
}

// Inputs of exactly the given size that make the patterns backtrack over long runs of
// digits, or recurse deeply, and in the end do not match. The near misses hold several long
// numbers and fail only at their end, so a matcher that retried every way of cutting every
// number would take hours.
struct HardInput {
    const char* name;
    std::string (*make)(size_t size);
};

const HardInput kHardInputs[] = {
    {"OpenShift", [](size_t n) { return PadTo("(x+", '1', n); }},
    {"OpenShiftWithPoint", [](size_t n) { return PadTo("(x+1.", '1', n); }},
    {"OpenShiftOnY", [](size_t n) { return PadTo("(y-", '1', n); }},
    {"UnclosedDenominator", [](size_t n) { return PadTo("(x+1)^2/", '1', n); }},
    {"ParabolaCoefficient", [](size_t n) { return PadTo("y=", '1', n); }},
    {"ParabolaCoefficientWithSign", [](size_t n) { return PadTo("y=-", '1', n); }},
    {"SidewaysShift", [](size_t n) { return PadTo("x=(y+", '1', n); }},
    {"SidewaysConstant", [](size_t n) { return PadTo("x+", '1', n - 2) + "=y"; }},
    {"TrailingConstantWithoutEnd", [](size_t n) { return PadTo("x=(y-1)^2+", '1', n - 1) + "."; }},
    {"Points", [](size_t n) { return std::string(n, '.'); }},
    {"Digits", [](size_t n) { return std::string(n, '1'); }},
    {"EqualSigns", [](size_t n) { return std::string(n, '='); }},
    {"DigitsOnTheRight", [](size_t n) { return PadTo("x^2+y^2=", '1', n - 1) + "x"; }},
    {"AlmostACircle", [](size_t n) { return PadTo("(x+", '1', n - 11) + ")^2+(y+1)^3"; }},
    {"NearMissCircle", [](size_t n) { return WithRuns("(x+#)^2+(y+#.)^2", n); }},
    {"NearMissEllipseOfSquares", [](size_t n) { return WithRuns("(x+#)^2/#^2+(y+#)^2/#.^2", n); }},
    {"NearMissEllipse", [](size_t n) { return WithRuns("(x+#)^2/#+(y+#)^2/#.", n); }},
    {"NearMissHyperbolaOfSquares", [](size_t n) { return WithRuns("(x-#)^2/#^2-(y-#)^2/#^3", n); }},
    {"NearMissHyperbola", [](size_t n) { return WithRuns("(x-#)^2/#-(y-#)^2/#.", n); }},
    {"NearMissUpwardHyperbolaOfSquares", [](size_t n) { return WithRuns("(y+#)^2/#^2-(x+#)^2/#.^2", n); }},
    {"NearMissUpwardHyperbola", [](size_t n) { return WithRuns("(y+#)^2/#-(x+#)^2/#.", n); }},
    {"NearMissParabola", [](size_t n) { return WithRuns("y-#=#(x+#.)^2", n); }},
    {"NearMissSidewaysParabola", [](size_t n) { return WithRuns("x=#(y+#)^2+#.", n); }},
};

class HardInputTest : public testing::TestWithParam<HardInput> {};

TEST_P(HardInputTest, IsNotRecognisedJustUnderTheLimit) {
    for (const size_t size : {kLimit - 1, kLimit / 2}) {
        const std::string equation = GetParam().make(size);
        SCOPED_TRACE(equation.size());
        ASSERT_EQ(size, equation.size());
        EXPECT_EQ(CONIC_NONE, RecognizeConic(equation).kind);
        std::vector<Conic> conics;
        AddEquation(conics, equation);
        AddConic(conics, equation);
        EXPECT_TRUE(conics.empty());
    }
}

TEST_P(HardInputTest, IsNotRecognisedFarOverTheLimit) {
    const std::string equation = GetParam().make(4'000'000);
    EXPECT_EQ(CONIC_NONE, RecognizeConic(equation).kind);
    std::vector<Conic> conics;
    AddEquation(conics, equation);
    AddConic(conics, equation);
    EXPECT_TRUE(conics.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, HardInputTest, testing::ValuesIn(kHardInputs),
                         [](const testing::TestParamInfo<HardInput>& info) { return std::string(info.param.name); });

// A long equation that passes every routing test still only reaches the recogniser, which
// turns it down.
TEST(LongEquation, RoutedButNeverRecognisedFarOverTheLimit) {
    const std::string equation = "x^2+y^2=" + std::string(4'000'000, '4');
    std::vector<Conic> conics;
    AddEquation(conics, equation);
    EXPECT_TRUE(conics.empty());
}

}  // namespace
}  // namespace kurvano
