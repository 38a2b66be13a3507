// The whole view below the menu bar, in drawing order.
#include <QPainter>

#include "app/paint/curve_painter.h"
#include "app/paint/plot_painter.h"
#include "app/vexilon.h"

namespace {
constexpr int kCurvePaintMilliseconds = 700;
}  // namespace

void Vexilon::Paint(QPainter& painter) const
{
    const QSize client = ClientSize();
    painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(0, InputHeight());

    const int hc = UnroundedPlotHeight(client, InputHeight());
    if (hc <= 0)
        return;
    if (hc < 20) {
        PaintStatusBar(painter, QSize(client.width(), hc), kStatusStripHeight);
        return;
    }
    const PlotGeometry g = MakeGeometry(OddPlotExtent(client.width()), OddPlotExtent(hc), scale, offset);
    PaintFrame(painter, textCache, g, {showAxes, showGrid, showFineGrid});
    PaintDefinitionList(painter, textCache, g, functions);

    // Curves cost an evaluation a column each, with no bound on how many a line holds or how
    // long one evaluation takes; past this time the rest of them are left undrawn, so that no
    // input line can stall the window.
    const QDeadlineTimer curveDeadline(kCurvePaintMilliseconds);
    auto colorOf = [this](std::size_t i) { return colors[i % colors.size()]; };
    const int columnStep = ColumnStep(scale);
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        PaintLegend(painter, textCache, 10, static_cast<int>(i), expressions[i], colorOf(i));
        PaintExpressionCurve(painter, curveMask, g, expressions[i], functions, columnStep, colorOf(i), curveDeadline);
    }
    for (std::size_t i = 0; i < conics.size(); ++i) {
        PaintLegend(painter, textCache, 0.2 * g.W, static_cast<int>(i), conics[i].text, colorOf(i));
        if (!curveDeadline.hasExpired())
            PaintConic(painter, curveMask, g, conics[i], colorOf(i));
    }
    PaintStatusBar(painter, QSize(g.W, g.H), kStatusStripHeight);
    if (!expressions.empty() || !conics.empty())
        PaintUsageHints(painter, textCache, g);
}
