#pragma once
// The named constants of the language: "x", the plotted variable, and "e" and "pi".

#include <string_view>

namespace kurvano {

// Sets value to the constant called name and returns true; false when name is none of them.
inline bool FindConstant(std::string_view name, double x, double& value) {
    if (name == "x") {
        value = x;
    } else if (name == "e") {
        value = 2.718281828459045;
    } else if (name == "pi") {
        value = 3.141592653589793;
    } else {
        return false;
    }
    return true;
}

}  // namespace kurvano
