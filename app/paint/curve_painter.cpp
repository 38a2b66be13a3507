#include "app/paint/curve_painter.h"

#include <QPainter>
#include <cmath>

#include "app/paint/clipped_polyline.h"
#include "app/paint/curve_mask.h"
#include "app/paint/text_paint.h"
#include "expr/evaluator.h"

namespace {

const QColor kDefinitionColor(128, 128, 128);

// Curves are cut a few pixels outside the plot, so that their ends pass under its edges.
constexpr double kClipMargin = 4;

QRectF ClipBounds(const PlotGeometry& g)
{
    return QRectF(-kClipMargin, -kClipMargin, g.W + 2 * kClipMargin, g.H + 2 * kClipMargin);
}

// The clip bounds grown by the farthest a stroke reaches from its line: half its width, or a
// mitre cut at twice its width beyond a segment's end.
QRectF MaskArea(const PlotGeometry& g)
{
    constexpr double kReach = 5;
    return ClipBounds(g).adjusted(-kReach, -kReach, kReach, kReach);
}

// Every curve and conic is stroked 2 pixels wide.
constexpr double kCurveWidth = 2.0;

// A polyline clipped near the plot and stroked into the curve mask.
ClippedPolyline CurveLine(CurveMask& mask, const PlotGeometry& g)
{
    return ClippedPolyline(ClipBounds(g),
                           [&mask](const QPointF* points, int count) { mask.AddPolyline(points, count, kCurveWidth); });
}

void TraceEllipse(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& c, double rb)
{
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
        for (int n = -100; n <= 100; ++n) {
            const double t = n * 0.1;
            const double x = c.orientation == 1 ? c.cx + sign * c.ra * std::cosh(t) : c.cx + c.ra * std::sinh(t);
            const double y = c.orientation == 1 ? c.cy + c.rb * std::sinh(t) : c.cy + sign * c.rb * std::cosh(t);
            line.Add({g.PlotX(x), g.PlotY(y)});
        }
        line.Break();
    }
}

void TraceParabola(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& c)
{
    // Over the visible range, at least one point every two pixels, wherever the view is.
    const bool alongX = c.orientation == 1;
    const double lo = alongX ? g.xmin : g.ymin;
    const double hi = alongX ? g.xmax : g.ymax;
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

void PaintDefinitionList(QPainter& painter, TextCache& texts, const PlotGeometry& g, const kurvano::FunctionMap& functions)
{
    if (functions.empty())
        return;
    const QFont font = SerifFont(15);
    const double left = 0.8 * g.W;
    FillText(painter, texts, left, 10, QStringLiteral("已定义函数:"), font, kDefinitionColor);
    int i = 0;
    for (const kurvano::UserFunction& function : functions)
        FillText(painter, texts, left, 30 + 18 * i++, PlotText{QString(), function.text}, font, kDefinitionColor);
}

void PaintLegend(QPainter& painter, TextCache& texts, double left, int index, const std::string& text, QColor color)
{
    FillText(painter, texts, left, 30 + 20 * index, PlotText{QStringLiteral("%1: ").arg(index + 1), text}, SerifFont(20),
             color);
}

void PaintExpressionCurve(QPainter& painter, CurveMask& mask, const PlotGeometry& g, const std::string& text,
                          const kurvano::FunctionMap& functions, int columnStep, QColor color,
                          const QDeadlineTimer& deadline)
{
    // Reading the clock costs as much as a short evaluation: look every few columns.
    constexpr int kColumnsBetweenClockReads = 16;
    mask.Begin(painter, MaskArea(g));
    bool late = false;
    {
        ClippedPolyline line = CurveLine(mask, g);
        double previousY = 0;
        for (int px = 0; px < g.W; px += columnStep) {
            if (px % (kColumnsBetweenClockReads * columnStep) == 0 && deadline.hasExpired()) {
                late = true;
                break;
            }
            const double x = (px - g.x0) / g.u;
            const double v = kurvano::Evaluate(text.c_str(), x, &functions);
            if (!std::isfinite(v)) {
                line.Break();
                continue;
            }
            const double y = g.PlotY(v);
            // A pole: one sample beyond the top edge and the next beyond the bottom, or the reverse.
            if ((previousY < 0 && y > g.H) || (previousY > g.H && y < 0))
                line.Break();
            line.Add({static_cast<double>(px), y});
            previousY = y;
        }
    }
    // A curve that did not finish in time is left out whole rather than drawn in part.
    if (late || deadline.hasExpired())
        mask.Discard();
    else
        mask.Composite(painter, color);
}

void PaintConic(QPainter& painter, CurveMask& mask, const PlotGeometry& g, const kurvano::Conic& conic, QColor color)
{
    mask.Begin(painter, MaskArea(g));
    {
        ClippedPolyline line = CurveLine(mask, g);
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
    mask.Composite(painter, color);
}

void PaintUsageHints(QPainter& painter, TextCache& texts, const PlotGeometry& g)
{
    const QFont font = SerifFont(15);
    FillText(painter, texts, 10, g.H - 50, QStringLiteral("鼠标滚轮缩放"), font, Qt::black);
    FillText(painter, texts, 10, g.H - 30, QStringLiteral("按住左键拖动平移"), font, Qt::black);
}
