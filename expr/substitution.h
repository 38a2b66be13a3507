#pragma once
// How a user-function call hands its arguments to the body: as text, put in place of the
// parameter names.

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

}  // namespace kurvano
