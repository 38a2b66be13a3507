#pragma once
// Which equations of the input are tried as conic sections, and the list they land in.

#include <string>
#include <vector>

#include "conic/conic.h"

namespace kurvano {

// Tries the equation as a conic when the textual tests say so; a recognised one goes to AddConic.
void AddEquation(std::vector<Conic>& conics, const std::string& equation);
// Normalises the equation, recognises it and appends the conic when it is one.
void AddConic(std::vector<Conic>& conics, const std::string& equation);

// The textual tests on a normalised equation (NormalizeEquation of conic/equation_text.h)
// that decide whether it is tried; "²" (U+00B2) counts like "^2" here although no
// recognised form accepts it.
struct RoutingTests {
    bool e;  // it has an "=", and the first is not its first character
    bool q;  // it holds "x^2", "x²", "y^2" or "y²"
    bool x;  // it holds the letter x anywhere, also inside a word such as exp
    bool y;  // it holds the letter y anywhere
    bool o;  // it holds "=1" (also as in =10), and the first is not its first character
    bool p;  // it holds "(x" and "(y", and ")^2" or ")²" whose first is not its first character
    bool s;  // e, with an x or y before the first "=" and a "^2" or "²" after it
};

RoutingTests EvaluateRoutingTests(const std::string& normalized);
bool IsTriedAsConic(const RoutingTests& tests);

}  // namespace kurvano
