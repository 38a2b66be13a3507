// The fine grid's vertical lines are rasterised once as a row and copied down the plot; at
// every device pixel ratio they must come out as the painter itself would draw them there.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "app/plot_geometry.h"
#include "app/paint/plot_painter.h"
#include "app/paint/text_paint.h"

namespace {

const QColor kFineGrid(180, 180, 180);

QImage White(QSize logical, double ratio)
{
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

class FineGridRatioTest : public testing::TestWithParam<double> {};

TEST_P(FineGridRatioTest, VerticalLinesMatchTheirDirectPainting)
{
    const double ratio = GetParam();
    // Scale 7 puts the fine lines at fractional columns of every kind.
    const PlotGeometry g = MakeGeometry(799, 499, 7.0, QPointF(0.013, 0));
    const double s = TickStep(g.u) / 5;

    QImage grid = White(QSize(g.W, g.H), ratio);
    {
        QPainter painter(&grid);
        painter.setRenderHint(QPainter::Antialiasing);
        TextCache texts;
        PaintFrame(painter, texts, g, {false, false, true});
    }
    QImage direct = White(QSize(g.W, g.H), ratio);
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const GridLine& line : VerticalLines(g, s))
            painter.fillRect(QRectF(line.position - 0.25, 0, 0.5, g.H), kFineGrid);
    }
    // A device row halfway between two horizontal fine lines.
    const std::vector<GridLine> rows = HorizontalLines(g, s);
    ASSERT_GE(rows.size(), 3u);
    const int y = static_cast<int>(std::lround((rows[1].position + rows[2].position) / 2 * ratio));
    int worst = 0, ink = 0;
    for (int x = 0; x < grid.width(); ++x) {
        worst = std::max(worst, std::abs(qGreen(grid.pixel(x, y)) - qGreen(direct.pixel(x, y))));
        ink += 255 - qGreen(grid.pixel(x, y));
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(ink, 0);
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, FineGridRatioTest, testing::Values(1.0, 1.5, 2.0));

}  // namespace
