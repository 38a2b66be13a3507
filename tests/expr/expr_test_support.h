#pragma once
// Small helpers shared by the evaluator's tests.

#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

#include "expr/evaluator.h"
#include "expr/user_function.h"

namespace kurvano::testing {

inline constexpr double kNoValue = -std::numeric_limits<double>::infinity();

// A map holding each of definitions, which must all be valid.
inline FunctionMap MakeMap(std::initializer_list<const char*> definitions) {
    FunctionMap map;
    for (const char* definition : definitions) {
        if (!AddDefinition(map, definition)) throw std::invalid_argument(definition);
    }
    return map;
}

// The message of the error that reading all of text raises, or "" when it reads cleanly.
inline std::string ErrorOf(const char* text, const FunctionMap* functions = nullptr, double x = 0.0) {
    ExprParser parser(text, x, functions);
    try {
        ParseToEnd(parser);
    } catch (const ParseError& error) {
        return error.what();
    }
    return "";
}

// The rest of the text after the cursor.
inline std::string Rest(const ExprParser& parser) { return parser.scanner.GetPos(); }

}  // namespace kurvano::testing
