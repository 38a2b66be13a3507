#pragma once
// The bounds that stop a runaway evaluation, and how reaching one stops it.

#include <cstddef>

#include "expr/evaluator.h"

namespace kurvano {

// Factors open at once: each parenthesis, unary minus, built-in and user call opens one, so
// sin( opens two. Admits 200 nested levels of any of them, sin( included, and keeps the
// stack within about 200 KB (release build) at the bound.
constexpr int kMaxDepth = 512;

// Work units one evaluation may spend on user-function calls: each call costs kCallWork plus
// the length of its substituted body, so the units track time (some 5 to 10 ns each here)
// whatever the shape of the definitions. The runaway case, definitions that call the one
// below twice (f1(t):=t+t; f2(t):=f1(t)+f1(t); ... f30(x)) and so 2^30 times, stops after
// about 200 calls and 0.1 ms, so a repaint of 1920 columns of it takes about 0.2 s. Ordinary
// input stays far below: 200 nested calls of a short body, or 100 calls of an 80-byte body,
// use under 12,000.
constexpr std::size_t kWorkBudget = 16384;
constexpr std::size_t kCallWork = 32;

// Stops the evaluation, keeping the first reason.
inline void Halt(ExprParser& parser, const char* why) {
    if (parser.halted == nullptr) parser.halted = why;
}

}  // namespace kurvano
