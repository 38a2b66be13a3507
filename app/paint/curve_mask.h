#pragma once
// Curves drawn through a coverage surface of our own at the device's resolution, then laid
// over the picture once in their colour. The painter's stroker costs time that grows faster
// than the length of a path that overlaps itself, as every dense oscillation does; here every
// piece of the stroke costs the length of its edges, and the picture is the same: one stroke
// covers each pixel once however often it passes, and each later stroke of the curve is laid
// over the earlier ones, as the painter lays one drawn polyline over another.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <vector>

#include "app/paint/coverage_accumulator.h"
#include "app/paint/polyline_stroke.h"

class QPainter;

class CurveMask {
public:
    // Prepares a clear surface for `area`, in the painter's coordinates, which must be a scale
    // and a translation of the device's. Reuses the buffers of the previous use.
    void Begin(const QPainter& painter, QRectF area);
    // Adds a polyline of at least two finite points in the painter's coordinates to the current
    // stroke, in StrokePen::OfWidth(width): flat ends and mitred joins. The area given to Begin
    // must reach the pen's Reach() beyond the points for none of the stroke to be cut off.
    void AddPolyline(const QPointF* points, int count, double width);
    // Ends the current stroke: the next polyline begins a stroke laid over it.
    void EndStroke();
    // Lays what was added over the picture in `color` and clears the surface.
    void Composite(QPainter& painter, QColor color);
    // Forgets what was added.
    void Discard();

private:
    CoverageAccumulator coverage_;
    QImage band_;                // one band of the surface, tinted; transparent outside what was drawn
    QTransform toSurface_;       // painter coordinates to surface pixels
    double scale_ = 1;           // device pixels per painter unit
    double ratio_ = 1;           // the device's pixel ratio
    QPoint origin_;              // the surface's top-left corner in device pixels
    std::vector<QPointF> mapped_;
    // The runs of pixels of the band being laid over, and the tiles, 64 pixels wide, they touch.
    static constexpr int kTileShift = 6;
    struct Span {
        int y, x, n;
    };
    std::vector<Span> spans_;
    std::vector<std::uint8_t> tiles_;
};
