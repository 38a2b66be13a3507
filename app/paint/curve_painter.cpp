#include "app/paint/curve_painter.h"

#include <QPainter>

#include "app/paint/clipped_polyline.h"
#include "app/paint/curve_mask.h"
#include "app/paint/curve_trace.h"
#include "app/paint/polyline_stroke.h"
#include "app/paint/text_paint.h"

namespace {

const QColor kDefinitionColor(128, 128, 128);

// Every curve and conic is stroked 2 pixels wide.
constexpr double kCurveWidth = 2.0;

// The clip bounds grown by the farthest a stroke reaches from its line.
QRectF MaskArea(const PlotGeometry& g)
{
    const double reach = StrokePen::OfWidth(kCurveWidth).Reach();
    return CurveClipBounds(g).adjusted(-reach, -reach, reach, reach);
}

// A line clipped near the plot and stroked into the curve mask, each line its own stroke.
ClippedPolyline CurveLine(CurveMask& mask, const PlotGeometry& g)
{
    return ClippedPolyline(
        CurveClipBounds(g), [&mask](const QPointF* points, int count) { mask.AddPolyline(points, count, kCurveWidth); },
        [&mask] { mask.EndStroke(); });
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
    mask.Begin(painter, MaskArea(g));
    ClippedPolyline line = CurveLine(mask, g);
    const bool traced = TraceExpression(line, g, text, functions, columnStep, deadline);
    if (traced)
        line.Finish();
    // A curve that did not finish in time is left out whole rather than drawn in part.
    if (!traced || deadline.hasExpired())
        mask.Discard();
    else
        mask.Composite(painter, color);
}

void PaintConic(QPainter& painter, CurveMask& mask, const PlotGeometry& g, const kurvano::Conic& conic, QColor color)
{
    mask.Begin(painter, MaskArea(g));
    ClippedPolyline line = CurveLine(mask, g);
    TraceConic(line, g, conic);
    line.Finish();
    mask.Composite(painter, color);
}

void PaintUsageHints(QPainter& painter, TextCache& texts, const PlotGeometry& g)
{
    const QFont font = SerifFont(15);
    FillText(painter, texts, 10, g.H - 50, QStringLiteral("鼠标滚轮缩放"), font, Qt::black);
    FillText(painter, texts, 10, g.H - 30, QStringLiteral("按住左键拖动平移"), font, Qt::black);
}
