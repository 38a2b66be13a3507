#pragma once
// What the user typed: the list of definitions, legends, expression curves, conics, hints.

#include <QColor>
#include <QDeadlineTimer>
#include <string>

#include "app/plot_geometry.h"
#include "conic/conic.h"
#include "expr/user_function.h"

class CurveMask;
class QPainter;
class TextCache;

void PaintDefinitionList(QPainter& painter, TextCache& texts, const PlotGeometry& g, const kurvano::FunctionMap& functions);
// The legend line "n: text" of item `index` (from 0) at the given left edge.
void PaintLegend(QPainter& painter, TextCache& texts, double left, int index, const std::string& text, QColor color);
// Samples every `columnStep`-th column of the plot through the evaluator, left to right, and
// draws the curve through `mask`; a curve not done by the deadline is left undrawn.
void PaintExpressionCurve(QPainter& painter, CurveMask& mask, const PlotGeometry& g, const std::string& text,
                          const kurvano::FunctionMap& functions, int columnStep, QColor color,
                          const QDeadlineTimer& deadline);
void PaintConic(QPainter& painter, CurveMask& mask, const PlotGeometry& g, const kurvano::Conic& conic, QColor color);
void PaintUsageHints(QPainter& painter, TextCache& texts, const PlotGeometry& g);
