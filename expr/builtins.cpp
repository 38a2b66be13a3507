#include "expr/builtins.h"

#include <cmath>
#include <iterator>

namespace kurvano {
namespace {

// Lambdas pick the double overloads of the <cmath> names.
const Builtin kBuiltins[] = {
    {"abs", [](double v) { return std::fabs(v); }},
    {"sqrt", [](double v) { return std::sqrt(v); }},
    {"exp", [](double v) { return std::exp(v); }},
    {"exp2", [](double v) { return std::exp2(v); }},
    {"ln", [](double v) { return std::log(v); }},
    {"log", [](double v) { return std::log(v); }},
    {"lg", [](double v) { return std::log10(v); }},
    {"log2", [](double v) { return std::log2(v); }},
    {"sin", [](double v) { return std::sin(v); }},
    {"cos", [](double v) { return std::cos(v); }},
    {"tan", [](double v) { return std::tan(v); }},
    {"sec", [](double v) { return 1.0 / std::cos(v); }},
    {"csc", [](double v) { return 1.0 / std::sin(v); }},
    {"asin", [](double v) { return std::asin(v); }},
    {"arcsin", [](double v) { return std::asin(v); }},
    {"acos", [](double v) { return std::acos(v); }},
    {"arccos", [](double v) { return std::acos(v); }},
    {"atan", [](double v) { return std::atan(v); }},
    {"arctan", [](double v) { return std::atan(v); }},
    {"sinh", [](double v) { return std::sinh(v); }},
    {"cosh", [](double v) { return std::cosh(v); }},
    {"tanh", [](double v) { return std::tanh(v); }},
    {"asinh", [](double v) { return std::asinh(v); }},
    {"arcsinh", [](double v) { return std::asinh(v); }},
    {"acosh", [](double v) { return std::acosh(v); }},
    {"arccosh", [](double v) { return std::acosh(v); }},
    {"atanh", [](double v) { return std::atanh(v); }},
    {"arctanh", [](double v) { return std::atanh(v); }},
};

// Every name has two to seven letters: a word of another length leaves at once.
constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 7;

}  // namespace

const Builtin* FindBuiltin(std::string_view word) {
    if (word.size() < kShortestName || word.size() > kLongestName) return nullptr;
    for (const Builtin& builtin : kBuiltins) {
        // The first letter first: it turns most names away before a comparison call.
        if (builtin.name[0] == word[0] && builtin.name == word) return &builtin;
    }
    return nullptr;
}

}  // namespace kurvano
