/*
 * Tests SubstituteArguments, which returns a function body with every whole parameter name
 * replaced by its argument value in parentheses, and SubstituteArgumentsWithin, which also takes a
 * work limit and returns a SubstitutedBody holding the text and the work it counted. SIZE_MAX
 * serves as a limit that is never reached. The tests check which names count as matches, that the
 * counted work depends only on the body and the parameter names, that long names cost by their
 * length, and that reading stops soon after the limit is passed.
 */
#include "expr/substitution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "expr/evaluation_limits.h"

namespace kurvano {
namespace {

// The cases show that digits and a following letter of an exponent such as 2e3 are no name, that
// "$" belongs to an identifier, that inserted text is not read again, that the first of two equal
// parameters wins, and that names inside comments are still replaced. Values print in their
// shortest exact form: 1.0/3 gives 0.3333333333333333 and -0.0 gives -0.
TEST(FunctionSubstitution, PutsValuesForWholeParameterNamesInOnePass) {
    // params and args pair up by index: in "b-a" the b takes the second value, -2.5.
    struct Case {
        const char* body;
        std::vector<std::string> params;
        std::vector<double> args;
        const char* result;
    };
    const Case cases[] = {
        {"sqrt(t)", {"t"}, {2}, "sqrt((2))"},
        {"t+tt+t2+_t+$t+t_", {"t"}, {1}, "(1)+tt+t2+_t+$t+t_"},
        {"$t*t", {"$t"}, {1}, "(1)*t"},
        {"2e3+e", {"e"}, {1}, "2e3+(1)"},
        {"1.5E-3*e+.5e2", {"e"}, {1}, "1.5E-3*(1)+.5e2"},
        {"x1+x", {"x"}, {3}, "x1+(3)"},
        {"a*e", {"a", "e"}, {1e100, 2}, "(1e+100)*(2)"},
        {"b-a", {"a", "b"}, {0.1, -2.5}, "(-2.5)-(0.1)"},
        {"t", {"t"}, {-0.0}, "(-0)"},
        {"t", {"t"}, {1.0 / 3}, "(0.3333333333333333)"},
        {"t", {"t", "t"}, {1, 2}, "(1)"},
        {"t/* t */", {"t"}, {1}, "(1)/* (1) */"},
        {"\xc3\xa9+t", {"t"}, {1}, "\xc3\xa9+(1)"},
        {"x", {"2"}, {1}, "x"},
        {"2", {"2"}, {1}, "2"},
        {"", {"t"}, {1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(SubstituteArguments(c.body, c.params, c.args), c.result);
    }
}

// What reading a body costs depends on the body and the parameter names, never on the values,
// however long their texts: the shortest ("0") against the longest a double takes.
TEST(FunctionSubstitution, WorkDoesNotDependOnTheArguments) {
    struct Case {
        const char* body;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"t", {"t"}},
        {"a*b+sin(a)/b // a and b", {"a", "b"}},
        {"3.9*t*(1-t)", {"t"}},
        {"q+r+s+q", {"p", "q", "r", "s"}},
        {"2e3+e", {"e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // One value per parameter, so every name in params has an argument.
        const std::vector<double> shortest(c.params.size(), 0.0);
        const std::vector<double> longest(c.params.size(), -2.2250738585072014e-308);
        const SubstitutedBody a = SubstituteArgumentsWithin(c.body, c.params, shortest, SIZE_MAX);
        const SubstitutedBody b = SubstituteArgumentsWithin(c.body, c.params, longest, SIZE_MAX);
        EXPECT_LT(a.text.size(), b.text.size());
        EXPECT_EQ(a.work, b.work);
        // Work is greater than the body's byte count, so each byte read costs something.
        EXPECT_GT(a.work, std::string(c.body).size());
    }
}

// A name costs by its length: replaced, it is read once; held against a parameter name of its
// length, both may be compared to their ends.
TEST(FunctionSubstitution, LongNamesCostByTheirLength) {
    for (const std::size_t length : {1000, 10000}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'p');
        // other equals name up to its last byte, so comparing the two must run through all of it
        // before it fails.
        const std::string other = std::string(length - 1, 'p') + "q";
        const std::size_t replaced = SubstituteArgumentsWithin(name, {name}, {1.0}, SIZE_MAX).work;
        const std::size_t shortReplaced = SubstituteArgumentsWithin("p", {"p"}, {1.0}, SIZE_MAX).work;
        EXPECT_GE(replaced - shortReplaced, length * kNameByteWork);
        const std::size_t compared = SubstituteArgumentsWithin(name, {other, name}, {1.0, 2.0}, SIZE_MAX).work;
        const std::size_t shortCompared = SubstituteArgumentsWithin("p", {"q", "p"}, {1.0, 2.0}, SIZE_MAX).work;
        // With other listed first, each name is first compared in full against it and only then
        // replaced, so this call costs more than the replacement alone.
        EXPECT_GE(compared - shortCompared, replaced - shortReplaced + length / kComparedBytesPerUnit);
    }
}

TEST(FunctionSubstitution, StopsOnceTheWorkPassesTheLimit) {
    std::string body = "t";
    // A body of 1001 t's joined by "+".
    for (int i = 0; i < 1000; ++i) body += "+t";
    const std::vector<std::string> params = {"t"};
    const SubstitutedBody whole = SubstituteArgumentsWithin(body, params, {1.0}, SIZE_MAX);
    // A limit of a tenth of the full work: the result must stop soon after passing it, with work
    // under a fifth and text cut short.
    const SubstitutedBody part = SubstituteArgumentsWithin(body, params, {1.0}, whole.work / 10);
    EXPECT_EQ(whole.text, SubstituteArguments(body, params, {1.0}));
    EXPECT_GT(part.work, whole.work / 10);
    EXPECT_LT(part.work, whole.work / 5);
    EXPECT_LT(part.text.size(), whole.text.size() / 5);

    // A body longer than the work left cannot be paid for: not even its first name is read.
    const std::string name(100000, 'p');
    // A 100000-byte name against a limit of 50000: the reported work still passes the limit.
    const SubstitutedBody unread = SubstituteArgumentsWithin(name, {name}, {1.0}, 50000);
    EXPECT_GT(unread.work, 50000u);
    EXPECT_EQ(unread.text, "");
}

}  // namespace
}  // namespace kurvano
