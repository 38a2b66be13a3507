#pragma once
// The fixed, ordered table of the textual forms of circles, ellipses, hyperbolas and parabolas.

#include <optional>
#include <string>

#include "conic/conic.h"

namespace kurvano {

// Tries the forms in order; the first that matches the whole of its subject sets the kind,
// centre or vertex, radii or coefficient and orientation of conic, and the rest are not tried.
// Circles, ellipses and hyperbolas are matched against the left side and scaled by the value
// of the right side, so they are skipped when that value is absent; parabolas are matched
// against the whole equation. Leaves conic unchanged when no form matches.
void MatchConicPattern(const std::string& left, std::optional<double> rightValue, const std::string& equation,
                       Conic& conic);

}  // namespace kurvano
