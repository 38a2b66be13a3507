#include "app/run_stroke.h"

#include <QPainter>
#include <QRect>
#include <cmath>
#include <vector>

namespace {

// Points a band holds at the least.
constexpr int kBandPoints = 64;
// How far a 2-pixel stroke reaches from its line: half its width, and a miter join twice the
// width at the most.
constexpr double kReach = 5;
// Beyond any coordinate that a band needs as an edge: the view is far smaller.
constexpr int kFar = 1 << 24;

double Along(const QPointF& p, bool alongX)
{
    return alongX ? p.x() : p.y();
}

// Whether the coordinate never decreases (or never increases) from one point to the next.
bool IsMonotonic(const QPointF* points, int count, bool alongX)
{
    bool up = true, down = true;
    for (int i = 1; i < count && (up || down); ++i) {
        const double d = Along(points[i], alongX) - Along(points[i - 1], alongX);
        up = up && d >= 0;
        down = down && d <= 0;
    }
    return up || down;
}

void StrokeInBands(QPainter& painter, const QPointF* points, int count, bool alongX)
{
    // Work in increasing coordinates whichever way the run goes.
    const double sign = Along(points[count - 1], alongX) >= Along(points[0], alongX) ? 1 : -1;
    auto at = [&](int i) { return sign * Along(points[i], alongX); };

    int first = 0;  // first point of the current band
    long low = -kFar;  // the band's pixels: low <= coordinate < high
    while (first < count - 1) {
        const int lastPoint = first + kBandPoints < count - kBandPoints ? first + kBandPoints : count - 1;
        const long high = lastPoint == count - 1 ? kFar : std::lround(at(lastPoint));
        if (high > low) {
            // Every segment that reaches into [low, high): from the last point at or before
            // low - reach to the first point at or after high + reach.
            int from = first;
            while (from > 0 && at(from) > low - kReach)
                --from;
            int to = lastPoint;
            while (to < count - 1 && at(to) < high + kReach)
                ++to;
            const long lo = sign > 0 ? low : -high, hi = sign > 0 ? high - 1 : -low - 1;
            painter.setClipRect(alongX ? QRect(QPoint(int(std::max<long>(lo, -kFar)), -kFar),
                                               QPoint(int(std::min<long>(hi, kFar)), kFar))
                                       : QRect(QPoint(-kFar, int(std::max<long>(lo, -kFar))),
                                               QPoint(kFar, int(std::min<long>(hi, kFar)))));
            painter.drawPolyline(points + from, to - from + 1);
            low = high;
        }
        first = lastPoint;
    }
    painter.setClipping(false);
}

// Distance of p from the line through a and b.
double DistanceFromLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::fabs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

// The points without those that lie within a hundredth of a pixel of the line through their
// kept neighbours, looking at most kSpan points ahead. Samples a pixel apart along a gentle
// curve or a straight stretch are mostly such points.
std::vector<QPointF> WithoutStraightPoints(const QPointF* points, int count)
{
    constexpr double kTolerance = 0.01;
    constexpr int kSpan = 16;
    std::vector<QPointF> kept;
    kept.reserve(static_cast<std::size_t>(count));
    int anchor = 0;
    kept.push_back(points[0]);
    while (anchor < count - 1) {
        int reach = anchor + 1;
        for (int j = anchor + 2; j < count && j - anchor <= kSpan; ++j) {
            bool straight = true;
            for (int k = anchor + 1; k < j && straight; ++k)
                straight = DistanceFromLine(points[k], points[anchor], points[j]) <= kTolerance;
            if (!straight)
                break;
            reach = j;
        }
        kept.push_back(points[reach]);
        anchor = reach;
    }
    return kept;
}

}  // namespace

void StrokeRun(QPainter& painter, const QPointF* rawPoints, int rawCount)
{
    const std::vector<QPointF> kept = WithoutStraightPoints(rawPoints, rawCount);
    const QPointF* points = kept.data();
    const int count = static_cast<int>(kept.size());
    if (count >= 3 * kBandPoints) {
        for (bool alongX : {true, false}) {
            if (IsMonotonic(points, count, alongX)) {
                StrokeInBands(painter, points, count, alongX);
                return;
            }
        }
    }
    painter.drawPolyline(points, count);
}
