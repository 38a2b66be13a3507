#pragma once
// Stroking one long polyline with the painter's pen, cheaply and with the same picture.

#include <QPointF>

class QPainter;

// Strokes the polyline as QPainter::drawPolyline would, cheaply. The antialiased stroker's
// cost grows with the number of points and faster than the length of one path, so points that
// lie on the line through their neighbours to within a hundredth of a pixel are left out (the
// stroke moves by no more than that), and a long run that goes one way along x (or y) is
// stroked in pieces, each clipped to its own band of whole pixel columns (or rows) and long
// enough to hold every segment, join and end that reaches into its band: every pixel is then
// drawn once, by a piece that holds all the geometry near it.
// At least two points.
void StrokeRun(QPainter& painter, const QPointF* points, int count);
