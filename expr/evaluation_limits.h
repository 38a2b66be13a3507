#pragma once
// The bounds that stop a runaway evaluation (reaching one calls ExprParser::Halt).

#include <cstddef>

#include "expr/number_text.h"

namespace kurvano {

// Factors open at once: each parenthesis, unary minus, built-in and user call opens one, so
// sin( opens two. Admits 200 nested levels of any of them, sin( included. At the bound the
// stack holds under 200 KB in a release build and under 1 MB with AddressSanitizer.
constexpr int kMaxDepth = 512;

// Work units one evaluation may spend. A unit is about the same time whatever spends it (0.4 to 1.2
// ns on the development machine, as loaded), and what a line spends depends only on its text and
// the definitions, never on x or on values, nor on the order of the definitions, so a line reaches
// the budget at every x or at none. Charged are: every byte of the text, once at the start; every
// factor read (but a minus right before a digit); every number, and each digit of one longer than
// any argument's text; every built-in and every "^"; every "!" at the cost of the largest
// factorial; every user call; and, for the body of each call, its bytes twice but a replaced
// parameter name's once, a comparison for each parameter name an identifier is held against, with
// the bytes compared when the two are of one length, and for each argument put in the longest text
// of a double, whatever the argument's own text. An argument read a second time after an error is
// charged again. The slowest lines found (a chain of calls each within the one before, about 500
// deep; fan-outs of long bodies, of long numbers, of factorials, of calls of long names; products
// that underflow, whose arithmetic is slow on subnormal numbers) spend the budget in about 100
// microseconds (50 to 140 as the machine is loaded), so a repaint of 1920 columns of one takes
// about 0.2 s, while the logistic map composed 128 times (255 short calls) spends about 118,000.
constexpr std::size_t kWorkBudget = 130000;
constexpr std::size_t kFactorWork = 20;
constexpr std::size_t kNumberWork = 20;       // a number's conversion, beyond its factor
constexpr std::size_t kLongNumberWork = 3;    // each digit beyond kLongestNumberText
constexpr std::size_t kBuiltinWork = 140;     // tan and sin of 1e300 take the longest
constexpr std::size_t kFactorialWork = 640;   // 119!, 118 products in a row
constexpr std::size_t kCallWork = 130;        // look-up, argument list, copy of the body
constexpr std::size_t kBodyByteWork = 2;      // read by the substitution, then by the scanner
// An argument put into a body: written, copied and read back at the longest text of a double
// and its parentheses.
constexpr std::size_t kArgumentWork = 3 * (kLongestNumberText + 2);
constexpr std::size_t kNameComparisonWork = 14;
// Each byte of a parameter name replaced in a body, read once by the substitution.
constexpr std::size_t kNameByteWork = 1;
// A name compared with a parameter name of its length is read in full, at worst, by a library
// comparison that takes many bytes at a time.
constexpr std::size_t kComparedBytesPerUnit = 16;

}  // namespace kurvano
