#pragma once
// The one error type of the evaluator. Evaluate turns every one of them into "no value".

#include <stdexcept>
#include <string>

namespace kurvano {

class ParseError : public std::runtime_error {
public:
    explicit ParseError(const char* message, bool endsEvaluation = false)
        : std::runtime_error(message), endsEvaluation_(endsEvaluation) {}
    explicit ParseError(const std::string& message) : std::runtime_error(message) {}

    // True for the bounds on depth, recursion and work. Such an error must reach Evaluate:
    // the fall-back reading of a failed call argument must not swallow it and read on.
    bool EndsEvaluation() const { return endsEvaluation_; }

private:
    bool endsEvaluation_ = false;
};

}  // namespace kurvano
