/*
 * Cuts a stream of points into the pieces that lie inside a rectangle. Add clips each new segment
 * against the previous point and gathers the inside points in run_. Flush passes runs of two or
 * more points to the sink. Break ends the line and calls lineEnd_ only when that line produced a
 * run.
 */
#include "app/paint/clipped_polyline.h"

#include <cmath>
#include <utility>

namespace {

// Liang-Barsky: the parameter range [t0, t1] of p + t (q - p) inside the rectangle, or false.
bool ClipSegment(const QRectF& r, QPointF p, QPointF q, double& t0, double& t1)
{
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double den[4] = {-dx, dx, -dy, dy};
    const double num[4] = {p.x() - r.left(), r.right() - p.x(), p.y() - r.top(), r.bottom() - p.y()};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // For a segment parallel to this border, a negative num means its start lies outside, so
        // the whole segment does.
        if (den[i] == 0) {
            if (num[i] < 0)
                return false;
            continue;
        }
        // Example: p.x = -5, q.x = 5 and left = 0 give den = -10, num = -5 and t = 0.5, so the
        // segment enters at its midpoint.
        const double t = num[i] / den[i];
        if (den[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}

QPointF Along(QPointF p, QPointF q, double t)
{
    // Returning the exact ends for t of 0 and 1 passes an unclipped vertex on unchanged, so
    // consecutive segments join exactly.
    return t == 0 ? p : t == 1 ? q : p + t * (q - p);
}

}  // namespace

ClippedPolyline::ClippedPolyline(QRectF bounds, Sink sink, LineEnd lineEnd)
    : bounds_(bounds), sink_(std::move(sink)), lineEnd_(std::move(lineEnd))
{
}

void ClippedPolyline::Add(QPointF p)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
        Break();
        return;
    }
    if (havePrevious_) {
        double t0, t1;
        if (!ClipSegment(bounds_, previous_, p, t0, t1)) {
            Flush();
        } else {
            // A clipped entry point, or an empty run, starts a new run; otherwise the segment
            // continues from the run's last point.
            if (t0 > 0 || run_.empty()) {
                Flush();
                run_.push_back(Along(previous_, p, t0));
            }
            run_.push_back(Along(previous_, p, t1));
            // The segment leaves the rectangle, so the run ends at the exit point.
            if (t1 < 1)
                Flush();
        }
    }
    previous_ = p;
    havePrevious_ = true;
}

void ClippedPolyline::Break()
{
    Flush();
    havePrevious_ = false;
    if (lineGaveRuns_ && lineEnd_)
        lineEnd_();
    lineGaveRuns_ = false;
}

void ClippedPolyline::Finish()
{
    Break();
}

void ClippedPolyline::Flush()
{
    if (run_.size() >= 2) {
        sink_(run_.data(), static_cast<int>(run_.size()));
        lineGaveRuns_ = true;
    }
    run_.clear();
}
