/*
 * Turns the user's expressions and conic sections into points in plot pixels for a
 * ClippedPolyline, calling Break wherever one drawn line must end and the next begin.
 * TraceExpression samples columns against a deadline, and TraceConic picks a parametric tracer by
 * the conic's kind.
 */
#include "app/paint/curve_trace.h"

#include <cmath>

#include "app/paint/clipped_polyline.h"
#include "expr/evaluator.h"

namespace {

constexpr double kClipMargin = 4;

void TraceEllipse(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& c, double rb)
{
    // This gives 361 points, and k = 0 and k = 360 both fall on the start, so the outline closes;
    // a circle passes ra as both radii.
    const double twoPi = 6.283185307179586;
    for (int k = 0; k <= 360; ++k) {
        const double t = k * twoPi / 360;
        line.Add({g.PlotX(c.cx + c.ra * std::cos(t)), g.PlotY(c.cy + rb * std::sin(t))});
    }
}

void TraceHyperbola(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& c)
{
    // Two branches: right then left when it opens along x, upper then lower along y.
    for (int sign : {1, -1}) {
        // Each branch gets 201 points, with t running from -10 to 10 in steps of 0.1.
        for (int n = -100; n <= 100; ++n) {
            const double t = n * 0.1;
            const double x = c.orientation == 1 ? c.cx + sign * c.ra * std::cosh(t) : c.cx + c.ra * std::sinh(t);
            const double y = c.orientation == 1 ? c.cy + c.rb * std::sinh(t) : c.cy + sign * c.rb * std::cosh(t);
            line.Add({g.PlotX(x), g.PlotY(y)});
        }
        // Breaking here keeps the two branches from being joined.
        line.Break();
    }
}

void TraceParabola(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& c)
{
    // Over the visible range, at least one point every two pixels, wherever the view is.
    const bool alongX = c.orientation == 1;
    const double lo = alongX ? g.xmin : g.ymin;
    const double hi = alongX ? g.xmax : g.ymax;
    // Each segment spans about two pixels: W = 801 gives 401 segments.
    const int segments = ((alongX ? g.W : g.H) + 1) / 2;
    for (int i = 0; i <= segments; ++i) {
        const double s = lo + (hi - lo) * i / segments;
        if (alongX)
            line.Add({g.PlotX(s), g.PlotY(c.ra * (s - c.cx) * (s - c.cx) + c.cy)});
        else
            line.Add({g.PlotX(c.rb * (s - c.cy) * (s - c.cy) + c.cx), g.PlotY(s)});
    }
}

}  // namespace

QRectF CurveClipBounds(const PlotGeometry& g)
{
    return QRectF(-kClipMargin, -kClipMargin, g.W + 2 * kClipMargin, g.H + 2 * kClipMargin);
}

bool TraceExpression(ClippedPolyline& line, const PlotGeometry& g, const std::string& text,
                     const kurvano::FunctionMap& functions, int columnStep, const QDeadlineTimer& deadline)
{
    // Reading the clock costs as much as a short evaluation: look every few columns.
    constexpr int kColumnsBetweenClockReads = 16;
    // Because previousY starts inside the plot, the first sample never counts as a pole.
    double previousY = 0;
    for (int px = 0; px < g.W; px += columnStep) {
        // With columnStep 2, the clock is read at px 0, 32, 64 and so on.
        if (px % (kColumnsBetweenClockReads * columnStep) == 0 && deadline.hasExpired())
            return false;
        const double x = (px - g.x0) / g.u;
        const double v = kurvano::Evaluate(text.c_str(), x, &functions);
        // A value that is not finite ends the line, and previousY keeps the last finite value.
        if (!std::isfinite(v)) {
            line.Break();
            continue;
        }
        // With H = 600, a sample at y = -50 followed by one at y = 700 breaks the line below, so
        // the pole is not joined by a stroke across the plot.
        const double y = g.PlotY(v);
        // A pole: one sample beyond the top edge and the next beyond the bottom, or the reverse.
        if ((previousY < 0 && y > g.H) || (previousY > g.H && y < 0))
            line.Break();
        line.Add({static_cast<double>(px), y});
        previousY = y;
    }
    return true;
}

void TraceConic(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& conic)
{
    switch (conic.kind) {
    case kurvano::CONIC_CIRCLE:
        TraceEllipse(line, g, conic, conic.ra);
        break;
    case kurvano::CONIC_ELLIPSE:
        TraceEllipse(line, g, conic, conic.rb);
        break;
    case kurvano::CONIC_HYPERBOLA:
        TraceHyperbola(line, g, conic);
        break;
    case kurvano::CONIC_PARABOLA:
        TraceParabola(line, g, conic);
        break;
    case kurvano::CONIC_NONE:
        break;
    }
}
