#pragma once
// Sorting the items of the input line. Standard library only, so that the fuzz targets and the
// window share one road for every line.

#include <functional>
#include <string>
#include <vector>

#include "expr/user_function.h"

namespace kurvano {

// Splits the line at ";", trims each part and skips the empty ones. A part with ":=" that is a
// definition enters functions, one that is not becomes an expression; otherwise a part with "="
// goes to addEquation; every other part is appended to expressions.
void SortInputItems(const std::string& line, FunctionMap& functions, std::vector<std::string>& expressions,
                    const std::function<void(const std::string&)>& addEquation);

}  // namespace kurvano
