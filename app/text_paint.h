#pragma once
// Fonts of the plot and text placed by the top-left corner of its cell.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QString>

class QPainter;

// Serif at a pixel height: 15 for labels, hints and the list of definitions, 20 for legends.
QFont SerifFont(int pixelHeight);
// Monospace at 16 pixels: the status strip.
QFont StatusFont();

// Glyph outlines of texts, kept between paints: extracting them from the font costs more than
// the rest of a repaint, and the labels, legends and hints repeat from one paint to the next.
class TextOutlines {
public:
    // The outline of the text with its cell's top-left corner at (0, 0).
    const QPainterPath& Get(const QString& text, const QFont& font);

private:
    QHash<QString, QPainterPath> outlines_;
};

// Fills the outlines of the text with its cell's top-left corner at (x, y).
void FillText(QPainter& painter, TextOutlines& outlines, double x, double y, const QString& text,
              const QFont& font, QColor color);
// Draws the text plainly with its cell's top-left corner at (x, y).
void DrawText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
              QColor color);

// The part of the text that can show on a plot `width` pixels wide. A pasted line may hold
// a megabyte in one item; laying out glyphs far beyond the edge would stall every repaint.
QString VisiblePart(const QString& text, int width);
