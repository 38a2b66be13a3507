#pragma once
// How a user-function call hands its arguments to the body: as text, put in place of the
// parameter names.

#include <cstddef>
#include <string>
#include <vector>

namespace kurvano {

// body with every whole identifier that equals a parameter name replaced by "(", the text of
// the argument at that parameter's position, and ")". One pass from left to right: inserted
// text is never scanned again, a parameter inside a longer name is left alone, and number
// tokens are skipped whole (the e of 2e3 is no name). When a name is given to two parameters,
// the first of them wins. args has one finite value per parameter.
std::string SubstituteArguments(const std::string& body, const std::vector<std::string>& params,
                                const std::vector<double>& args);

// A body with its arguments put in, and the work units of making and reading it.
struct SubstitutedBody {
    std::string text;
    std::size_t work;
};

// SubstituteArguments, with its work counted from the body and the parameter names alone, never
// from the values: kBodyByteWork for each byte of the body that is not a replaced name,
// kNameByteWork for each byte of a replaced name, kArgumentWork for each argument put in, and
// for each comparison of an identifier with a parameter name kNameComparisonWork, plus
// a unit for each kComparedBytesPerUnit bytes when the two are of one length (see
// evaluation_limits.h). Stops, with the text incomplete, as soon as the work passes maxWork; a
// body longer than maxWork is not read at all.
SubstitutedBody SubstituteArgumentsWithin(const std::string& body, const std::vector<std::string>& params,
                                          const std::vector<double>& args, std::size_t maxWork);

}  // namespace kurvano
