#pragma once
// Lower-casing of UTF-8 text, for every script that has capitals, not only ASCII.

#include <string>

namespace kurvano {

// Each capital becomes its simple (one code point) lower case; bytes that are not
// valid UTF-8 are copied unchanged.
std::string Utf8ToLower(const std::string& text);

}  // namespace kurvano
