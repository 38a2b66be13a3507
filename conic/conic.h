#pragma once
// Circles, ellipses, hyperbolas and parabolas recognised from a fixed table of textual forms.

#include <string>

namespace kurvano {

enum ConicKind {
    CONIC_CIRCLE = 0,
    CONIC_ELLIPSE = 1,
    CONIC_HYPERBOLA = 2,
    CONIC_PARABOLA = 3,
    CONIC_NONE = 4,
};

// What the fields mean by kind:
//   circle:     (x-cx)^2 + (y-cy)^2 = ra^2
//   ellipse:    (x-cx)^2/ra^2 + (y-cy)^2/rb^2 = 1
//   hyperbola:  orientation 1:  (x-cx)^2/ra^2 - (y-cy)^2/rb^2 = 1 (opens left and right)
//               orientation -1: (y-cy)^2/rb^2 - (x-cx)^2/ra^2 = 1 (opens up and down)
//   parabola:   orientation 1:  y = ra*(x-cx)^2 + cy
//               orientation -1: x = rb*(y-cy)^2 + cx
// Radii and semi-axes may be 0 or NaN (a negative value under the square root).
struct Conic {
    ConicKind kind = CONIC_NONE;
    std::string text;  // the equation as recognised; the legend
    double cx = 0;
    double cy = 0;
    double ra = 0;
    double rb = 0;
    int orientation = 0;
};

// Matches the equation (lower case, no spaces) against the table; kind CONIC_NONE when nothing matches.
Conic RecognizeConic(const std::string& equation);

// 1.0 for an empty text, else atof of the text.
double AtofOrOne(const std::string& text);

}  // namespace kurvano
