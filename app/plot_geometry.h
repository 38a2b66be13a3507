#pragma once
// The mapping between world and plot coordinates, and the numeric rules of the grid.
// Plot coordinates are pixels with y downward, (0, 0) at the left edge just below the input.

#include <QPointF>
#include <QSize>
#include <string>
#include <vector>

struct PlotGeometry {
    int W = 0;  // plot width and height, odd
    int H = 0;
    double u = 0;  // pixels per world unit
    double x0 = 0;  // plot position of the world origin, not rounded
    double y0 = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // the visible world range

    double PlotX(double x) const { return x * u + x0; }
    double PlotY(double y) const { return y0 - y * u; }
};

// Height of the status strip along the bottom of the view.
constexpr int kStatusStripHeight = 30;

// n rounded toward zero to an even number, minus 1: 800 and 801 give 799.
int OddPlotExtent(int n);
// Unrounded plot height of a view area: what the input field and the status strip leave.
int UnroundedPlotHeight(QSize client, int inputHeight);
// The geometry of a plot of the given size; scale is the world height it spans.
PlotGeometry MakeGeometry(int width, int height, double scale, QPointF offset);
// The geometry of the plot in a view area of the given size.
PlotGeometry MakeViewGeometry(QSize client, int inputHeight, double scale, QPointF offset);

// Columns between the samples of a curve: every column, or every second one when the plot
// spans 2 world units or less in height.
int ColumnStep(double scale);

// World distance of neighbouring main grid lines: 1, 2 or 5 times a power of ten,
// about 80 pixels apart.
double TickStep(double u);
// One grid line: its world value and its plot column (vertical) or row (horizontal).
struct GridLine {
    double v;
    double position;
};
// The lines of spacing s across the visible range whose column (or row) lies within -1 and
// W + 1 (or H + 1), in increasing v.
std::vector<GridLine> VerticalLines(const PlotGeometry& g, double s);
std::vector<GridLine> HorizontalLines(const PlotGeometry& g, double s);

// A main grid line and its tick label, empty when it has none. The x axis labels every line
// when the step is above 0.1, the y axis when it is above 0.5; otherwise only the multiples of
// five steps. The x axis shows "0" at the origin; the y axis never labels 0.
struct GridMark {
    double v;
    double position;
    std::string label;
};
std::vector<GridMark> VerticalMarks(const PlotGeometry& g, double step);
std::vector<GridMark> HorizontalMarks(const PlotGeometry& g, double step);

// Decimals of a tick label for a step: 3, 2, 1, or 0 for the integer form.
int LabelDecimals(double step);
// The tick label of a world value with the decimals of LabelDecimals.
std::string LabelText(double v, int decimals);
