/*
 * Checks the table of built-in functions through the evaluator and through FindBuiltin. Every
 * name, aliases included, is evaluated at one argument and compared with its known value, and a
 * few exact identities follow. Domain errors must give kNoValue without any parse error. The
 * lookup must match only whole lower-case names.
 */
#include "expr/builtins.h"

#include <gtest/gtest.h>

#include "expr/evaluator.h"
#include "expr_test_support.h"

namespace kurvano {
namespace {

using testing::kNoValue;

// Arguments chosen so that no two functions of the table share a value there.
TEST(BuiltinFunctions, EachNameComputesItsFunction) {
    struct Case {
        const char* text;
        double value;
    };
    // log and ln both give the natural logarithm, and lg gives the base-10 one; each arc- name
    // gives exactly the value of its short form.
    const Case cases[] = {
        {"abs(-2.5)", 2.5},
        {"sqrt(2)", 1.4142135623730951},
        {"exp(1)", 2.718281828459045},
        {"exp2(0.5)", 1.4142135623730951},
        {"ln(2)", 0.6931471805599453},
        {"log(2)", 0.6931471805599453},
        {"lg(2)", 0.3010299956639812},
        {"log2(3)", 1.584962500721156},
        {"sin(1)", 0.8414709848078965},
        {"cos(1)", 0.5403023058681398},
        {"tan(1)", 1.5574077246549023},
        {"sec(1)", 1.8508157176809255},
        {"csc(1)", 1.1883951057781212},
        {"asin(0.5)", 0.5235987755982989},
        {"arcsin(0.5)", 0.5235987755982989},
        {"acos(0.5)", 1.0471975511965979},
        {"arccos(0.5)", 1.0471975511965979},
        {"atan(0.5)", 0.4636476090008061},
        {"arctan(0.5)", 0.4636476090008061},
        {"sinh(1)", 1.1752011936438014},
        {"cosh(1)", 1.5430806348152437},
        {"tanh(1)", 0.7615941559557649},
        {"asinh(1)", 0.881373587019543},
        {"arcsinh(1)", 0.881373587019543},
        {"acosh(2)", 1.3169578969248166},
        {"arccosh(2)", 1.3169578969248166},
        {"atanh(0.5)", 0.5493061443340549},
        {"arctanh(0.5)", 0.5493061443340549},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Evaluate(c.text, 0.0, nullptr), c.value);
    }
}

TEST(BuiltinFunctions, SpecialValuesTheDocumentationNames) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"log(e)", 1.0}, {"ln(e)", 1.0}, {"lg(100)", 2.0}, {"log2(8)", 3.0},
        {"exp2(3)", 8.0}, {"sec(0)", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Evaluate(c.text, 0.0, nullptr), c.value);
    }
}

TEST(BuiltinFunctions, DomainErrorsGiveNoValueWithoutAnError) {
    // An argument outside the domain, or exp(1000), whose result overflows a double, is not a
    // syntax error: ErrorOf reports "", yet Evaluate still returns kNoValue.
    const char* texts[] = {"csc(0)", "sqrt(-1)", "arcsin(2)", "ln(0)", "log(-1)", "acosh(0)",
                           "atanh(1)", "exp(1000)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(testing::ErrorOf(text), "");
        EXPECT_EQ(Evaluate(text, 0.0, nullptr), kNoValue);
    }
}

TEST(BuiltinLookup, KnowsOnlyTheLowerCaseNames) {
    // Names match whole and by case: words with extra letters or digits (sinx, sin2, arcsinhx),
    // the constants e and pi, the variable x, the empty word and log10 are all absent from the
    // table.
    const char* words[] = {"SIN", "Sin", "sinx", "sin2", "x", "e", "pi", "arc", "arcsinhx", "", "log10"};
    for (const char* word : words) {
        SCOPED_TRACE(word);
        EXPECT_EQ(FindBuiltin(word), nullptr);
    }
    // ASSERT rather than EXPECT, so the dereference on the next line never runs on a null result.
    ASSERT_NE(FindBuiltin("arctanh"), nullptr);
    EXPECT_EQ(FindBuiltin("arctanh")->name, "arctanh");
}

}  // namespace
}  // namespace kurvano
