#pragma once
// One expected conic per table row, the check of every field of a recognised one, and the
// parameterised test that recognises each row.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "conic/conic.h"

namespace kurvano {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ExpectedConic {
    const char* equation;
    ConicKind kind;
    int orientation;
    double cx;
    double cy;
    double ra;
    double rb;
};

inline std::ostream& operator<<(std::ostream& out, const ExpectedConic& c) { return out << '"' << c.equation << '"'; }

inline void ExpectSameNumber(const char* field, double expected, double actual) {
    SCOPED_TRACE(field);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_DOUBLE_EQ(expected, actual);
}

// Every field but the text, which callers check against what they passed.
inline void ExpectConicShape(const ExpectedConic& expected, const Conic& actual) {
    EXPECT_EQ(expected.kind, actual.kind);
    EXPECT_EQ(expected.orientation, actual.orientation);
    ExpectSameNumber("cx", expected.cx, actual.cx);
    ExpectSameNumber("cy", expected.cy, actual.cy);
    ExpectSameNumber("ra", expected.ra, actual.ra);
    ExpectSameNumber("rb", expected.rb, actual.rb);
}

// RecognizeConic of a row's equation gives the row, text included. Each file instantiates it
// with its own table.
class RecognisedForm : public testing::TestWithParam<ExpectedConic> {};

}  // namespace kurvano
