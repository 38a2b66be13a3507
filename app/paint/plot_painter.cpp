#include "app/paint/plot_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/paint/text_paint.h"

namespace {

const QColor kAxisColor(60, 60, 60);
const QColor kFineGridColor(180, 180, 180);
const QColor kMainGridColor(140, 140, 140);
const QColor kAxisNameColor(128, 0, 0);

// Straight strokes with flat ends along a row or a column cover exactly a rectangle;
// filling it gives the same antialiased coverage at a fraction of the stroker's cost.
void VerticalStroke(QPainter& painter, double x, double top, double bottom, double width, QColor c)
{
    painter.fillRect(QRectF(x - width / 2, top, width, bottom - top), c);
}

void HorizontalStroke(QPainter& painter, double left, double right, double y, double width, QColor c)
{
    painter.fillRect(QRectF(left, y - width / 2, right - left, width), c);
}

// A one-pixel line on a whole row.
void RowLine(QPainter& painter, int width, double sy, QColor c)
{
    painter.fillRect(QRect(0, static_cast<int>(sy), width, 1), c);
}

void PaintAxes(QPainter& painter, const PlotGeometry& g)
{
    HorizontalStroke(painter, 0, g.W, g.y0, 1.5, kAxisColor);
    VerticalStroke(painter, g.x0, 0, g.H, 1.5, kAxisColor);
}

// The vertical fine lines run from the top to the bottom of the plot, so every row of them is
// the same: one row is rasterised, antialiased, and copied down the plot. Blitting rows costs
// a fraction of rasterising a hundred or more lines a thousand rows high, for the same pixels.
// The row is made at the device's resolution, so that each line is as sharp as the painter
// would draw it there.
void PaintFineVerticals(QPainter& painter, const PlotGeometry& g, double s)
{
    constexpr int kBandRows = 64;
    const double ratio = painter.device()->devicePixelRatioF();
    const int width = static_cast<int>(std::ceil((g.W + 2) * ratio));  // lines up to column W + 1 still touch the view
    const int height = static_cast<int>(std::ceil(g.H * ratio));
    QImage row(width, 1, QImage::Format_ARGB32_Premultiplied);
    row.setDevicePixelRatio(ratio);
    row.fill(Qt::transparent);
    {
        QPainter rowPainter(&row);
        rowPainter.setRenderHint(QPainter::Antialiasing);
        for (const GridLine& line : VerticalLines(g, s))
            VerticalStroke(rowPainter, line.position, 0, 1, 0.5, kFineGridColor);
    }
    QImage band(width, kBandRows, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    for (int y = 0; y < kBandRows; ++y)
        std::memcpy(band.scanLine(y), row.constScanLine(0), static_cast<std::size_t>(row.bytesPerLine()));
    for (int y = 0; y < height; y += kBandRows) {
        const int rows = std::min(kBandRows, height - y);
        painter.drawImage(QRectF(0, y / ratio, width / ratio, rows / ratio), band, QRectF(0, 0, width, rows));
    }
}

void PaintFineGrid(QPainter& painter, const PlotGeometry& g, double step)
{
    PaintFineVerticals(painter, g, step / 5);
    for (const GridLine& line : HorizontalLines(g, step / 5))
        RowLine(painter, g.W, line.position, kFineGridColor);
}

void PaintMainGrid(QPainter& painter, TextCache& texts, const PlotGeometry& g, double step)
{
    const QFont font = SerifFont(15);
    const QFontMetricsF metrics(font);
    const double th = metrics.height();

    for (const GridMark& mark : VerticalMarks(g, step)) {
        const double sx = mark.position;
        VerticalStroke(painter, sx, 0, g.H, 0.8, kMainGridColor);
        VerticalStroke(painter, sx, g.y0 - 5, g.y0 + 5, 1.0, kAxisColor);
        if (mark.label.empty())
            continue;
        const QString text = QString::fromStdString(mark.label);
        const double tw = metrics.horizontalAdvance(text);
        // Above the axis when below it would come within 20 pixels of the bottom edge.
        const double y = g.y0 + 10 + th > g.H - 20 ? g.y0 - th - 5 : g.y0 + 10;
        FillText(painter, texts, std::trunc(sx - tw / 2), std::trunc(y), text, font, kAxisColor);
    }
    for (const GridMark& mark : HorizontalMarks(g, step)) {
        const double sy = mark.position;
        RowLine(painter, g.W, sy, kMainGridColor);
        HorizontalStroke(painter, g.x0 - 5, g.x0 + 5, sy, 1.0, kAxisColor);
        if (mark.label.empty())
            continue;
        const QString text = QString::fromStdString(mark.label);
        const double tw = metrics.horizontalAdvance(text);
        // Left of the axis when right of it would come within 20 pixels of the right edge.
        const double x = g.x0 + 10 + tw > g.W - 20 ? g.x0 - tw - 5 : g.x0 + 10;
        FillText(painter, texts, std::trunc(x), std::trunc(sy - th / 2), text, font, kAxisColor);
    }
}

void PaintAxisNames(QPainter& painter, TextCache& texts, const PlotGeometry& g)
{
    const QFont font = SerifFont(15);
    const double w = QFontMetricsF(font).horizontalAdvance(QStringLiteral("y"));
    FillText(painter, texts, g.W - 15, std::trunc(g.y0 + 15), QStringLiteral("x"), font, kAxisNameColor);
    FillText(painter, texts, std::trunc(g.x0 - w - 10), 15, QStringLiteral("y"), font, kAxisNameColor);
}

}  // namespace

void PaintFrame(QPainter& painter, TextCache& texts, const PlotGeometry& g, FrameFlags flags)
{
    if (flags.axes)
        PaintAxes(painter, g);
    const double step = TickStep(g.u);
    if (flags.fineGrid)
        PaintFineGrid(painter, g, step);
    if (flags.grid)
        PaintMainGrid(painter, texts, g, step);
    if (flags.axes)
        PaintAxisNames(painter, texts, g);
}
