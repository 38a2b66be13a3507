#include "conic/conic_patterns.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace kurvano {
namespace {

// The numbers read from the capture groups of one match.
class Groups {
public:
    explicit Groups(const std::smatch& match) : match_(match) {}

    // The number of group n; a group that took no part in the match reads as 0.
    double operator()(int n) const { return std::atof(match_.str(n).c_str()); }

    // The coefficient of group n: a bare sign or nothing stands for 1 with that sign.
    double Coefficient(int n) const {
        const std::string text = match_.str(n);
        if (text.empty() || text == "+") return 1;
        if (text == "-") return -1;
        return std::atof(text.c_str());
    }

private:
    const std::smatch& match_;
};

struct Shape {
    double cx;
    double cy;
    double ra;
    double rb;
};

struct ConicPattern {
    const char* expression;
    bool matchesWholeEquation;  // else the left side alone
    ConicKind kind;
    int orientation;
    // r is the value of the right side; the parabolas do not use it. The products under the
    // square roots are formed left to right and a negative one leaves NaN in place.
    Shape (*shape)(const Groups& g, double r);
};

using std::sqrt;

const ConicPattern kPatterns[] = {
    // Circles.
    {R"(\(x([+-]\d*\.?\d+)\)\^2\+\(y([+-]\d*\.?\d+)\)\^2)", false, CONIC_CIRCLE, 0,
     [](const Groups& g, double r) { return Shape{-g(1), -g(2), sqrt(r), 0}; }},
    {R"(\(x([+-]\d*\.?\d+)\)\^2\+y\^2)", false, CONIC_CIRCLE, 0,
     [](const Groups& g, double r) { return Shape{-g(1), 0, sqrt(r), 0}; }},
    {R"(x\^2\+\(y([+-]\d*\.?\d+)\)\^2)", false, CONIC_CIRCLE, 0,
     [](const Groups& g, double r) { return Shape{0, -g(1), sqrt(r), 0}; }},
    {R"(x\^2\+y\^2)", false, CONIC_CIRCLE, 0,
     [](const Groups&, double r) { return Shape{0, 0, sqrt(r), 0}; }},
    // Ellipses.
    {R"(\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2\+\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2)", false, CONIC_ELLIPSE, 0,
     [](const Groups& g, double r) { return Shape{-g(1), -g(3), sqrt(g(2) * g(2) * r), sqrt(g(4) * g(4) * r)}; }},
    {R"(\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\+\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+))", false, CONIC_ELLIPSE, 0,
     [](const Groups& g, double r) { return Shape{-g(1), -g(3), sqrt(g(2) * r), sqrt(g(4) * r)}; }},
    {R"(x\^2\/(\d*\.?\d+)\+y\^2\/(\d*\.?\d+))", false, CONIC_ELLIPSE, 0,
     [](const Groups& g, double r) { return Shape{0, 0, sqrt(g(1) * r), sqrt(g(2) * r)}; }},
    // Hyperbolas opening left and right: the x term comes first.
    {R"(\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2-\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2)", false, CONIC_HYPERBOLA, 1,
     [](const Groups& g, double r) { return Shape{-g(1), -g(3), sqrt(g(2) * g(2) * r), sqrt(g(4) * g(4) * r)}; }},
    {R"(\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)-\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+))", false, CONIC_HYPERBOLA, 1,
     [](const Groups& g, double r) { return Shape{-g(1), -g(3), sqrt(g(2) * r), sqrt(g(4) * r)}; }},
    {R"(\(x([+-]\d*\.?\d+)\)\^2-\(y([+-]\d*\.?\d+)\)\^2)", false, CONIC_HYPERBOLA, 1,
     [](const Groups& g, double r) { return Shape{-g(1), -g(2), sqrt(r), sqrt(r)}; }},
    {R"(x\^2\/(\d*\.?\d+)\^2-y\^2\/(\d*\.?\d+)\^2)", false, CONIC_HYPERBOLA, 1,
     [](const Groups& g, double r) { return Shape{0, 0, sqrt(g(1) * g(1) * r), sqrt(g(2) * g(2) * r)}; }},
    {R"(x\^2\/(\d*\.?\d+)-y\^2\/(\d*\.?\d+))", false, CONIC_HYPERBOLA, 1,
     [](const Groups& g, double r) { return Shape{0, 0, sqrt(g(1) * r), sqrt(g(2) * r)}; }},
    {R"(x\^2-y\^2)", false, CONIC_HYPERBOLA, 1,
     [](const Groups&, double r) { return Shape{0, 0, sqrt(r), sqrt(r)}; }},
    // Hyperbolas opening up and down: the y term comes first, so the x semi-axis comes
    // from the later group.
    {R"(\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2-\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)\^2)", false, CONIC_HYPERBOLA, -1,
     [](const Groups& g, double r) { return Shape{-g(3), -g(1), sqrt(g(4) * g(4) * r), sqrt(g(2) * g(2) * r)}; }},
    {R"(\(y([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+)-\(x([+-]\d*\.?\d+)\)\^2\/(\d*\.?\d+))", false, CONIC_HYPERBOLA, -1,
     [](const Groups& g, double r) { return Shape{-g(3), -g(1), sqrt(g(4) * r), sqrt(g(2) * r)}; }},
    {R"(\(y([+-]\d*\.?\d+)\)\^2-\(x([+-]\d*\.?\d+)\)\^2)", false, CONIC_HYPERBOLA, -1,
     [](const Groups& g, double r) { return Shape{-g(2), -g(1), sqrt(r), sqrt(r)}; }},
    {R"(y\^2\/(\d*\.?\d+)\^2-x\^2\/(\d*\.?\d+)\^2)", false, CONIC_HYPERBOLA, -1,
     [](const Groups& g, double r) { return Shape{0, 0, sqrt(g(2) * g(2) * r), sqrt(g(1) * g(1) * r)}; }},
    {R"(y\^2\/(\d*\.?\d+)-x\^2\/(\d*\.?\d+))", false, CONIC_HYPERBOLA, -1,
     [](const Groups& g, double r) { return Shape{0, 0, sqrt(g(2) * r), sqrt(g(1) * r)}; }},
    {R"(y\^2-x\^2)", false, CONIC_HYPERBOLA, -1,
     [](const Groups&, double r) { return Shape{0, 0, sqrt(r), sqrt(r)}; }},
    // Parabolas opening up or down, y = k(x - cx)^2 + cy.
    {R"(y=([+-]?\d*\.?\d+|[+-])?\*?x\^2([+-]\d*\.?\d+)?)", true, CONIC_PARABOLA, 1,
     [](const Groups& g, double) { return Shape{0, g(2), g.Coefficient(1), 0}; }},
    {R"(y=([+-]?\d*\.?\d+|[+-])?\*?\(x([+-]?\d*\.?\d+)\)\^2([+-]\d*\.?\d+)?)", true, CONIC_PARABOLA, 1,
     [](const Groups& g, double) { return Shape{-g(2), g(3), g.Coefficient(1), 0}; }},
    {R"(y([+-]\d*\.?\d+)?=([+-]?\d*\.?\d+|[+-])?\*?x\^2)", true, CONIC_PARABOLA, 1,
     [](const Groups& g, double) { return Shape{0, -g(1), g.Coefficient(2), 0}; }},
    {R"(y([+-]?\d*\.?\d+)=([+-]?\d*\.?\d+|[+-])?\*?\(x([+-]?\d*\.?\d+)\)\^2)", true, CONIC_PARABOLA, 1,
     [](const Groups& g, double) { return Shape{-g(3), -g(1), g.Coefficient(2), 0}; }},
    // Parabolas opening sideways, x = k(y - cy)^2 + cx.
    {R"(x=([+-]?\d*\.?\d+|[+-])?\*?y\^2([+-]\d*\.?\d+)?)", true, CONIC_PARABOLA, -1,
     [](const Groups& g, double) { return Shape{g(2), 0, 0, g.Coefficient(1)}; }},
    {R"(x=([+-]?\d*\.?\d+|[+-])?\*?\(y([+-]?\d*\.?\d+)\)\^2([+-]?\d*\.?\d+)?)", true, CONIC_PARABOLA, -1,
     [](const Groups& g, double) { return Shape{g(3), -g(2), 0, g.Coefficient(1)}; }},
    {R"(x([+-]\d*\.?\d+)?=([+-]?\d*\.?\d+|[+-])?\*?y\^2)", true, CONIC_PARABOLA, -1,
     [](const Groups& g, double) { return Shape{-g(1), 0, 0, g.Coefficient(2)}; }},
    {R"(x([+-]\d*\.?\d+)=([+-]?\d*\.?\d+|[+-])?\*?\(y([+-]?\d*\.?\d+)\)\^2)", true, CONIC_PARABOLA, -1,
     [](const Groups& g, double) { return Shape{-g(1), -g(3), 0, g.Coefficient(2)}; }},
};

// The forms write a number as \d*\.?\d+, which leaves std::regex (a backtracking matcher)
// free to cut a run of digits between \d* and \d+ in as many ways as it has digits, and to
// retry every cut of every number whenever the rest fails: a few numbers of forty digits that
// end in a near miss take seconds, and a thousand bytes hours. The same numbers written
// without that freedom, (?:\d+(?:\.\d+)?|\.\d+), are the same language with the same
// groups, and fail on a near miss in time linear in the length.
std::string WithoutAmbiguousNumbers(std::string form) {
    const std::string ambiguous = R"(\d*\.?\d+)";
    const std::string unambiguous = R"((?:\d+(?:\.\d+)?|\.\d+))";
    for (size_t at = form.find(ambiguous); at != std::string::npos; at = form.find(ambiguous, at + unambiguous.size()))
        form.replace(at, ambiguous.size(), unambiguous);
    return form;
}

// Compiled once, on first use, in table order.
const std::vector<std::regex>& CompiledPatterns() {
    static const std::vector<std::regex> compiled = [] {
        std::vector<std::regex> regexes;
        for (const ConicPattern& pattern : kPatterns) regexes.emplace_back(WithoutAmbiguousNumbers(pattern.expression));
        return regexes;
    }();
    return compiled;
}

}  // namespace

void MatchConicPattern(const std::string& left, std::optional<double> rightValue, const std::string& equation,
                       Conic& conic) {
    const std::vector<std::regex>& regexes = CompiledPatterns();
    for (size_t i = 0; i < std::size(kPatterns); ++i) {
        const ConicPattern& pattern = kPatterns[i];
        if (!pattern.matchesWholeEquation && !rightValue) continue;
        const std::string& subject = pattern.matchesWholeEquation ? equation : left;
        std::smatch match;
        if (!std::regex_match(subject, match, regexes[i])) continue;
        // The parabolas never read the right side's value, so any stand-in will do for them.
        const Shape shape = pattern.shape(Groups(match), rightValue.value_or(0));
        conic.kind = pattern.kind;
        conic.orientation = pattern.orientation;
        conic.cx = shape.cx;
        conic.cy = shape.cy;
        conic.ra = shape.ra;
        conic.rb = shape.rb;
        return;
    }
}

}  // namespace kurvano
