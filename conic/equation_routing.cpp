/*
 * Decides from plain substring tests on the normalised equation whether to hand it to
 * RecognizeConic, and appends any recognised conic to the caller's list. AddEquation trims,
 * normalises and tests; AddConic normalises again and recognises. Empty or unrecognised equations
 * leave the list unchanged.
 */
#include "conic/equation_routing.h"

#include <utility>

#include "conic/equation_text.h"
#include "expr/text_pieces.h"

namespace kurvano {
namespace {

// U+00B2, spelt as its UTF-8 bytes so that the source character set cannot change it.
const std::string kSuperscriptTwo = "\xC2\xB2";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Present, and not at the very start.
bool ContainsAfterStart(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    // An "=" at index 0 counts as absent, so "=x^2" sets neither e nor o.
    return at != std::string::npos && at != 0;
}

bool ContainsSquare(const std::string& text) { return Contains(text, "^2") || Contains(text, kSuperscriptTwo); }

}  // namespace

RoutingTests EvaluateRoutingTests(const std::string& normalized) {
    const std::string& t = normalized;
    RoutingTests tests{};
    tests.e = ContainsAfterStart(t, "=");
    tests.q = Contains(t, "x^2") || Contains(t, "x" + kSuperscriptTwo) || Contains(t, "y^2") ||
              Contains(t, "y" + kSuperscriptTwo);
    tests.x = Contains(t, "x");
    tests.y = Contains(t, "y");
    tests.o = ContainsAfterStart(t, "=1");
    tests.p = Contains(t, "(x") && Contains(t, "(y") &&
              (ContainsAfterStart(t, ")^2") || ContainsAfterStart(t, ")" + kSuperscriptTwo));
    if (tests.e) {
        // e guarantees an "=" here, so equals is never npos; for "y-2=2(x-1)^2", before is "y-2"
        // and the rest "2(x-1)^2", so s holds.
        const size_t equals = t.find('=');
        const std::string before = t.substr(0, equals);
        tests.s = (Contains(before, "x") || Contains(before, "y")) && ContainsSquare(t.substr(equals + 1));
    }
    return tests;
}

// Any one of the four combinations is enough; for "(x-1)^2+(y-2)^2=4", e and p alone pass it.
bool IsTriedAsConic(const RoutingTests& t) { return (t.e && t.p) || (t.o && t.q) || (t.e && t.q && t.x && t.y) || t.s; }

void AddEquation(std::vector<Conic>& conics, const std::string& equation) {
    const std::string trimmed = TrimBoth(equation);
    if (trimmed.empty()) return;
    if (IsTriedAsConic(EvaluateRoutingTests(NormalizeEquation(trimmed)))) AddConic(conics, trimmed);
}

void AddConic(std::vector<Conic>& conics, const std::string& equation) {
    // Normalised here too, since AddConic can be called directly with untrimmed, mixed-case text.
    Conic conic = RecognizeConic(NormalizeEquation(equation));
    if (conic.kind != CONIC_NONE) conics.push_back(std::move(conic));
}

}  // namespace kurvano
