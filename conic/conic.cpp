#include "conic/conic.h"

#include <cstdlib>
#include <optional>
#include <regex>
#include <vector>

#include "conic/conic_patterns.h"
#include "conic/equation_text.h"
#include "expr/text_pieces.h"

namespace kurvano {
namespace {

// std::regex (libstdc++) matches by recursion, a few stack frames per character of the
// subject; capping the length keeps the stack depth and the time of one recognition small,
// whatever is typed.
constexpr size_t kMaxEquationBytes = 1000;

// The right side scales a circle, ellipse or hyperbola only when it is one plain decimal
// number: reading just its leading number would turn 2^2 into 2, 4x into 4 and r into 0.
std::optional<double> PlainNumberValue(const std::string& text) {
    static const std::regex plainNumber(R"([+-]?(\d+(\.\d+)?|\.\d+)([eE][+-]?\d+)?)");
    if (!std::regex_match(text, plainNumber)) return std::nullopt;
    return AtofOrOne(text);
}

}  // namespace

Conic RecognizeConic(const std::string& equation) {
    Conic conic;
    conic.text = equation;
    std::string s = RemoveSpaces(equation);
    if (s.size() > kMaxEquationBytes) return conic;
    if (s.find('=') == std::string::npos) s += "=0";
    const std::vector<std::string> sides = SplitDroppingEmpty(s, '=');
    if (sides.size() != 2) return conic;
    MatchConicPattern(sides[0], PlainNumberValue(sides[1]), s, conic);
    return conic;
}

double AtofOrOne(const std::string& text) { return text.empty() ? 1.0 : std::atof(text.c_str()); }

}  // namespace kurvano
