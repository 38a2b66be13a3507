#pragma once
// The value of an expression text in x, by recursive descent directly over the text.
//
//   expr   := term { ("+" | "-") term }
//   term   := power { ("*" | "/") power }
//   power  := factor { "^" factor }
//   factor := "-" factor | call | builtin factor | "x" | "e" | "pi"
//           | ( "(" expr ")" | number ) [ "!" ]
//   call   := name "(" [ expr { "," expr } ] ")"      (a user function of the map)
//
// Choices a reader would not guess: "^" folds from the left (2^3^2 = 64); unary minus binds
// tighter than "^" (-2^2 = 4); a built-in takes one factor, not a power (sin x^2 = (sin x)^2);
// "!" follows only a parenthesis or a number. The whole text of Evaluate and the body of a user
// function must each be one expr: only white space and comments may follow it. Every error is
// a ParseError.

#include <cstddef>
#include <cstring>

#include "expr/active_functions.h"
#include "expr/evaluation_limits.h"
#include "expr/parse_error.h"
#include "expr/scanner.h"
#include "expr/user_function.h"

namespace kurvano {

// The state of one evaluation. A user-function call reads the body with the same parser, so the
// bounds on depth, recursion and work hold for the whole evaluation. The text is charged in full
// at the start, so a text longer than the budget is refused before any of it is read.
struct ExprParser {
    ExprParser(const char* text, double x, const FunctionMap* functions)
        : scanner(text), x(x), functions(functions) {
        Spend(std::strlen(text));
    }

    Scanner scanner;
    double x;
    const FunctionMap* functions;  // may be null: then no name is a user function

    int depth = 0;           // factors open now
    std::size_t work = 0;    // work units spent so far (see evaluation_limits.h)
    ActiveFunctions active;  // the user functions whose bodies are being read

    // Why the evaluation stopped, or null while it runs: the message of the first error, or of
    // the bound on depth, recursion or work that was reached. Whatever sets it, every level then
    // returns at once and only the outermost grammar operation throws it as a ParseError;
    // Evaluate only reads it. Throwing where it happens would cost microseconds per sample (a
    // repaint takes one per screen column), and at a bound unwind a thousand frames or more.
    const char* stopped = nullptr;
    // Whether stopped is a bound. A bound ends the evaluation; an ordinary error inside the
    // argument of a user call is taken back and the argument read again (see ReadArguments).
    bool atBound = false;

    // Stop the evaluation with an ordinary error, or at a bound; the first reason is kept.
    void Fail(const char* why) {
        if (stopped == nullptr) stopped = why;
    }
    void Halt(const char* why) {
        if (stopped != nullptr) return;
        stopped = why;
        atBound = true;
    }
    // Adds units to the work spent. Beyond the budget it halts and returns false: the caller then
    // leaves the work undone.
    bool Spend(std::size_t units) {
        work += units;
        if (work <= kWorkBudget) return true;
        Halt("evaluation too long");
        return false;
    }
};

// Each reads its part at the cursor and leaves the cursor after it and after the white space
// and comments that follow; any text may follow. Errors are thrown as ParseError, but only by
// the outermost operation (depth 0): inside a factor, as for the arguments and the body of a
// user call, an error just stops the evaluation (see ExprParser::stopped).
double ParseExpr(ExprParser& parser);
double ParseTerm(ExprParser& parser);
double ParsePower(ExprParser& parser);
double ParseFactor(ExprParser& parser);

// Reads a sum that has to take the rest of the text: after it only white space and comments
// may remain, else ParseError ("unexpected text after the expression"). Used for the whole input
// and for the body of a user function.
double ParseToEnd(ExprParser& parser);

// The value of text at x, calling the user functions of functions (which may be null).
// Minus infinity means no value: any error, NaN, or a value outside -1e200 <= v < 1e200.
double Evaluate(const char* text, double x, const FunctionMap* functions);

}  // namespace kurvano
