#pragma once
// Fonts of the plot and text placed by the top-left corner of its cell.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QString>

class QPainter;

// Serif at a pixel height: 15 for labels, hints and the list of definitions, 20 for legends.
QFont SerifFont(int pixelHeight);
// Monospace at 16 pixels: the status strip.
QFont StatusFont();

// Texts of the plot, kept between paints: their glyph outlines, and those outlines filled at
// the device's resolution. Extracting outlines from the font costs more than the rest of a
// repaint, and filling them costs more than all of the curves of an ordinary line; the labels,
// legends and hints repeat from one paint to the next.
class TextCache {
public:
    // The outline of the text with its cell's top-left corner at (0, 0).
    const QPainterPath& Outline(const QString& text, const QFont& font);

    // The outline filled in `color`, `ratio` device pixels a unit, with its cell's top-left
    // corner `fraction` of a pixel right of and below a pixel's corner; the image's top-left
    // pixel lies `offset` pixels from that pixel.
    struct Filled {
        QImage image;
        QPoint offset;
    };
    const Filled& Fill(const QString& text, const QFont& font, QColor color, double ratio, QPointF fraction);

private:
    QHash<QString, QPainterPath> outlines_;
    QHash<QString, Filled> filled_;
};

// Fills the outlines of the text with its cell's top-left corner at (x, y), as fillPath would.
void FillText(QPainter& painter, TextCache& outlines, double x, double y, const QString& text,
              const QFont& font, QColor color);
// Draws the text plainly with its cell's top-left corner at (x, y).
void DrawText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
              QColor color);

// The part of the text that can show on a plot `width` pixels wide. A pasted line may hold
// a megabyte in one item; laying out glyphs far beyond the edge would stall every repaint.
QString VisiblePart(const QString& text, int width);
