#pragma once
// A call of a user function: its arguments are read, put into a copy of the body as text, and
// the body is read with the caller's parser.

#include "expr/evaluator.h"

namespace kurvano {

// Performs the call of function; the cursor is just past the "(" after the name.
double CallUserFunction(ExprParser& parser, const UserFunction& function);

}  // namespace kurvano
