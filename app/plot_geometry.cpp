/*
 * Maps between plot units and pixels and derives the grid from that mapping. MakeGeometry sets u
 * pixels per unit from height over scale, puts the origin at the centre shifted by offset, and
 * finds the visible bounds. TickStep picks a step from the 1-2-5 series near 80 pixels. The line
 * functions list multiples of that step lying within a pixel of the plot, and the mark functions
 * attach labels whose decimals follow the step.
 */
#include "app/plot_geometry.h"

#include <cmath>
#include <cstdio>

int OddPlotExtent(int n)
{
    // Rounds down to an odd size: 800 and 801 both give 799.
    return n / 2 * 2 - 1;
}

int UnroundedPlotHeight(QSize client, int inputHeight)
{
    return client.height() - inputHeight - kStatusStripHeight;
}

PlotGeometry MakeGeometry(int width, int height, double scale, QPointF offset)
{
    PlotGeometry g;
    g.W = width;
    g.H = height;
    // Example: height 600 and scale 10 give u = 60; offset (1, 0) on width 800 puts x = 0 at pixel
    // 460, so xmin is about -7.67.
    g.u = height / scale;
    g.x0 = offset.x() * g.u + 0.5 * width;
    g.y0 = 0.5 * height - offset.y() * g.u;
    g.xmin = -g.x0 / g.u;
    g.xmax = (width - g.x0) / g.u;
    g.ymin = (g.y0 - height) / g.u;
    g.ymax = g.y0 / g.u;
    return g;
}

PlotGeometry MakeViewGeometry(QSize client, int inputHeight, double scale, QPointF offset)
{
    return MakeGeometry(OddPlotExtent(client.width()),
                        OddPlotExtent(UnroundedPlotHeight(client, inputHeight)), scale, offset);
}

int ColumnStep(double scale)
{
    return scale > 2 ? 1 : 2;
}

double TickStep(double u)
{
    // Example: u = 60 gives raw 1.33, mag 1 and n below 1.5, so the step is 1; u = 20 gives raw 4
    // and n 4, so the step is 5.
    const double raw = 80 / u;
    const double mag = std::pow(10, std::floor(std::log10(raw)));
    const double n = raw / mag;
    if (n < 1.5)
        return mag;
    if (n < 3)
        return 2 * mag;
    if (n < 7.5)
        return 5 * mag;
    return 10 * mag;
}

namespace {

template <typename ToPixel>
std::vector<GridLine> GridLines(double lo, double hi, double s, int limit, ToPixel toPixel)
{
    std::vector<GridLine> lines;
    // Starts at the multiple of s at or below lo and runs one step past n so the line beyond hi is
    // tried; the one-pixel margin keeps lines on the edges.
    const double first = std::floor(lo / s) * s;
    const int n = static_cast<int>((hi - first) / s);
    for (int i = 0; i <= n + 1; ++i) {
        const double v = i * s + first;
        const double position = toPixel(v);
        if (position >= -1 && position <= limit + 1)
            lines.push_back({v, position});
    }
    return lines;
}

}  // namespace

std::vector<GridLine> VerticalLines(const PlotGeometry& g, double s)
{
    return GridLines(g.xmin, g.xmax, s, g.W, [&g](double v) { return g.PlotX(v); });
}

std::vector<GridLine> HorizontalLines(const PlotGeometry& g, double s)
{
    return GridLines(g.ymin, g.ymax, s, g.H, [&g](double v) { return g.PlotY(v); });
}

// Example: step 0.05 gives 3 decimals, 0.5 gives 2, 5 gives 1, and 50 gives 0.
int LabelDecimals(double step)
{
    if (step < 0.1)
        return 3;
    if (step < 1)
        return 2;
    if (step < 10)
        return 1;
    return 0;
}

std::string LabelText(double v, int decimals)
{
    char text[400];
    if (decimals == 0) {
        const double r = std::round(v);
        // A value within 1e-6 of an integer prints as that integer, through %.0f beyond the long
        // long range near 9e18; any other value gets one decimal even though the step asked for
        // none.
        if (std::fabs(v - r) < 1e-6) {
            // Through an integer, so that a value just below zero shows as 0, not -0.
            if (std::fabs(r) < 9e18)
                std::snprintf(text, sizeof text, "%lld", static_cast<long long>(r));
            else
                std::snprintf(text, sizeof text, "%.0f", r);
            return text;
        }
        decimals = 1;
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::vector<GridMark> VerticalMarks(const PlotGeometry& g, double step)
{
    const int decimals = LabelDecimals(step);
    std::vector<GridMark> marks;
    for (const GridLine& line : VerticalLines(g, step)) {
        // Steps up to 0.1 label only multiples of 5 * step, leaving the other lines unlabelled; a
        // value near zero prints as a bare 0.
        const bool labelled = step > 0.1 || std::fmod(std::fabs(line.v), 5 * step) <= 1e-9;
        marks.push_back({line.v, line.position,
                         !labelled ? "" : std::fabs(line.v) < 1e-10 ? "0" : LabelText(line.v, decimals)});
    }
    return marks;
}

std::vector<GridMark> HorizontalMarks(const PlotGeometry& g, double step)
{
    const int decimals = LabelDecimals(step);
    std::vector<GridMark> marks;
    for (const GridLine& line : HorizontalLines(g, step)) {
        // Horizontal marks leave zero unlabelled, and up to a step of 0.5 they label only
        // multiples of 5 * step, with a looser tolerance than the vertical marks.
        const bool labelled =
            std::fabs(line.v) > 1e-10 && (step > 0.5 || std::fmod(std::fabs(line.v), 5 * step) <= 1e-6);
        marks.push_back({line.v, line.position, labelled ? LabelText(line.v, decimals) : ""});
    }
    return marks;
}
