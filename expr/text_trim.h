#pragma once

#include <string>

namespace kurvano {

// The text without the spaces and control bytes 9 to 13 at both ends.
std::string TrimBoth(const std::string& text);

}  // namespace kurvano
