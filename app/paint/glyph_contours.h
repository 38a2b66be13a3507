#pragma once
// The outline of a text as QPainterPath::addText gives it, with the bounds of each of its
// contours, so that the part of it over a few pixels can be filled without the rest.

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

class GlyphContours {
public:
    // The outline of the text with its cell's top-left corner at (0, 0).
    GlyphContours(const QString& text, const QFont& font);

    const QPainterPath& Path() const { return path_; }
    // The bounds of its control points; empty for a text without ink.
    QRectF Bounds() const { return path_.controlPointRect(); }
    // The contours that may cover some of `area`, an area of the device that `toDevice` maps
    // the outline onto. A contour wholly outside a pixel adds nothing to its coverage, whatever
    // the fill rule, so the pixels of `area` come out as the whole outline gives them.
    QPainterPath Over(const QRectF& area, const QTransform& toDevice) const;
    // The memory the outline holds.
    qsizetype Bytes() const;

private:
    struct Contour {
        int first, end;  // elements of the path
        QRectF bounds;   // of its control points
    };
    QPainterPath path_;
    std::vector<Contour> contours_;
};
