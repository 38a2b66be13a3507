#pragma once
// Fonts of the plot and text placed by the top-left corner of its cell.

#include <QColor>
#include <QFont>
#include <QString>

#include "app/paint/plot_text.h"
#include "app/paint/text_cache.h"

class QPainter;

// Serif at a pixel height: 15 for labels, hints and the list of definitions, 20 for legends.
QFont SerifFont(int pixelHeight);
// Monospace at 16 pixels: the status strip.
QFont StatusFont();

// Fills the outlines of the text with its cell's top-left corner at (x, y), as fillPath would.
void FillText(QPainter& painter, TextCache& texts, double x, double y, const PlotText& text, const QFont& font,
              QColor color);
void FillText(QPainter& painter, TextCache& texts, double x, double y, const QString& text, const QFont& font,
              QColor color);
// Draws the text plainly with its cell's top-left corner at (x, y).
void DrawText(QPainter& painter, int x, int y, const QString& text, const QFont& font,
              QColor color);
