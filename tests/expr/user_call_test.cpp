#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "expr/evaluation_limits.h"
#include "expr/evaluator.h"
#include "expr/user_function.h"
#include "expr_test_support.h"

namespace kurvano {
namespace {

using testing::ErrorOf;
using testing::kNoValue;
using testing::MakeMap;

struct CallCase {
    std::initializer_list<const char*> definitions;
    const char* text;
    double x;
    double value;  // kNoValue for none
};

void ExpectCalls(std::initializer_list<CallCase> cases) {
    for (const CallCase& c : cases) {
        const FunctionMap map = MakeMap(c.definitions);
        SCOPED_TRACE(std::string(*c.definitions.begin()) + " | " + c.text + " at x = " + std::to_string(c.x));
        const double value = Evaluate(c.text, c.x, &map);
        if (c.value == kNoValue) {
            EXPECT_EQ(value, kNoValue);
        } else {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(UserCall, CallsByNameWithTheArgumentsInOrder) {
    ExpectCalls({
        {{"f(t):=abs(t-2)"}, "f(x)", -1, 3},
        {{"f(t):=abs(t-2)"}, "f (x)", -1, 3},
        {{"f(t):=abs(t-2)"}, "f /* c */ (x)", -1, 3},
        {{"f(t):=abs(t-2)"}, "2*f(x)^2", 0, 8},
        {{"g(a, b):=a-b"}, "g(5, 2)", 0, 3},
        {{"g(a,b):=a/b"}, "g(1+2*3, x)", 2, 3.5},
        {{"f(t):=t*2", "g(a,b):=a-b"}, "g(f(x), 1)", 3, 5},
        {{"f(t):=t+1", "g(t):=f(f(t))"}, "g(x)", 1, 3},
        {{"f(t):=t+x"}, "f(1)", 5, 6},   // an x that is no parameter is the plotted x
        {{"g():=2"}, "g( )", 0, kNoValue},
        {{"f(t):=1", "F(t):=2"}, "f(0)+10*F(0)", 0, 21},
        {{"f(2):=2+1"}, "f(5)", 0, 3},  // a parameter that is no identifier never matches
        {{"f(t,t):=t"}, "f(1,2)", 0, 1},  // the first parameter of a name wins
        {{"f(t):=t /* t is the slope */ *2"}, "f(3)", 0, 6},
    });
}

TEST(UserCall, UserFunctionsWinOnlyWhenParenthesisFollows) {
    ExpectCalls({
        {{"sin(t):=t+1"}, "sin(x)", 1, 2},
        {{"sin(t):=t+1"}, "sin x", 1, 0.8414709848078965},
        {{"x(t):=t*10"}, "x(3)", 7, 30},
        {{"x(t):=t*10"}, "x", 7, 7},
        {{"f(t):=t"}, "f", 7, kNoValue},
        {{"f(t):=t"}, "h(x)", 7, kNoValue},
        {{"f(t):=t"}, "F(x)", 7, kNoValue},
        {{"pi(t):=t"}, "pi", 0, 3.141592653589793},
    });
}

// Argument collection: the text may end right after "(" or ","; an empty argument never passes.
TEST(UserCall, ArgumentListsThatEndTheText) {
    ExpectCalls({
        {{"g():=2"}, "g(", 0, 2},
        {{"g():=2"}, "g()", 0, kNoValue},
        {{"f(t):=t"}, "f(2,", 0, 2},
        {{"f(t):=t"}, "f(2,)", 0, kNoValue},
        {{"f(t):=t"}, "f(2", 0, kNoValue},
        {{"f(t):=t"}, "f(", 0, kNoValue},      // no arguments for one parameter
        {{"f(t):=t"}, "f(2, /* c */", 0, 2},
    });
}

TEST(UserCall, EachFailureCarriesItsMessage) {
    struct Case {
        const char* definition;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"g():=2", "g()", "invalid parameter"},
        {"f(t):=t", "f(2,)", "invalid parameter"},
        {"f(t):=t", "f(,2)", "invalid parameter"},
        {"f(t):=t", "f(y)", "invalid parameter"},
        {"f(t):=t", "f(sin)", "invalid parameter"},
        {"f(t):=t", "f(2", "expected ',' or ')'"},
        {"f(t):=t", "f(2 3)", "expected ',' or ')'"},
        {"f(t):=t", "f(x y)", "expected ',' or ')'"},
        {"f(t):=t", "f(2+)", "expected ',' or ')'"},   // the fall-back reads "2", then "+" is left
        {"f(t):=t", "f(x!)", "expected ',' or ')'"},
        {"f(t):=t", "f(1,2)", "function parameter count mismatch"},
        {"f(t):=t", "f(", "function parameter count mismatch"},
        {"g():=2", "g(1)", "function parameter count mismatch"},
        {"f(t):=sqrt(t", "f(1)", "missing ')'"},
        {"f(t):=t", "f(3)!", "unexpected text after the expression"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " | " + c.text);
        const FunctionMap map = MakeMap({c.definition});
        EXPECT_EQ(ErrorOf(c.text, &map), c.message);
        EXPECT_EQ(Evaluate(c.text, 1.0, &map), kNoValue);
    }
}

// Parameters used to be replaced as letters anywhere in the body, also inside longer names and
// inside argument text already put in. Now only whole identifiers are, by the value in parentheses.
TEST(UserCallSubstitution, ReplacesWholeIdentifiersByTheParenthesisedValue) {
    ExpectCalls({
        {{"f(t):=sqrt(t)"}, "f(2)", 0, 1.4142135623730951},   // was sqr2(2)
        {{"f(x):=exp(x)"}, "f(1)", 0, 2.718281828459045},     // was e1p(1)
        {{"f(t):=tan(t)"}, "f(x)", 0.5, 0.5463024898437905},  // was the argument and unread text
        {{"f(t):=t!"}, "f(3)", 0, 6},
        {{"f(t):=t!"}, "f(-3)", 0, kNoValue},                 // (-3)!, not -3! = -6
        {{"f(t):=t^2"}, "f(-3)", 0, 9},
        {{"f(t):=2^t"}, "f(-1)", 0, 0.5},
        {{"f(a,e):=a*e"}, "f(2,3)", 0, 6},
        {{"f(a,e):=a*e"}, "f(1e100,2)", 0, 2e100},             // the e of the inserted 1e+100 stays
        {{"f(e):=2e3+e"}, "f(1)", 0, 2001},                   // the e of 2e3 is no name
        {{"f(e):=1.5E-3*e"}, "f(1000)", 0, 1.5},
        {{"f(t):=t2"}, "f(1)", 0, kNoValue},                   // t2 is another name
        {{"f(x):=x1"}, "f(1)", 0, kNoValue},
        {{"f(t):=(t)"}, "f(4)", 0, 4},
        {{"f(a,b):=a-b"}, "f(b, 1)", 7, kNoValue},             // b is no constant of the caller
        {{"f(a,b):=b-a"}, "f(x, pi)", 1, 2.141592653589793},
    });
}

// Arguments used to pass with 15 significant digits; now they pass exactly.
TEST(UserCallSubstitution, ArgumentsPassExactly) {
    ExpectCalls({
        {{"f(t):=3*t"}, "f(1/3)", 0, 1.0},
        {{"f(t):=t-0.3"}, "f(0.1+0.2)", 0, 5.551115123125783e-17},
    });
    const FunctionMap map = MakeMap({"f(t):=t"});
    const double values[] = {0.1 + 0.2, 1.0 / 3, std::nextafter(1.0, 2.0), 5e-324, 1e-310,
                             1.7976931348623157e199, -123456789.123456789, -0.0};
    for (const double x : values) {
        SCOPED_TRACE(x);
        const double value = Evaluate("f(x)", x, &map);
        EXPECT_EQ(value, x);
        EXPECT_EQ(std::signbit(value), std::signbit(x));
    }
}

TEST(UserCallSubstitution, NonFiniteArgumentsMakeTheCallFail) {
    ExpectCalls({
        {{"f(t):=t"}, "f(1/0)", 0, kNoValue},
        {{"f(t):=1"}, "f(1/0)", 0, kNoValue},
        {{"f(t):=1"}, "f(0/0)", 0, kNoValue},
        {{"f(t):=1"}, "f(-1/0)", 0, kNoValue},
        {{"f(t):=1"}, "f(x)", std::numeric_limits<double>::infinity(), kNoValue},
        {{"f(t):=1"}, "f(1e300*1e300)", 0, kNoValue},
    });
}

// The body is read to its end like the whole text: text after its expression is an error.
TEST(UserCallBody, IsReadToItsEnd) {
    ExpectCalls({
        {{"f(t):=t t"}, "f(1)", 0, kNoValue},
        {{"f(t):=2t"}, "f(1)", 0, kNoValue},
        {{"f(t):=tan t)"}, "f(1)", 0, kNoValue},
        {{"f(t):=t!!"}, "f(3)", 0, kNoValue},
        {{"f(t):=t // the identity"}, "f(3)", 0, 3},
        {{"f(t):=t"}, "f(3)!", 0, kNoValue},
        {{"g():=1+"}, "g()+1", 0, kNoValue},
    });
}

// A call reaching a function that is being evaluated can never end: it fails at once.
TEST(UserCallRunaway, RecursionFailsAtOnce) {
    ExpectCalls({
        {{"f(t):=f(t)"}, "f(x)", 1, kNoValue},
        {{"f(t):=f(t-1)+1"}, "f(x)", 1, kNoValue},
        {{"f(t):=g(t)", "g(t):=h(t)", "h(t):=f(t)"}, "f(x)", 1, kNoValue},
        {{"f(t):=t+1", "g(t):=f(f(f(t)))"}, "g(x)", 1, 4},
        {{"f(t):=t+1"}, "f(f(f(x)))", 1, 4},
    });
    const FunctionMap map = MakeMap({"f(t):=g(f(t))", "g(t):=t"});
    EXPECT_EQ(ErrorOf("f(1)", &map), "recursive function call");   // not swallowed by g's argument
}

FunctionMap MapOf(const std::vector<std::string>& definitions) {
    FunctionMap map;
    for (const std::string& definition : definitions) {
        if (!AddDefinition(map, definition)) ADD_FAILURE() << definition;
    }
    return map;
}

std::vector<std::string> ChainDefinitions(int levels) {
    std::vector<std::string> definitions = {"f1(t):=t+1"};
    for (int k = 2; k <= levels; ++k) {
        definitions.push_back("f" + std::to_string(k) + "(t):=f" + std::to_string(k - 1) + "(t)+1");
    }
    return definitions;
}

// definitions placed behind count others in the map.
std::vector<std::string> BehindOthers(int count, const std::vector<std::string>& definitions) {
    std::vector<std::string> all;
    for (int k = 1; k <= count; ++k) all.push_back("h" + std::to_string(k) + "(t):=t");
    all.insert(all.end(), definitions.begin(), definitions.end());
    return all;
}

// Where a function stands in the map changes neither its value, nor whether the budget
// suffices, nor the refusal of recursion.
TEST(UserCallRunaway, PlaceInTheMapChangesNothing) {
    std::vector<std::string> definitions = ChainDefinitions(300);
    definitions.insert(definitions.end(), {"r(t):=s(t)", "s(t):=r(t)"});
    for (const int before : {0, 600}) {
        SCOPED_TRACE(std::to_string(before) + " definitions before");
        const FunctionMap map = MapOf(BehindOthers(before, definitions));
        EXPECT_EQ(Evaluate("f200(x)", 0.5, &map), 200.5);
        EXPECT_EQ(Evaluate("f300(x)", 0.5, &map), 300.5);
        EXPECT_EQ(Evaluate("f1(f1(f1(x)))", 0.5, &map), 3.5);
        EXPECT_EQ(ErrorOf("r(1)", &map), "recursive function call");
        EXPECT_EQ(ErrorOf("f2(s(1))", &map), "recursive function call");
    }
}

TEST(UserCallRunaway, ChainsOfTwoHundredCallsStillWork) {
    const FunctionMap map = MapOf(ChainDefinitions(200));
    EXPECT_EQ(Evaluate("f200(x)", 0.5, &map), 200.5);
}

TEST(UserCallRunaway, TwoHundredNestedCallsStillWork) {
    const FunctionMap map = MakeMap({"f(t):=t+1"});
    std::string text;
    for (int i = 0; i < 200; ++i) text += "f(";
    text += "x" + std::string(200, ')');
    EXPECT_DOUBLE_EQ(Evaluate(text.c_str(), 1.0 / 3, &map), 1.0 / 3 + 200);
}

// Such a chain is stopped by the work budget before the depth bound.
TEST(UserCallRunaway, ChainsOfAThousandCallsFail) {
    const FunctionMap map = MapOf(ChainDefinitions(1000));
    EXPECT_EQ(Evaluate("f1000(x)", 0.5, &map), kNoValue);
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "f1(";
    text += "x" + std::string(1000, ')');
    EXPECT_EQ(Evaluate(text.c_str(), 0.5, &map), kNoValue);
}

// f1(t):=t+t (or first); fk(t):=f(k-1)(t)+f(k-1)(t): fk(x) makes 2^k calls without any recursion.
std::vector<std::string> FanOutDefinitions(int levels, const std::string& first = "t+t") {
    std::vector<std::string> definitions = {"f1(t):=" + first};
    for (int k = 2; k <= levels; ++k) {
        const std::string below = "f" + std::to_string(k - 1) + "(t)";
        definitions.push_back("f" + std::to_string(k) + "(t):=" + below + "+" + below);
    }
    return definitions;
}

FunctionMap FanOut(int levels) { return MapOf(FanOutDefinitions(levels)); }

TEST(UserCallRunaway, ExponentialFanOutRunsOutOfBudget) {
    const FunctionMap map = FanOut(30);
    EXPECT_EQ(Evaluate("f30(x)", 1.0, &map), kNoValue);
    EXPECT_EQ(ErrorOf("f30(x)", &map), "evaluation too long");
}

TEST(UserCallRunaway, ModestFanOutStaysWithinBudget) {
    const FunctionMap map = FanOut(6);   // 63 calls, with arguments of 17 digits
    EXPECT_DOUBLE_EQ(Evaluate("f6(x)", 1.0 / 3, &map), 64.0 / 3);
}

// The logistic map L(t) = 3.9 t (1 - t), then L2 := L(L(t)) and so on up to L(2^(levels-1)).
std::vector<std::string> LogisticDefinitions(int levels) {
    std::vector<std::string> definitions = {"L1(t):=3.9*t*(1-t)"};
    for (int k = 1; k < levels; ++k) {
        const std::string below = "L" + std::to_string(1 << (k - 1));
        definitions.push_back("L" + std::to_string(1 << k) + "(t):=" + below + "(" + below + "(t))");
    }
    return definitions;
}

double LogisticIterated(double x, int times) {
    for (int i = 0; i < times; ++i) x = 3.9 * x * (1 - x);
    return x;
}

TEST(UserCallRunaway, ACompositionOfHundredsOfShortCallsHasItsValue) {
    const FunctionMap map = MapOf(LogisticDefinitions(8));
    EXPECT_EQ(Evaluate("L128(x)", 0.3, &map), 0.965017681553204);
    EXPECT_EQ(Evaluate("L64(x)", 0.3, &map), 0.10312414591512462);
    for (const double x : {0.1, 1.0 / 3, 0.5, 0.7, 0.9, 0.999}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Evaluate("L128(x)", x, &map), LogisticIterated(x, 128));
    }
}

// The columns of a repaint from x = -10 in steps of 0.01: short and long texts of x, both signs.
std::vector<double> Sweep(int columns) {
    std::vector<double> xs;
    for (int i = 0; i < columns; ++i) xs.push_back(-10 + 0.01 * i);
    return xs;
}

// Whether text has a value at every x of xs or at none.
void ExpectValueAtEveryXOrNone(const std::vector<double>& xs, const std::string& text, const FunctionMap& map) {
    std::size_t values = 0;
    for (const double x : xs) values += Evaluate(text.c_str(), x, &map) != kNoValue;
    EXPECT_TRUE(values == 0 || values == xs.size()) << values << " of " << xs.size();
}

TEST(UserCallRunaway, WhetherTheBudgetSufficesDoesNotDependOnTheDigitsOfX) {
    ExpectValueAtEveryXOrNone(Sweep(1920), "f300(x)", MapOf(ChainDefinitions(300)));
}

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Each kind of costly work, fanned out to 2^20 calls, is stopped by the budget.
TEST(UserCallRunaway, ExpensiveWorkReachesTheBound) {
    const std::string bodies[] = {
        Repeat("119!+", 9) + "119!",             // ten factorials of the largest kind
        Repeat("tan ", 12) + "1e300*t",          // built-ins at their slowest
        Repeat("-", 400) + "t",                  // unary minus
        "t*0." + std::string(700, '7'),          // a long number
        "t /*" + std::string(3000, ' ') + "*/",  // a long comment
        Repeat("x/", 300) + "t",                 // a long body of factors
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 30));
        const FunctionMap map = MapOf(FanOutDefinitions(20, body));
        EXPECT_EQ(ErrorOf("f20(x)", &map), "evaluation too long");
        EXPECT_EQ(Evaluate("f20(x)", 1.0, &map), kNoValue);
    }
}

// g(P):=P called 360 times. A long parameter name costs by its length where it is compared and
// replaced, so the line with a long name reaches the bound, the same line with a short one not.
TEST(UserCallRunaway, LongParameterNamesReachTheBound) {
    const std::string calls = "g(x)" + Repeat("+g(x)", 359);
    const FunctionMap shortName = MakeMap({"g(p):=p"});
    EXPECT_EQ(Evaluate(calls.c_str(), 0.5, &shortName), 180);
    for (const std::size_t length : {10000, 100000}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'p');
        const FunctionMap longName = MapOf({"g(" + name + "):=" + name});
        EXPECT_EQ(ErrorOf(calls.c_str(), &longName), "evaluation too long");
    }
}

// Lines about as costly as the budget allows, some within and some beyond it: each has a value
// at every x of a sweep or at none, however long the text of each x.
TEST(UserCallRunaway, LinesNearTheBoundHaveAValueAtEveryXOrAtNone) {
    struct Case {
        std::vector<std::string> definitions;
        std::string text;
    };
    std::vector<Case> cases;
    for (const int levels : {8, 9}) {
        const std::string outer = "L" + std::to_string(1 << (levels - 1));
        cases.push_back({LogisticDefinitions(levels), outer + "(x)"});
        cases.push_back({LogisticDefinitions(levels), outer + "(x/7)"});
    }
    for (const int length : {200, 350, 400, 450, 500}) {
        cases.push_back({ChainDefinitions(length), "f" + std::to_string(length) + "(x)"});
        cases.push_back({BehindOthers(500, ChainDefinitions(length)), "f" + std::to_string(length) + "(x)"});
    }
    for (const std::size_t length : {1000, 10000, 100000}) {
        const std::string name(length, 'p');
        cases.push_back({{"g(" + name + "):=" + name}, "g(x)" + Repeat("+g(x)", 359)});
    }
    for (const int count : {700, 800, 900, 1000}) {
        cases.push_back({{"g(t):=t" + Repeat("*t", count - 1)}, "g(x)"});
        cases.push_back({{"g(t):=t" + Repeat("-t", count / 2 - 1), "h(t):=g(t)+g(-t)"}, "h(x)"});
    }
    for (const int levels : {8, 9, 10}) {
        cases.push_back({FanOutDefinitions(levels), "f" + std::to_string(levels) + "(x)"});
    }
    const std::vector<double> xs = Sweep(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definitions.back().substr(0, 40) + " | " + c.text);
        ExpectValueAtEveryXOrNone(xs, c.text, MapOf(c.definitions));
    }
}

// The whole text is charged before it is read: a text longer than the budget is refused at once.
TEST(UserCallRunaway, TextsLongerThanTheBudgetAreRefused) {
    const std::string shortEnough = "x" + std::string(kWorkBudget / 2, ' ');
    const std::string tooLong = "x" + std::string(kWorkBudget, ' ');
    EXPECT_EQ(Evaluate(shortEnough.c_str(), 2.0, nullptr), 2.0);
    EXPECT_EQ(Evaluate(tooLong.c_str(), 2.0, nullptr), kNoValue);
    EXPECT_EQ(ErrorOf(tooLong.c_str()), "evaluation too long");
}

// An error within an argument, also within a call or body it reaches, is taken back and the
// argument read again as a simple token, which then decides the message; a bound ends it all.
TEST(UserCallArguments, ErrorsWithinAreTakenBackButBoundsAreNot) {
    struct Case {
        std::initializer_list<const char*> definitions;
        std::string text;
        const char* message;
    };
    const std::string deep = std::string(600, '(') + "x" + std::string(600, ')');
    const Case cases[] = {
        {{"f(t):=t"}, "f(3.5!)", "expected ',' or ')'"},
        {{"f(t):=t"}, "f(1e400)", "invalid parameter"},
        {{"f(t):=t"}, "f(f(1/0))", "invalid parameter"},
        {{"f(t):=t"}, "f(f(2 3))", "invalid parameter"},
        {{"f(t):=t"}, "f(2, f(1, 2))", "invalid parameter"},
        {{"f(t):=t", "g(t):=sqrt(t"}, "f(g(1))", "invalid parameter"},
        {{"f(t):=t", "g(t):=t t"}, "f(1+g(1))", "expected ',' or ')'"},
        {{"f(t):=t", "g(a,b):=a"}, "f(g(1))", "invalid parameter"},
        {{"f(t):=t", "e(t):=sqrt(t"}, "f(e(1))", "expected ',' or ')'"},   // reads the constant e
        {{"f(t):=t"}, "f(" + deep + ")", "expression nested too deeply"},
        {{"f(t):=t", "g(t):=f(2 + g(t))"}, "f(g(x))", "recursive function call"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const FunctionMap map = MakeMap(c.definitions);
        EXPECT_EQ(ErrorOf(c.text.c_str(), &map), c.message);
        EXPECT_EQ(Evaluate(c.text.c_str(), 1.0, &map), kNoValue);
    }
    const FunctionMap fanOut = FanOut(30);
    EXPECT_EQ(ErrorOf("f1(1 + f30(x))", &fanOut), "evaluation too long");
    EXPECT_EQ(Evaluate("f1(1 + f30(x))", 1.0, &fanOut), kNoValue);
}

}  // namespace
}  // namespace kurvano
