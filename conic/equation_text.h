#pragma once
// The text forms an equation goes through before it is matched.

#include <string>

namespace kurvano {

// Without any space character " "; other white space stays.
std::string RemoveSpaces(const std::string& text);

// Trimmed, without spaces and lower-cased (all scripts): the form that is routed,
// recognised and shown as a conic's legend.
std::string NormalizeEquation(const std::string& equation);

}  // namespace kurvano
