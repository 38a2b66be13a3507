#pragma once
// The bounds that stop a runaway evaluation (reaching one calls ExprParser::Halt).

#include <cstddef>

namespace kurvano {

// Factors open at once: each parenthesis, unary minus, built-in and user call opens one, so
// sin( opens two. Admits 200 nested levels of any of them, sin( included. At the bound the
// stack holds under 200 KB in a release build and under 1 MB with AddressSanitizer.
constexpr int kMaxDepth = 512;

// Work units one evaluation may spend on user-function calls: each call costs kCallWork plus
// the length of its substituted body, so that the units track time (5 to 12 ns each on the
// development machine) whatever the shape of the definitions. The runaway case, definitions
// that each call the one below twice (f1(t):=t+t; f2(t):=f1(t)+f1(t); ... f30(x), 2^30 calls),
// stops after about 200 calls and 0.12 ms, so a repaint of 1920 columns of it takes about
// 0.25 s; with the slowest bodies found (chains of built-ins) about 0.4 s. Ordinary input stays
// far below: 200 nested calls of a short body use about 11,000 units, as do 100 calls of an
// 80-byte body.
constexpr std::size_t kWorkBudget = 16384;
constexpr std::size_t kCallWork = 32;

}  // namespace kurvano
