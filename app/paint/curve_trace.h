#pragma once
// The lines of the user's curves in plot coordinates, as the painter strokes them: each run
// of an expression's finite values and each path of a conic section is a line of its own.

#include <QDeadlineTimer>
#include <QRectF>
#include <string>

#include "app/plot_geometry.h"
#include "conic/conic.h"
#include "expr/user_function.h"

class ClippedPolyline;

// Where curves are cut: a few pixels outside the plot, so that their ends pass under its edges.
QRectF CurveClipBounds(const PlotGeometry& g);

// Samples every `columnStep`-th column of the plot through the evaluator, left to right, and
// adds the curve's points to `line`. Gives false, with the line unfinished, when the deadline
// passed before the last column.
bool TraceExpression(ClippedPolyline& line, const PlotGeometry& g, const std::string& text,
                     const kurvano::FunctionMap& functions, int columnStep, const QDeadlineTimer& deadline);
// Adds the points of the conic's paths to `line`, each path a line of its own.
void TraceConic(ClippedPolyline& line, const PlotGeometry& g, const kurvano::Conic& conic);
