/*
 * Tests the Scanner the evaluator reads with. Construction and the consuming calls skip any byte
 * from 1 to 32 and both comment forms, so GetPos points at the next token. Char, Word, PassWord,
 * IsId and ReadId read single characters and names, and ReadDouble and MantissaLength handle
 * numbers. A failed read leaves the position unchanged.
 */
#include "expr/scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace kurvano {
namespace {

std::string RestOf(const Scanner& scanner) { return scanner.GetPos(); }

TEST(ScannerSpaces, SkipsWhiteSpaceAndBothCommentFormsAtTheStart) {
    struct Case {
        const char* text;
        const char* rest;
    };
    // A block comment left open swallows the rest of the text, and a slash that is not followed by
    // "/" or "*" is kept, because it is the division operator.
    const Case cases[] = {
        {"x", "x"},
        {" \t\r\n\v\fx", "x"},
        {"\x01\x1f x", "x"},                 // every byte from 1 to 32 is white space
        {"\x7f x", "\x7f x"},                // DEL is not
        {"\xc2\xa0x", "\xc2\xa0x"},          // nor a UTF-8 no-break space
        {"// note\nx", "x"},
        {"// note", ""},
        {"/* note */x", "x"},
        {"/* a */ /* b */ // c\n  x", "x"},
        {"/* never closed x", ""},
        {"/*/ x */y", "y"},                  // "/*/" does not close the comment it opens
        {"/x", "/x"},                        // a lone slash is an operator
        {"/ /x", "/ /x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RestOf(Scanner(c.text)), c.rest);
    }
}

TEST(ScannerChar, ConsumesOnlyTheNextCharacterAndTheSpaceAfterIt) {
    Scanner scanner("( /* c */ x");
    // A Char that does not match consumes nothing, not even the comment after it; a match also
    // skips the space and the comment that follow.
    EXPECT_FALSE(scanner.Char(')'));
    EXPECT_EQ(RestOf(scanner), "( /* c */ x");
    EXPECT_TRUE(scanner.Char('('));
    EXPECT_EQ(RestOf(scanner), "x");
}

// The closing parenthesis of a factor: its absence, which the evaluator reports as "missing ')'"
// (see evaluator_test), leaves the cursor where it was.
TEST(ScannerChar, TakesTheClosingParenthesisOnlyWhenNext) {
    Scanner scanner("x)");
    EXPECT_FALSE(scanner.Char(')'));
    EXPECT_EQ(RestOf(scanner), "x)");
    Scanner closing(") + 1");
    EXPECT_TRUE(closing.Char(')'));
    EXPECT_EQ(RestOf(closing), "+ 1");
}

TEST(ScannerWord, IsTheRunOfLettersDigitsAndUnderscore) {
    struct Case {
        const char* text;
        const char* word;
    };
    // Word takes only ASCII letters, digits and underscore, so "$" ends it and a non-ASCII letter
    // gives an empty word.
    const Case cases[] = {
        {"sin(x)", "sin"}, {"sin x", "sin"}, {"sinx", "sinx"}, {"sin_", "sin_"},
        {"sin$", "sin"},   {"log2(8)", "log2"}, {"x!", "x"},   {"(x)", ""},
        {"é", ""},        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Scanner(c.text).Word(), c.word);
    }
}

TEST(ScannerWord, PassWordSkipsTheSpaceAfterIt) {
    Scanner scanner("pi // half a turn\n + 1");
    // PassWord moves past the given word, then past the line comment, up to the next token.
    scanner.PassWord(scanner.Word());
    EXPECT_EQ(RestOf(scanner), "+ 1");
}

TEST(ScannerId, ReadsLettersDigitsUnderscoreAndDollar) {
    struct Case {
        const char* text;
        bool isId;
        const char* id;
        const char* rest;
    };
    // Unlike Word, an identifier may contain "$" and may begin with it or with "_", but not with a
    // digit; case is kept, so IsId accepts Sin although FindBuiltin does not.
    const Case cases[] = {
        {"f(x)", true, "f", "(x)"},
        {"f (x)", true, "f", "(x)"},
        {"$a1_b2 c", true, "$a1_b2", "c"},
        {"_x", true, "_x", ""},
        {"Sin", true, "Sin", ""},
        {"2x", false, "", "2x"},
        {"(x", false, "", "(x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scanner scanner(c.text);
        // ASSERT ends a row whose IsId answer is wrong, so ReadId never runs on text that is not
        // an identifier; a false IsId moves nothing.
        ASSERT_EQ(scanner.IsId(), c.isId);
        if (c.isId) {
            EXPECT_EQ(scanner.ReadId(), c.id);
        }
        EXPECT_EQ(RestOf(scanner), c.rest);
    }
}

TEST(ScannerNumber, ReadsSignDigitsFractionAndExponent) {
    struct Case {
        const char* text;
        double value;
        const char* rest;
    };
    // ReadDouble takes an optional sign, digits with at most one point, and an exponent only when
    // it follows at once; underflow reads as zero without error, while the largest double is still
    // read exactly.
    const Case cases[] = {
        {"42", 42.0, ""},
        {"2.5*x", 2.5, "*x"},
        {".5", 0.5, ""},
        {"5.", 5.0, ""},
        {"+5", 5.0, ""},
        {"-2.5", -2.5, ""},
        {"2e3", 2000.0, ""},
        {"2E+3", 2000.0, ""},
        {"25e-1 ", 2.5, ""},
        {"007", 7.0, ""},
        {"0.1", 0.1, ""},
        {"2 e3", 2.0, "e3"},                            // the exponent must follow at once
        {"3!", 3.0, "!"},
        {"1.5.5", 1.5, ".5"},
        {"1e-400", 0.0, ""},                            // too small reads as zero
        {"100000e-330", 0.0, ""},
        {"4.9e-324", std::numeric_limits<double>::denorm_min(), ""},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scanner scanner(c.text);
        const ScannedNumber number = scanner.ReadDouble();
        EXPECT_EQ(number.error, nullptr);
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(RestOf(scanner), c.rest);
    }
}

TEST(ScannerNumber, MantissaLengthIsTheRunOfDigitsAndPointsAfterASign) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    // The length counts a leading sign and every digit and point up to the first other character,
    // so 1.5.5 counts 5 although only 1.5 is read; a sign not followed by a digit or point counts
    // nothing.
    const Case cases[] = {
        {"123.45e6", 6}, {"-0.5)", 3}, {"+.5", 2}, {"1.5.5", 5}, {"2 3", 1}, {"x", 0}, {"--1", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Scanner scanner(c.text);
        EXPECT_EQ(scanner.MantissaLength(), c.length);
        EXPECT_EQ(RestOf(scanner), c.text);  // nothing moves
    }
}

TEST(ScannerNumber, FailsWithTheMessagesOfTheTwoNumberErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Both errors leave the position at the start, so a caller can try another reading; overflow
    // is reported even when only mantissa and exponent together exceed the range, as in 0.001e312.
    const Case cases[] = {
        {"", "missing number"},
        {"x", "missing number"},
        {"+x", "missing number"},
        {"+", "missing number"},
        {".", "missing number"},
        {".e5", "missing number"},
        {"- 5", "missing number"},
        {"2e", "missing number"},
        {"2e+", "missing number"},
        {"2exp(x)", "missing number"},
        {"1e400", "invalid number"},
        {"-1e400", "invalid number"},
        {"1.8e308", "invalid number"},
        {"0.001e312", "invalid number"},  // 1e309
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Scanner scanner(c.text);
        const ScannedNumber number = scanner.ReadDouble();
        EXPECT_STREQ(number.error, c.message);
        EXPECT_EQ(RestOf(scanner), c.text);  // nothing moved
    }
}

}  // namespace
}  // namespace kurvano
