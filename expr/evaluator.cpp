#include "expr/evaluator.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "expr/builtins.h"
#include "expr/constants.h"
#include "expr/evaluation_limits.h"
#include "expr/user_call.h"

namespace kurvano {
namespace {

// Every ParseFactor holds one level of depth while it runs.
class DepthLevel {
public:
    explicit DepthLevel(ExprParser& parser) : parser_(parser) {
        if (parser_.depth >= kMaxDepth) throw ParseError("expression nested too deeply", true);
        ++parser_.depth;
    }
    ~DepthLevel() { --parser_.depth; }
    DepthLevel(const DepthLevel&) = delete;
    DepthLevel& operator=(const DepthLevel&) = delete;

private:
    ExprParser& parser_;
};

// n! for a whole n with 0 <= n < 120, multiplied in ascending order.
double Factorial(double value) {
    if (!(value >= 0.0 && value < 120.0) || value != std::trunc(value)) {
        throw ParseError("invalid argument");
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

}  // namespace

// expr := term { ("+" | "-") term }
double ParseExpr(ExprParser& parser) {
    double value = ParseTerm(parser);
    for (;;) {
        if (parser.scanner.Char('+')) {
            value += ParseTerm(parser);
        } else if (parser.scanner.Char('-')) {
            value -= ParseTerm(parser);
        } else {
            return value;
        }
    }
}

// term := power { ("*" | "/") power }
double ParseTerm(ExprParser& parser) {
    double value = ParsePower(parser);
    for (;;) {
        if (parser.scanner.Char('*')) {
            value *= ParsePower(parser);
        } else if (parser.scanner.Char('/')) {
            value /= ParsePower(parser);
        } else {
            return value;
        }
    }
}

// power := factor { "^" factor }, folded from the left: 2^3^2 = (2^3)^2.
double ParsePower(ExprParser& parser) {
    double value = ParseFactor(parser);
    while (parser.scanner.Char('^')) value = std::pow(value, ParseFactor(parser));
    return value;
}

// factor := "-" factor | call | builtin factor | "x" | "e" | "pi" | ("(" expr ")" | number) ["!"]
double ParseFactor(ExprParser& parser) {
    const DepthLevel level(parser);
    Scanner& scanner = parser.scanner;
    if (scanner.Char('-')) return -ParseFactor(parser);
    if (const UserFunction* function = TakeUserCall(parser)) return CallUserFunction(parser, *function);

    const std::string_view word = scanner.Word();
    if (const Builtin* builtin = FindBuiltin(word)) {
        scanner.PassWord(word);
        return builtin->apply(ParseFactor(parser));
    }
    double value;
    if (FindConstant(word, parser.x, value)) {
        scanner.PassWord(word);
        return value;
    }

    if (scanner.Char('(')) {
        value = ParseExpr(parser);
        scanner.PassChar(')');
    } else {
        value = scanner.ReadDouble();
    }
    if (scanner.Char('!')) value = Factorial(value);
    return value;
}

double ParseToEnd(ExprParser& parser) {
    const double value = ParseExpr(parser);
    if (!parser.scanner.IsEof()) throw ParseError("unexpected text after the expression");
    return value;
}

double Evaluate(const char* text, double x, const FunctionMap* functions) {
    constexpr double kNoValue = -std::numeric_limits<double>::infinity();
    try {
        ExprParser parser(text, x, functions);
        const double value = ParseToEnd(parser);
        return value >= -1e200 && value < 1e200 ? value : kNoValue;
    } catch (const ParseError&) {
        return kNoValue;
    }
}

}  // namespace kurvano
