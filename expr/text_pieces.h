#pragma once

// Pieces of plain text: trimmed ends, parts between separators.

#include <string>
#include <vector>

namespace kurvano {

// The text without the spaces and control bytes 9 to 13 at both ends.
std::string TrimBoth(const std::string& text);

// The parts of the text between the separators, in order, the empty ones left out.
std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator);

}  // namespace kurvano
