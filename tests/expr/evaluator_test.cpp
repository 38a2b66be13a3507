/*
 * Tests the recursive-descent evaluator. Evaluate reads a whole text at a given x and returns
 * kNoValue when the text fails to parse or when the result is not a finite value in range. ErrorOf
 * separates these two cases by reporting the parse message. ParseExpr, ParseTerm, ParsePower and
 * ParseFactor each read one grammar level on an ExprParser, whose scanner position shows how far
 * they got, and ParseToEnd also demands the end of the text.
 */
#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "expr/evaluation_limits.h"
#include "expr_test_support.h"

namespace kurvano {
namespace {

using testing::ErrorOf;
using testing::kNoValue;
using testing::Rest;

struct ValueCase {
    const char* text;
    double x;
    double value;
};

// Runs each case at its own x without a function map; the trace names x as well, because one text
// can appear at several x.
void ExpectValues(const ValueCase* begin, const ValueCase* end) {
    for (const ValueCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->text) + " at x = " + std::to_string(c->x));
        EXPECT_DOUBLE_EQ(Evaluate(c->text, c->x, nullptr), c->value);
    }
}

TEST(EvaluateGrammar, PrecedenceAndAssociativity) {
    // A leading "+" is taken only as the sign of a number (+5, 3-+5), while "-" also negates a
    // name or another minus (--x); "+x" fails in the error table below.
    const ValueCase cases[] = {
        {"2^3^2", 0, 64},      // "^" folds from the left: (2^3)^2, not 2^9
        {"x^2^3", 2, 64},      // (2^2)^3, not 2^8
        {"-2^2", 0, 4},        // unary minus binds tighter than "^"
        {"-x^2", 3, 9},
        {"2^-1", 0, 0.5},
        {"2*-x", 3, -6},
        {"2--x", 3, 5},
        {"--x", 3, 3},
        {"1-2-3", 0, -4},
        {"8/4/2", 0, 1},
        {"1+2*3", 0, 7},
        {"(1+2)*3", 0, 9},
        {"2*3^2", 0, 18},
        {"12/2^2", 0, 3},
        {"2^(1+1)", 0, 4},
        {"+5", 0, 5},
        {"3-+5", 0, -2},
    };
    ExpectValues(std::begin(cases), std::end(cases));
}

TEST(EvaluateGrammar, BuiltinsTakeOneFactor) {
    // A built-in name without parentheses takes a single factor, so its argument stops before "^",
    // "*" or a binary "-": sqrt 4*2 is 2*2 = 4.
    const ValueCase cases[] = {
        {"sin x", 1, 0.8414709848078965},
        {"sin x^2", 1, 0.7080734182735712},   // (sin 1)^2
        {"sin -x", 1, -0.8414709848078965},
        {"sin sin x", 1, 0.7456241416655579},
        {"abs x-2", -1, -1},                   // |x| - 2
        {"sqrt 4*2", 0, 4},
    };
    ExpectValues(std::begin(cases), std::end(cases));
}

TEST(EvaluateGrammar, ConstantsNumbersAndComments) {
    const ValueCase cases[] = {
        {"x", -7.25, -7.25},
        {"pi", 0, 3.141592653589793},
        {"e", 0, 2.718281828459045},
        {".5", 0, 0.5},
        {"2e3", 0, 2000},
        {"  1 +\t2\n", 0, 3},
        {"x // note", 4, 4},
        {"x /* note */ + 1", 4, 5},
        {"6/2/*c*/*3", 0, 9},
        {"/* lead */ x", 4, 4},
    };
    ExpectValues(std::begin(cases), std::end(cases));
}

TEST(EvaluateFactorial, FollowsParenthesesAndNumbersOnly) {
    // "!" applies only to a number or a closed group right before it and binds tighter than "^":
    // 2^3! is 2^6 = 64, and -3! is -(3!). 119! is the largest value accepted.
    const ValueCase cases[] = {
        {"5!", 0, 120},
        {"0!", 0, 1},
        {"(3)!", 0, 6},
        {"( 3 ) !", 0, 6},
        {"2^3!", 0, 64},
        {"3!^2", 0, 36},
        {"-3!", 0, -6},
        {"119!", 0, 5.574585761207603e196},
        {"sin(3)!", 0, -0.27941549819892586},   // sin(3!) = sin 6
        {"(x)!", 4, 24},
        {"(x)!", 0, 1},
    };
    ExpectValues(std::begin(cases), std::end(cases));
}

TEST(EvaluateFactorial, RefusesNegativeFractionalNaNAndLargeValues) {
    struct Case {
        const char* text;
        double x;
    };
    // All of these give "invalid argument": non-integers, negatives, NaN, infinity and anything
    // above 119, whether written as a literal or reached through x.
    const Case cases[] = {
        {"3.5!", 0}, {"(-1)!", 0}, {"120!", 0}, {"(x)!", 2.5}, {"(x)!", -1},
        {"(x)!", 120}, {"(0/0)!", 0}, {"(1/0)!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text, nullptr, c.x), "invalid argument");
        EXPECT_EQ(Evaluate(c.text, c.x, nullptr), kNoValue);
    }
}

TEST(EvaluateErrors, EachFailureCarriesItsMessage) {
    struct Case {
        const char* text;
        const char* message;
    };
    // An unknown word such as sinx, Pi, X or f (with no map) is reported as "missing number",
    // because only a number could stand there; 2e fails the same way, since its exponent has no
    // digits.
    const Case cases[] = {
        {"", "missing number"},
        {"   // only a comment", "missing number"},
        {"1+", "missing number"},
        {"*2", "missing number"},
        {"+x", "missing number"},
        {"sinx", "missing number"},
        {"SIN(x)", "missing number"},
        {"Pi", "missing number"},
        {"X", "missing number"},
        {"pix", "missing number"},
        {"e2", "missing number"},
        {"2e", "missing number"},
        {"2exp(x)", "missing number"},
        {"f(x)", "missing number"},   // no map attached
        {"1e400", "invalid number"},
        {"(x", "missing ')'"},
        {"((x)", "missing ')'"},
        {"3.5!", "invalid argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.message);
        EXPECT_EQ(Evaluate(c.text, 1.0, nullptr), kNoValue);
    }
}

// The window evaluates what is being typed, always with the map of definitions attached.
TEST(EvaluateErrors, HalfTypedTextsFailAlikeWithAndWithoutAMap) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is the same with and without a map, so attaching definitions never changes how
    // unfinished input fails; "2x" reads a complete 2 and reports the x as trailing text.
    const Case cases[] = {
        {"sin(", "missing number"},
        {"2x", "unexpected text after the expression"},
        {"3.5!", "invalid argument"},
        {"1e400", "invalid number"},
        {"sin(x", "missing ')'"},
        {"g(2", "missing number"},   // g is defined by neither
        {"x+", "missing number"},
    };
    const FunctionMap map = testing::MakeMap({"f(t):=t"});
    for (const Case& c : cases) {
        for (const FunctionMap* functions : {static_cast<const FunctionMap*>(nullptr), &map}) {
            SCOPED_TRACE(std::string(c.text) + (functions == nullptr ? " without a map" : " with a map"));
            EXPECT_EQ(ErrorOf(c.text, functions), c.message);
            EXPECT_EQ(Evaluate(c.text, 1.0, functions), kNoValue);
        }
    }
}

TEST(EvaluateErrors, ArithmeticFaultsAreNoErrorsButGiveNoValue) {
    struct Case {
        const char* text;
        double x;
    };
    // Division by zero, a fractional power of a negative number and 10^300, which lies above the
    // accepted range, all parse cleanly, so ErrorOf gives "", but Evaluate still returns kNoValue.
    const Case cases[] = {{"1/0", 0}, {"-1/0", 0}, {"0/0", 0}, {"x^0.5", -1}, {"10^300", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text, nullptr, c.x), "");
        EXPECT_EQ(Evaluate(c.text, c.x, nullptr), kNoValue);
    }
}

// Text after a complete expression made plausible but wrong pictures (2x drew y = 2).
// Evaluate now reads to the end, so all of these give no value.
TEST(EvaluateWholeText, TextAfterTheExpressionGivesNoValue) {
    // Each text is a complete expression followed by something more: a second factor, another "!",
    // a stray ")", or a "$", which is no operator. Only comments may follow, as the last check
    // shows.
    const char* texts[] = {"2x", "sin 2x", "x!", "3!!", "x y", "x)", "1 2", "x$", "sin$x", "(1)(2)",
                           "x // fine\n y"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Evaluate(text, 3.0, nullptr), kNoValue);
    }
    EXPECT_EQ(Evaluate("x /* c */ // d", 3.0, nullptr), 3.0);
}

TEST(EvaluateRange, AcceptsFromMinus1e200UpToBelow1e200) {
    // The interval is half-open: -1e200 passes but 1e200 does not, for x and for a literal alike;
    // infinite or NaN x also gives kNoValue.
    const double below = std::nextafter(1e200, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Evaluate("x", below, nullptr), below);
    EXPECT_EQ(Evaluate("x", -1e200, nullptr), -1e200);
    EXPECT_EQ(Evaluate("-1e200", 0, nullptr), -1e200);
    EXPECT_EQ(Evaluate("x", 1e200, nullptr), kNoValue);
    EXPECT_EQ(Evaluate("1e200", 0, nullptr), kNoValue);
    EXPECT_EQ(Evaluate("x", std::nextafter(-1e200, -inf), nullptr), kNoValue);
    EXPECT_EQ(Evaluate("x", inf, nullptr), kNoValue);
    EXPECT_EQ(Evaluate("x", std::numeric_limits<double>::quiet_NaN(), nullptr), kNoValue);
}

// The grammar operations read their own part and leave the rest, past its white space.
TEST(ParseOperations, StopWhereTheirPartEnds) {
    struct Case {
        double (*parse)(ExprParser&);
        const char* text;
        double value;
        const char* rest;
    };
    // Each operation stops at the first token its level cannot take and leaves the scanner past
    // the white space and comments after it; ParseFactor reads only -2 of "-2^2" and takes one "!"
    // of "3!!".
    const Case cases[] = {
        {ParseExpr, "2x", 2, "x"},
        {ParseExpr, "1+2 ) + 4", 3, ") + 4"},
        {ParseExpr, "x y", 5, "y"},
        {ParseTerm, "2*3+4", 6, "+4"},
        {ParseTerm, "8/2 - 1", 4, "- 1"},
        {ParsePower, "2^3*4", 8, "*4"},
        {ParseFactor, "2^3", 2, "^3"},
        {ParseFactor, "-2^2", -2, "^2"},
        {ParseFactor, "sin 2x", 0.9092974268256817, "x"},
        {ParseFactor, "3!!", 6, "!"},
        {ParseFactor, "x!", 5, "!"},
        {ParseFactor, "(1+2) /* c */ * 3", 3, "* 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExprParser parser(c.text, 5.0, nullptr);
        EXPECT_DOUBLE_EQ(c.parse(parser), c.value);
        EXPECT_EQ(Rest(parser), c.rest);
    }
}

TEST(ParseOperations, ThrowAnErrorThatIsAStdRuntimeError) {
    ExprParser parser("(1", 0.0, nullptr);
    try {
        ParseFactor(parser);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "missing ')'");
    }
}

// An error deep inside is thrown by the operation the caller called, with its message.
TEST(ParseOperations, EveryGrammarOperationThrowsTheError) {
    struct Case {
        double (*parse)(ExprParser&);
        const char* text;
        const char* message;
    };
    // An error raised deep in a nested read reaches the caller unchanged; (2x) reports the missing
    // ")" rather than trailing text, because the group cannot close before the x.
    const Case cases[] = {
        {ParseExpr, "sin(", "missing number"},
        {ParseExpr, "1+(2*(3)", "missing ')'"},
        {ParseExpr, "1-3.5!", "invalid argument"},
        {ParseTerm, "2*1e400", "invalid number"},
        {ParseTerm, "2/(sin(x)", "missing ')'"},
        {ParsePower, "2^-", "missing number"},
        {ParsePower, "2^(-1)!", "invalid argument"},
        {ParseFactor, "-sin -(x", "missing ')'"},
        {ParseFactor, "(1e400)", "invalid number"},
        {ParseToEnd, "sin 2x", "unexpected text after the expression"},
        {ParseToEnd, "(2x)", "missing ')'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExprParser parser(c.text, 1.0, nullptr);
        try {
            c.parse(parser);
            ADD_FAILURE() << "no error";
        } catch (const ParseError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// A caller that catches the error and goes back, as the reading of a call's arguments does,
// finds the parser reading again from the position it restores.
TEST(ParseOperations, ParserReadsOnAfterAnError) {
    ExprParser parser("zz + 1", 1.0, nullptr);
    const char* start = parser.scanner.GetPos();
    // zz is neither a number nor a known name, so ParseFactor throws; afterwards reading resumes
    // from the position set next, with no failure state carried over.
    EXPECT_THROW(ParseFactor(parser), ParseError);
    parser.scanner.SetPos(start + 5);  // "1"
    EXPECT_DOUBLE_EQ(ParseExpr(parser), 1.0);
    EXPECT_TRUE(parser.scanner.IsEof());
}

// Builds levels copies of open, then inner, then levels copies of close; with close empty it gives
// a prefix chain such as ---x.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(EvaluateDepth, AdmitsTwoHundredLevels) {
    // Two hundred levels stay within the bound; the 200 minus signs cancel in pairs, so the result
    // is 3.
    EXPECT_EQ(Evaluate(Nested("(", "x", ")", 200).c_str(), 3.0, nullptr), 3.0);
    EXPECT_EQ(Evaluate(Nested("-", "x", "", 200).c_str(), 3.0, nullptr), 3.0);
    EXPECT_DOUBLE_EQ(Evaluate(Nested("abs(", "x", ")", 200).c_str(), -3.0, nullptr), 3.0);
}

// Without a bound these exhaust the stack; with it they fail like any error.
TEST(EvaluateDepth, DeepNestingFailsInsteadOfExhaustingTheStack) {
    // Each chain fails with the depth message instead of overflowing the stack, one of exactly
    // kMaxDepth levels included; the unclosed, empty parentheses hit the bound before any missing
    // number or missing ")" is reported.
    const std::string texts[] = {
        Nested("(", "x", ")", 10000),
        Nested("(", "x", ")", kMaxDepth),
        Nested("-", "x", "", 10000),
        Nested("sin ", "x", "", 10000),
        Nested("2^(", "x", ")", 10000),
        Nested("(", "", "", 10000),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        EXPECT_EQ(Evaluate(text.c_str(), 3.0, nullptr), kNoValue);
        EXPECT_EQ(ErrorOf(text.c_str()), "expression nested too deeply");
    }
}

TEST(EvaluateDepth, EveryGrammarOperationReportsTheBound) {
    const std::string text = Nested("(", "x", ")", 10000);
    for (double (*parse)(ExprParser&) : {ParseExpr, ParseTerm, ParsePower, ParseFactor}) {
        ExprParser parser(text.c_str(), 1.0, nullptr);
        EXPECT_THROW(parse(parser), ParseError);
    }
}

TEST(EvaluateDepth, TheBoundIsCountedPerOpenLevelNotPerFactorRead) {
    std::string text = "x";
    // Each "+(x)" opens a level and closes it again, so 2*kMaxDepth groups in a row pass and sum
    // to 2*kMaxDepth + 1 at x = 1; only the levels open at the same time count.
    for (int i = 0; i < 2 * kMaxDepth; ++i) text += "+(x)";
    EXPECT_EQ(Evaluate(text.c_str(), 1.0, nullptr), 2 * kMaxDepth + 1);
}

}  // namespace
}  // namespace kurvano
