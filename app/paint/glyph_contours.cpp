/*
 * Keeps a text's outline together with the bounds of each of its contours, so that only the
 * contours near a device area are rebuilt into a path. The constructor splits the path at each
 * move and bounds each piece by its control points; Over copies the contours whose device bounds,
 * grown by one pixel, meet the area.
 */
#include "app/paint/glyph_contours.h"

#include <QFontMetricsF>
#include <algorithm>

GlyphContours::GlyphContours(const QString& text, const QFont& font)
{
    // A baseline at the ascent puts the top of the text's cell at y = 0.
    path_.addText(0, QFontMetricsF(font).ascent(), font, text);
    const int count = path_.elementCount();
    for (int first = 0; first < count;) {
        int end = first + 1;
        while (end < count && !path_.elementAt(end).isMoveTo())
            ++end;
        // Bounds of the control points contain the curves, because each curve lies within its
        // control polygon.
        QPointF low = path_.elementAt(first), high = low;
        for (int i = first + 1; i < end; ++i) {
            const QPointF p = path_.elementAt(i);
            low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
            high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
        }
        contours_.push_back({first, end, QRectF(low, high)});
        first = end;
    }
}

QPainterPath GlyphContours::Over(const QRectF& area, const QTransform& toDevice) const
{
    QPainterPath part;
    part.setFillRule(path_.fillRule());
    for (const Contour& contour : contours_) {
        // Bounds of no width still reach the pixels they touch.
        const QRectF reach = toDevice.mapRect(contour.bounds).adjusted(-1, -1, 1, 1);
        if (!reach.intersects(area))
            continue;
        for (int i = contour.first; i < contour.end; ++i) {
            const QPainterPath::Element& e = path_.elementAt(i);
            if (e.isMoveTo()) {
                part.moveTo(e);
            } else if (e.isLineTo()) {
                part.lineTo(e);
            } else {
                // A cubic is stored as three elements: the first control point here, then the
                // second control point and the end point.
                part.cubicTo(e, path_.elementAt(i + 1), path_.elementAt(i + 2));
                i += 2;
            }
        }
    }
    return part;
}

qsizetype GlyphContours::Bytes() const
{
    return static_cast<qsizetype>(sizeof(*this) + path_.elementCount() * sizeof(QPainterPath::Element) +
                                  contours_.capacity() * sizeof(Contour));
}
