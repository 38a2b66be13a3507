#pragma once
// A polyline cut to a rectangle before it reaches the painter. The antialiased stroker costs
// time in proportion to how far a vertex lies outside the image, and curves and conics can
// reach millions of pixels out; clipping keeps every segment's slope and drops what is outside.

#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

class ClippedPolyline {
public:
    // Called with each visible run of at least two points, in order; the points stay valid
    // for the length of the call. A line that leaves the rectangle and comes back gives a run
    // for each of its visible parts.
    using Sink = std::function<void(const QPointF* points, int count)>;
    // Called when a line that gave at least one run ends.
    using LineEnd = std::function<void()>;

    ClippedPolyline(QRectF bounds, Sink sink, LineEnd lineEnd = {});
    ClippedPolyline(const ClippedPolyline&) = delete;
    ClippedPolyline& operator=(const ClippedPolyline&) = delete;

    // Joins p to the previous point. A point that is not finite breaks the line instead.
    void Add(QPointF p);
    // Ends the line: the next point starts a new one.
    void Break();
    // Hands over the run in progress and ends the line. What is added and never finished is
    // not handed over.
    void Finish();

private:
    void Flush();

    QRectF bounds_;
    Sink sink_;
    LineEnd lineEnd_;
    bool lineGaveRuns_ = false;
    bool havePrevious_ = false;
    QPointF previous_;
    std::vector<QPointF> run_;
};
