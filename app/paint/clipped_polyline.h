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
    // for the length of the call.
    using Sink = std::function<void(const QPointF* points, int count)>;

    ClippedPolyline(QRectF bounds, Sink sink);
    ~ClippedPolyline();

    // Joins p to the previous point. A point that is not finite breaks the line instead.
    void Add(QPointF p);
    // The next point starts a new line.
    void Break();
    // Hands over the run in progress.
    void Finish();

private:
    void Flush();

    QRectF bounds_;
    Sink sink_;
    bool havePrevious_ = false;
    QPointF previous_;
    std::vector<QPointF> run_;
};
