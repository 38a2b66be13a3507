#pragma once
// The outline of a polyline stroked with flat ends and mitred joins, as the painter's stroker
// builds it, handed over as pieces whose areas add up to the stroke: one rectangle for each
// segment and, on the outer side of each bend, the mitre that fills the gap between two
// rectangles. Where the stroke overlaps itself the pieces overlap, as the stroker's outline does.

#include <QPointF>
#include <cmath>

class CoverageAccumulator;

struct StrokePen {
    double width = 2;
    // How far a mitre may reach beyond the corner of its segment, along the segment, before it
    // is cut square: the pen's mitre limit, 2 by default, times its width.
    double miterLength = 4;

    // The painter's default pen of a width: mitres cut at twice the width.
    static StrokePen OfWidth(double width) { return {width, 2 * width}; }
    // The farthest the outline reaches from the polyline's points: a mitre cut square at its
    // length beyond a corner, and half the width to the side of it.
    double Reach() const { return std::hypot(miterLength, width / 2); }
};

// At least two points, all finite; where one is not, less is drawn, and no harm done.
void AddPolylineStroke(CoverageAccumulator& coverage, const QPointF* points, int count, const StrokePen& pen);
