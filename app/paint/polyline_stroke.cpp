#include "app/paint/polyline_stroke.h"

#include <cmath>
#include <vector>

#include "app/paint/coverage_accumulator.h"

namespace {

struct Segment {
    QPointF from, to;
    QPointF direction;  // unit length
    QPointF normal;     // the direction turned a quarter
};

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Where the painter's outline detours through the corner inside a bend, its two edges enclose
// a sliver twice (half the width times how far the edges reach past the corner); where that is
// under this many square pixels, both sides are joined where their edges cross instead, which
// halves the edges of a smooth curve and changes no pixel by more than that.
constexpr double kSliverArea = 0.01;

// Walks the side of the stroke that lies half a width along the segments' normals, and appends
// its outline: the segments' edges, and at each corner either the mitre (where the side lies on
// the outside of the bend) or a detour through the corner itself (on the inside, where the two
// edges overlap). Cut down to their pieces, these are a rectangle for each segment plus a mitre
// for each bend, overlapping where they overlap, which is how the stroke's area adds up.
void AppendSide(std::vector<QPointF>& outline, const std::vector<Segment>& segments, const StrokePen& pen)
{
    const double offset = pen.width / 2;
    outline.push_back(segments.front().from + offset * segments.front().normal);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Segment& a = segments[i - 1];
        const Segment& b = segments[i];
        const QPointF end = a.to + offset * a.normal;
        const QPointF start = b.from + offset * b.normal;
        const double cross = Cross(a.direction, b.direction);
        const double dot = Dot(a.direction, b.direction);
        // The side is outside the bend when the path turns away from it; a turn straight
        // back has no inside, and is mitred on both sides.
        const bool outside = cross == 0 ? dot < 0 : cross < 0;
        // The edges meet half the width times the tangent of half the turn beyond their ends,
        // or as far before them on the inside.
        const double reach = cross == 0 ? (dot > 0 ? 0 : INFINITY) : offset * (1 - dot) / std::fabs(cross);
        if (offset * reach < kSliverArea) {
            outline.push_back(end + (outside ? reach : -reach) * a.direction);
            continue;
        }
        outline.push_back(end);
        if (!outside) {
            outline.push_back(a.to);
        } else if (reach <= pen.miterLength) {
            outline.push_back(end + reach * a.direction);
        } else {
            // Too sharp: the edges run on for the mitre length and are cut square.
            outline.push_back(end + pen.miterLength * a.direction);
            outline.push_back(start - pen.miterLength * b.direction);
        }
        outline.push_back(start);
    }
    outline.push_back(segments.back().to + offset * segments.back().normal);
}

}  // namespace

void AddPolylineStroke(CoverageAccumulator& coverage, const QPointF* points, int count, const StrokePen& pen)
{
    std::vector<Segment> segments;
    segments.reserve(static_cast<std::size_t>(count));
    int from = 0;
    for (int i = 1; i < count; ++i) {
        const QPointF d = points[i] - points[from];
        const double length = std::hypot(d.x(), d.y());
        // A repeated point is no segment, and makes no corner; nor does a point that is not
        // finite, or so far that the distance to it overflows.
        if (!(length > 0 && length < INFINITY))
            continue;
        segments.push_back({points[from], points[i], d / length, QPointF(-d.y() / length, d.x() / length)});
        from = i;
    }
    if (segments.empty())
        return;
    // Along one side and back along the other, as the same walk over the segments reversed;
    // the flat ends close the outline.
    std::vector<QPointF> outline;
    outline.reserve(segments.size() * 6);
    AppendSide(outline, segments, pen);
    std::vector<Segment> back(segments.rbegin(), segments.rend());
    for (Segment& s : back) {
        std::swap(s.from, s.to);
        s.direction = -s.direction;
        s.normal = -s.normal;
    }
    AppendSide(outline, back, pen);
    coverage.AddPolygon(outline.data(), static_cast<int>(outline.size()));
}
