#include "expr/evaluator.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "expr/builtins.h"
#include "expr/char_class.h"
#include "expr/constants.h"
#include "expr/evaluation_limits.h"
#include "expr/user_call.h"

namespace kurvano {
namespace {

// Every factor read holds one level of depth while it runs.
class DepthLevel {
public:
    explicit DepthLevel(ExprParser& parser) : parser_(parser) { ++parser_.depth; }
    ~DepthLevel() { --parser_.depth; }
    DepthLevel(const DepthLevel&) = delete;
    DepthLevel& operator=(const DepthLevel&) = delete;

private:
    ExprParser& parser_;
};

// n! for a whole n with 0 <= n < 120, multiplied in ascending order.
double Factorial(ExprParser& parser, double value) {
    if (!(value >= 0.0 && value < 120.0) || value != std::trunc(value)) {
        parser.Fail("invalid argument");
        return 0.0;
    }
    double product = 1.0;
    for (int k = 2; k <= static_cast<int>(value); ++k) product *= k;
    return product;
}

// The user function called by the name at the cursor, with the cursor moved past its "(";
// nullptr, with the cursor where it was, when no call starts here. A name calls only when it
// is a key of the map and "(" follows, so sin(x) may call a user function sin while sin x is
// the built-in sine.
const UserFunction* TakeUserCall(ExprParser& parser) {
    Scanner& scanner = parser.scanner;
    if (parser.functions == nullptr || parser.functions->empty() || !scanner.IsId()) return nullptr;
    const char* start = scanner.GetPos();
    const std::string_view name = scanner.ReadId();
    if (scanner.IsChar('(')) {
        if (const UserFunction* function = parser.functions->Find(std::string(name))) {
            scanner.Char('(');
            return function;
        }
    }
    scanner.SetPos(start);
    return nullptr;
}

// The grammar proper. Each level returns at once when the evaluation has stopped (see
// ExprParser::stopped); the public operations below turn the stop into the error. Sum, Product
// and Power are small enough to be inlined into one another, so a parenthesis costs two stack
// frames, not four.

double Factor(ExprParser& parser);

// power := factor { "^" factor }, folded from the left: 2^3^2 = (2^3)^2. Each "^" is charged as a
// built-in: pow costs about as much as sin.
inline double Power(ExprParser& parser) {
    double value = Factor(parser);
    while (parser.stopped == nullptr && parser.scanner.Char('^')) {
        const double exponent = Factor(parser);
        if (parser.Spend(kBuiltinWork)) value = std::pow(value, exponent);
    }
    return value;
}

// term := power { ("*" | "/") power }
inline double Product(ExprParser& parser) {
    double value = Power(parser);
    while (parser.stopped == nullptr) {
        if (parser.scanner.Char('*')) {
            value *= Power(parser);
        } else if (parser.scanner.Char('/')) {
            value /= Power(parser);
        } else {
            break;
        }
    }
    return value;
}

// expr := term { ("+" | "-") term }
inline double Sum(ExprParser& parser) {
    double value = Product(parser);
    while (parser.stopped == nullptr) {
        if (parser.scanner.Char('+')) {
            value += Product(parser);
        } else if (parser.scanner.Char('-')) {
            value -= Product(parser);
        } else {
            break;
        }
    }
    return value;
}

// factor := "-" factor | call | builtin factor | "x" | "e" | "pi" | ("(" expr ")" | number) ["!"]
double Factor(ExprParser& parser) {
    if (parser.depth >= kMaxDepth) {
        parser.Halt("expression nested too deeply");
        return 0.0;
    }
    const DepthLevel level(parser);
    Scanner& scanner = parser.scanner;
    // A minus right before a digit is not charged, so that the text of a negative argument put
    // into a body reads at the cost of a positive one; the number after it is.
    const bool minusBeforeDigit = scanner.IsChar('-') && IsDigit(scanner.GetPos()[1]);
    if (!minusBeforeDigit && !parser.Spend(kFactorWork)) return 0.0;
    if (scanner.Char('-')) return -Factor(parser);
    if (const UserFunction* function = TakeUserCall(parser)) return CallUserFunction(parser, *function);

    double value;
    if (IsLetter(*scanner.GetPos())) {  // as every keyword does
        // No built-in is named like a constant, so the order of the two, commonest first, is free.
        const std::string_view word = scanner.Word();
        if (FindConstant(word, parser.x, value)) {
            scanner.PassWord(word);
            return value;
        }
        if (const Builtin* builtin = FindBuiltin(word)) {
            scanner.PassWord(word);
            const double argument = Factor(parser);
            return parser.Spend(kBuiltinWork) ? builtin->apply(argument) : 0.0;
        }
    }

    if (scanner.Char('(')) {
        value = Sum(parser);
        if (parser.stopped != nullptr) return value;
        if (!scanner.Char(')')) {
            parser.Fail("missing ')'");
            return value;
        }
    } else {
        // Every number is converted; a digit beyond the longest text of an argument costs more.
        const std::size_t length = scanner.MantissaLength();
        const std::size_t beyond = length > kLongestNumberText ? length - kLongestNumberText : 0;
        if (!parser.Spend(kNumberWork + kLongNumberWork * beyond)) return 0.0;
        const ScannedNumber number = scanner.ReadDouble();
        if (number.error != nullptr) {
            parser.Fail(number.error);
            return number.value;
        }
        value = number.value;
    }
    if (scanner.Char('!') && parser.Spend(kFactorialWork)) value = Factorial(parser, value);
    return value;
}

// expr, then nothing but white space and comments.
double SumToEnd(ExprParser& parser) {
    const double value = Sum(parser);
    if (parser.stopped == nullptr && !parser.scanner.IsEof()) {
        parser.Fail("unexpected text after the expression");
    }
    return value;
}

// Only the outermost operation of an evaluation (no factor open around it) throws the stop.
// Once thrown, the stop is the caller's: the parser reads on from wherever the caller puts
// its cursor, as a parser that throws at the error would.
double ThrowIfStopped(ExprParser& parser, double value) {
    if (parser.stopped != nullptr && parser.depth == 0) {
        const char* why = parser.stopped;
        parser.stopped = nullptr;
        parser.atBound = false;
        throw ParseError(why);
    }
    return value;
}

}  // namespace

double ParseExpr(ExprParser& parser) { return ThrowIfStopped(parser, Sum(parser)); }
double ParseTerm(ExprParser& parser) { return ThrowIfStopped(parser, Product(parser)); }
double ParsePower(ExprParser& parser) { return ThrowIfStopped(parser, Power(parser)); }
double ParseFactor(ExprParser& parser) { return ThrowIfStopped(parser, Factor(parser)); }
double ParseToEnd(ExprParser& parser) { return ThrowIfStopped(parser, SumToEnd(parser)); }

// Reads the stop instead of catching it: a failed sample costs about as much as a good one.
double Evaluate(const char* text, double x, const FunctionMap* functions) {
    ExprParser parser(text, x, functions);
    const double value = SumToEnd(parser);
    if (parser.stopped == nullptr && value >= -1e200 && value < 1e200) return value;
    return -std::numeric_limits<double>::infinity();
}

}  // namespace kurvano
