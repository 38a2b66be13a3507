#include "expr/user_call.h"

#include <cmath>
#include <string>
#include <vector>

#include "expr/constants.h"
#include "expr/evaluation_limits.h"
#include "expr/substitution.h"

namespace kurvano {
namespace {

// The second reading of an argument that failed as an expression: "x", "e", "pi" or a number.
// It only chooses the message that ends the evaluation, "invalid parameter" when even this
// fails and otherwise, since the token is then not followed by "," or ")", the caller's
// "expected ',' or ')'".
double ReadSimpleArgument(ExprParser& parser) {
    Scanner& scanner = parser.scanner;
    if (scanner.IsId()) {
        const char* start = scanner.GetPos();
        double value;
        if (FindConstant(scanner.ReadId(), parser.x, value)) return value;
        scanner.SetPos(start);
    }
    const ScannedNumber number = scanner.ReadDouble();
    if (number.error != nullptr) parser.Fail("invalid parameter");
    return number.value;
}

// The arguments up to and including the closing ")". The text may end right after "(" or a
// ",": "f(" calls with no arguments and "f(2," with one. Inside the call's factor the grammar
// operations throw nothing; an error only stops the evaluation.
std::vector<double> ReadArguments(ExprParser& parser) {
    Scanner& scanner = parser.scanner;
    std::vector<double> args;
    while (!scanner.IsEof()) {
        const char* start = scanner.GetPos();
        double arg = ParseExpr(parser);
        if (parser.stopped != nullptr && !parser.atBound) {
            // Any error of the expression, also in a call within it, is taken back; a bound is not.
            parser.stopped = nullptr;
            scanner.SetPos(start);
            arg = ReadSimpleArgument(parser);
            parser.Spend(static_cast<std::size_t>(scanner.GetPos() - start));
        }
        args.push_back(arg);
        if (parser.stopped != nullptr || scanner.Char(')')) break;
        if (!scanner.Char(',')) {
            parser.Fail("expected ',' or ')'");
            break;
        }
    }
    return args;
}

// The position of function in the map, where it was found; the map's records lie in one array.
std::size_t PositionOf(const ExprParser& parser, const UserFunction& function) {
    return static_cast<std::size_t>(&function - &*parser.functions->begin());
}

// Marks the function at position as being evaluated while its body is read, and puts the
// cursor back into the caller's text afterwards.
class BodyReading {
public:
    BodyReading(ExprParser& parser, std::size_t position, const char* body)
        : parser_(parser), position_(position), callerPos_(parser.scanner.GetPos()) {
        parser_.active.Set(position_, true);
        parser_.scanner.Set(body);
    }
    ~BodyReading() {
        parser_.active.Set(position_, false);
        parser_.scanner.SetPos(callerPos_);
    }
    BodyReading(const BodyReading&) = delete;
    BodyReading& operator=(const BodyReading&) = delete;

private:
    ExprParser& parser_;
    std::size_t position_;
    const char* callerPos_;
};

// The call of function, which stands at position in the map.
double CallAt(ExprParser& parser, const UserFunction& function, std::size_t position) {
    // With no conditional in the language, a call that reaches its own definition never ends.
    if (parser.active.Has(position)) {
        parser.Halt("recursive function call");
        return 0.0;
    }
    if (!parser.Spend(kCallWork)) return 0.0;

    const std::vector<double> args = ReadArguments(parser);
    if (parser.stopped != nullptr) return 0.0;
    if (args.size() != function.params.size()) {
        parser.Fail("function parameter count mismatch");
        return 0.0;
    }
    for (const double arg : args) {
        if (!std::isfinite(arg)) {
            parser.Fail("missing number");
            return 0.0;
        }
    }

    const SubstitutedBody body =
        SubstituteArgumentsWithin(function.body, function.params, args, kWorkBudget - parser.work);
    if (!parser.Spend(body.work)) return 0.0;

    const BodyReading reading(parser, position, body.text.c_str());
    return ParseToEnd(parser);
}

}  // namespace

double CallUserFunction(ExprParser& parser, const UserFunction& function) {
    const std::size_t position = PositionOf(parser, function);
    if (parser.active.CanMark(position)) return CallAt(parser, function, position);
    // The outermost call of a function late in the map lends room for the marks of all such
    // functions to the calls within it.
    const LaterMarks marks(parser.active);
    return CallAt(parser, function, position);
}

}  // namespace kurvano
