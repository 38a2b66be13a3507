#pragma once
// The bounds that stop a runaway evaluation. Reaching one is an error like any other (no value),
// but no fall-back reading may swallow it.

#include <cstddef>

namespace kurvano {

// Deeper nesting fails; deep enough for any input typed by hand, and shallow enough that
// 10,000 nested parentheses fail long before the stack runs short.
constexpr int kMaxDepth = 512;

// The bytes of substituted bodies that one evaluation may read. The runaway case is a chain of
// definitions that each call the one below twice (f1(t):=t+t; f2(t):=f1(t)+f1(t); ... f30(x)):
// at about 4 ns a byte it fails after some 70 us, so a repaint of 1920 columns of it takes
// about 0.15 s. An ordinary input reads a few hundred bytes of bodies per value; even 500
// calls of a 30-byte body stay under a third of the budget.
constexpr std::size_t kWorkBudget = 1 << 15;
constexpr std::size_t kCallWork = 32;

}  // namespace kurvano
