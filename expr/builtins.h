#pragma once
// The built-in functions of one argument, by keyword. Angles are in radians; a value outside
// a function's domain gives NaN or an infinity, which is no error.

#include <string_view>

namespace kurvano {

struct Builtin {
    std::string_view name;
    double (*apply)(double);
};

// The built-in function called word (lower case only), or nullptr when there is none.
const Builtin* FindBuiltin(std::string_view word);

}  // namespace kurvano
