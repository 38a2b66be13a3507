#pragma once
// The text by which a user-function call hands an argument value to the body.

#include <cstddef>
#include <string>

namespace kurvano {

// The longest text AppendNumberText makes: "-2.2250738585072014e-308".
constexpr std::size_t kLongestNumberText = 24;

// Appends the shortest decimal text that reads back as exactly value ("0.1", "-2.5", "1e+300",
// "-0"). value must be finite.
void AppendNumberText(std::string& out, double value);

}  // namespace kurvano
