#pragma once
// The one error type of the evaluator. Evaluate turns every one of them into "no value".

#include <stdexcept>
#include <string>

namespace kurvano {

class ParseError : public std::runtime_error {
public:
    explicit ParseError(const char* message) : std::runtime_error(message) {}
    explicit ParseError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kurvano
