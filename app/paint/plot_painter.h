#pragma once
// The frame of the plot: axes, fine grid, main grid with ticks and labels, axis names.

#include "app/plot_geometry.h"

class QPainter;
class TextCache;

struct FrameFlags {
    bool axes = true;
    bool grid = true;
    bool fineGrid = true;
};

void PaintFrame(QPainter& painter, TextCache& texts, const PlotGeometry& g, FrameFlags flags);
