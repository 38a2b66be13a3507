#include "expr/substitution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvano {
namespace {

TEST(FunctionSubstitution, PutsValuesForWholeParameterNamesInOnePass) {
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

}  // namespace
}  // namespace kurvano
