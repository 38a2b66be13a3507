#pragma once
// Stroking one long polyline with the painter's pen, cheaply and with the same pixels.

#include <QPointF>

class QPainter;

// Strokes the polyline as QPainter::drawPolyline would. The antialiased stroker's cost grows
// faster than the length of one path, so a long run that goes one way along x (or y) is
// stroked in pieces, each clipped to its own band of whole pixel columns (or rows) and long
// enough to hold every segment, join and end that reaches into its band: every pixel is then
// drawn once, by a piece that holds all the geometry near it.
void StrokeRun(QPainter& painter, const QPointF* points, int count);
