// What Paint draws, probed pixel by pixel at positions computed from the geometry.
#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/paint/curve_painter.h"
#include "app/paint/curve_mask.h"
#include "app/paint/text_paint.h"
#include "text_pixels.h"
#include "window_fixture.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(128, 0, 0);    // the first curve colour
const QColor kGreen(0, 128, 0);  // the second
const QColor kDark(60, 60, 60);
const QColor kMainGrid(140, 140, 140);
const QColor kFineGrid(180, 180, 180);

// Mostly the first curve colour: red well above green and blue.
bool Reddish(QColor c)
{
    return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
}

class PaintTest : public WindowTest {
protected:
    // Whether any pixel of the plot rectangle has exactly colour c.
    bool AnyPixel(const QImage& image, QRect plotRect, QColor c) const
    {
        for (int y = plotRect.top(); y <= plotRect.bottom(); ++y)
            for (int x = plotRect.left(); x <= plotRect.right(); ++x)
                if (PlotPixel(image, x, y) == c)
                    return true;
        return false;
    }
    bool AnyReddish(const QImage& image, QRect plotRect) const
    {
        for (int y = plotRect.top(); y <= plotRect.bottom(); ++y)
            for (int x = plotRect.left(); x <= plotRect.right(); ++x)
                if (Reddish(PlotPixel(image, x, y)))
                    return true;
        return false;
    }
    void OnlyAxes()
    {
        window->showGrid = false;
        window->showFineGrid = false;
    }
};

TEST_F(PaintTest, AxesCrossAtTheWorldOrigin)
{
    OnlyAxes();
    const QImage image = Render();
    // x0 = 399.5 and y0 = 249.5: the 1.5-pixel axes cover column 399 and row 249 fully.
    EXPECT_EQ(PlotPixel(image, 399, 100), kDark);
    EXPECT_EQ(PlotPixel(image, 100, 249), kDark);
    EXPECT_EQ(PlotPixel(image, 396, 100), kWhite);
    EXPECT_EQ(PlotPixel(image, 100, 246), kWhite);

    window->showAxes = false;
    const QImage bare = Render();
    EXPECT_EQ(PlotPixel(bare, 399, 100), kWhite);
    EXPECT_EQ(PlotPixel(bare, 100, 249), kWhite);
}

TEST_F(PaintTest, GridRowsLieAtTheirWorldValues)
{
    window->showAxes = false;
    window->showFineGrid = false;
    const PlotGeometry g = Geometry();
    const int row = static_cast<int>(g.PlotY(1));  // main line y = 1
    const QImage image = Render();
    EXPECT_EQ(PlotPixel(image, 100, row), kMainGrid);
    EXPECT_EQ(PlotPixel(image, 100, row + 3), kWhite);
    // The main vertical line x = 1 darkens the column it falls on.
    const int column = static_cast<int>(std::floor(g.PlotX(1)));
    EXPECT_LT(PlotPixel(image, column, 30).red(), 230);
    EXPECT_EQ(PlotPixel(image, column + 3, 30), kWhite);

    window->showGrid = false;
    window->showFineGrid = true;
    const QImage fine = Render();
    EXPECT_EQ(PlotPixel(fine, 100, static_cast<int>(g.PlotY(0.2))), kFineGrid);
    EXPECT_EQ(PlotPixel(fine, 100, row), kFineGrid);  // y = 1 is also a fine line
    // The fine vertical line x = 0.2 darkens its column from the top row to the bottom one.
    const int fineColumn = static_cast<int>(std::floor(g.PlotX(0.2)));
    for (int y : {0, 30, g.H - 1})
        EXPECT_LT(PlotPixel(fine, fineColumn, y).red() + PlotPixel(fine, fineColumn + 1, y).red(), 2 * 255 - 20) << y;
    EXPECT_EQ(PlotPixel(fine, fineColumn, 30), PlotPixel(fine, fineColumn, g.H - 1));
    EXPECT_EQ(PlotPixel(fine, fineColumn + 3, 30), kWhite);
    EXPECT_EQ(PlotPixel(fine, fineColumn, g.H + 5), QColor(240, 240, 240));  // the strip
}

TEST_F(PaintTest, TicksAreDarkerThanTheirGridLines)
{
    window->showAxes = false;
    window->showFineGrid = false;
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    const int column = static_cast<int>(std::floor(g.PlotX(1) + 0.5));
    const int row = static_cast<int>(g.PlotY(1));
    // The tick of x = 1 crosses the x axis's row; away from it only the grid line is there.
    EXPECT_LT(PlotPixel(image, column, 247).red(), PlotPixel(image, column, 120).red() - 20);
    EXPECT_LT(PlotPixel(image, static_cast<int>(g.x0) + 3, row).red(), 100);
    EXPECT_EQ(PlotPixel(image, static_cast<int>(g.x0) + 9, row), kMainGrid);
}

TEST_F(PaintTest, LabelsMoveAwayFromTheEdges)
{
    window->showAxes = false;
    window->showFineGrid = false;
    auto darkText = [&](const QImage& image, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (PlotPixel(image, x, y).red() < 110)
                    return true;
        return false;
    };
    const int labelColumn = static_cast<int>(Geometry().PlotX(-3));  // a label with no axis near it

    QImage image = Render();  // the x axis in the middle: labels below it
    double y0 = Geometry().y0;
    EXPECT_TRUE(darkText(image, QRect(labelColumn - 12, int(y0) + 10, 24, 16)));
    EXPECT_FALSE(darkText(image, QRect(labelColumn - 12, int(y0) - 25, 24, 16)));

    window->offset = QPointF(0, -4.2);  // the x axis near the bottom: labels above it
    image = Render();
    y0 = Geometry().y0;
    ASSERT_GT(y0, Geometry().H - 30);
    EXPECT_TRUE(darkText(image, QRect(labelColumn - 12, int(y0) - 25, 24, 16)));
    EXPECT_FALSE(darkText(image, QRect(labelColumn - 12, int(y0) + 8, 24, 8)));

    window->offset = QPointF(7, 0);  // the y axis near the right edge: labels left of it
    image = Render();
    const PlotGeometry g = Geometry();
    const int row = static_cast<int>(g.PlotY(2));
    ASSERT_GT(g.x0, g.W - 20);
    EXPECT_TRUE(darkText(image, QRect(int(g.x0) - 35, row - 6, 28, 12)));
}

TEST_F(PaintTest, AxisNamesStandBesideTheirAxes)
{
    window->showGrid = false;
    window->showFineGrid = false;
    const PlotGeometry g = Geometry();
    // Both in (128, 0, 0): reddish among the grey axes.
    const QImage image = Render();
    EXPECT_TRUE(AnyReddish(image, QRect(g.W - 15, int(g.y0) + 15, 12, 18)));  // "x"
    EXPECT_TRUE(AnyReddish(image, QRect(int(g.x0) - 25, 15, 15, 18)));      // "y"
    window->showAxes = false;
    const QImage bare = Render();
    EXPECT_FALSE(AnyReddish(bare, QRect(g.W - 15, int(g.y0) + 15, 12, 18)));
}

TEST_F(PaintTest, ACurvePassesWhereItsValueLies)
{
    OnlyAxes();
    Type("1");  // the row y = 1 lies at 194.06: the 2-pixel stroke covers row 194
    const QImage image = Render();
    EXPECT_EQ(PlotPixel(image, 100, 194), kRed);
    EXPECT_EQ(PlotPixel(image, 100, 190), kWhite);
}

TEST_F(PaintTest, ParabolaLeavesThroughTheTopWithoutRunningAlongIt)
{
    OnlyAxes();
    Type("x^2");
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    const int column = static_cast<int>(g.PlotX(1));
    EXPECT_TRUE(AnyReddish(image, QRect(column - 1, static_cast<int>(g.PlotY(1)) - 2, 3, 5)));
    // Beyond |x| = 2.2 the curve is above the plot: nothing along the top rows there.
    EXPECT_FALSE(AnyReddish(image, QRect(0, 0, static_cast<int>(g.PlotX(-2.3)), 3)));
    EXPECT_FALSE(AnyReddish(image, QRect(static_cast<int>(g.PlotX(2.3)), 0, 150, 3)));
}

TEST_F(PaintTest, NoStrokeAcrossAPole)
{
    OnlyAxes();
    window->showAxes = false;
    Type("1/x");
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    // Far from y = 0 and from the branches' steep parts near x = 0 there is no curve
    // on the columns next to x = 0.
    EXPECT_FALSE(AnyReddish(image, QRect(397, 60, 5, 140)));
    EXPECT_FALSE(AnyReddish(image, QRect(397, 300, 5, 140)));
    // while the branches themselves are drawn, x = 1 at y = 1.
    EXPECT_TRUE(AnyReddish(image, QRect(static_cast<int>(g.PlotX(1)) - 1, static_cast<int>(g.PlotY(1)) - 2, 3, 5)));
}

TEST_F(PaintTest, AGapSplitsTheCurve)
{
    OnlyAxes();
    window->showAxes = false;
    Type("sqrt(x^2-1)");  // no value for |x| < 1, the value 0 at both ends of the gap
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    const int row = static_cast<int>(g.PlotY(0));
    // Nothing joins the two ends across the gap, along y = 0 ...
    EXPECT_FALSE(AnyReddish(image, QRect(static_cast<int>(g.PlotX(-0.9)), row - 3,
                                         static_cast<int>(1.8 * g.u), 7)));
    // ... while both branches are there.
    for (double x : {-2.0, 2.0})
        EXPECT_TRUE(AnyReddish(image, QRect(static_cast<int>(g.PlotX(x)) - 1,
                                            static_cast<int>(g.PlotY(std::sqrt(3.0))) - 2, 3, 5)));
}

// Whatever a curve costs, sampling it and drawing it, it is drawn whole by the deadline or
// not at all.
TEST_F(PaintTest, ACurveNotDoneByTheDeadlineIsLeftOut)
{
    OnlyAxes();
    const PlotGeometry g = Geometry();
    auto render = [&](QDeadlineTimer deadline) {
        QImage image(g.W, g.H, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        CurveMask mask;
        PaintExpressionCurve(painter, mask, g, "sin(1000*x)", {}, 1, kRed, deadline);
        painter.end();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += Reddish(image.pixelColor(x, y));
        return red;
    };
    EXPECT_EQ(render(QDeadlineTimer(0)), 0);
    EXPECT_GT(render(QDeadlineTimer(QDeadlineTimer::Forever)), g.W * g.H / 20);
}

TEST_F(PaintTest, ParabolaFollowsThePan)
{
    OnlyAxes();
    window->showAxes = false;
    Type("y=x^2");
    window->offset = QPointF(-30, -900);  // the vertex region (30, 900) at the centre
    const QImage image = Render();
    EXPECT_TRUE(AnyReddish(image, QRect(395, 200, 10, 100)));
}

TEST_F(PaintTest, ConicWithNaNRadiusDrawsNothing)
{
    OnlyAxes();
    Type("x");
    const QImage withoutConic = Render();
    Type("x;x^2+y^2=-1");
    ASSERT_EQ(window->conics.size(), 1u);
    ASSERT_TRUE(std::isnan(window->conics[0].ra));
    const QImage withConic = Render();
    // Below the legend rows the two pictures are the same.
    const int top = window->InputHeight() + 60;
    EXPECT_EQ(withConic.copy(0, top, withConic.width(), 400), withoutConic.copy(0, top, withConic.width(), 400));
}

TEST_F(PaintTest, CircleIsTracedAroundItsCentre)
{
    OnlyAxes();
    window->showAxes = false;
    Type("(x-1)^2+(y-2)^2=4");
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    for (const QPointF p : {QPointF(3, 2), QPointF(-1, 2), QPointF(1, 4), QPointF(1, 0)}) {
        SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
        const int x = static_cast<int>(g.PlotX(p.x())), y = static_cast<int>(g.PlotY(p.y()));
        EXPECT_TRUE(AnyReddish(image, QRect(x - 1, y - 1, 3, 3)));
    }
    EXPECT_FALSE(AnyReddish(image, QRect(static_cast<int>(g.PlotX(1)) - 5, static_cast<int>(g.PlotY(2)) - 5, 10, 10)));
}

TEST_F(PaintTest, ConicsOfEveryKindAreTracedThroughTheirPoints)
{
    OnlyAxes();
    window->showAxes = false;
    const struct {
        const char* equation;
        std::vector<QPointF> on;
        std::vector<QPointF> off;
    } cases[] = {
        {"x^2/4+y^2/9=1", {{2, 0}, {-2, 0}, {0, 3}, {0, -3}}, {{0, 0}, {1, 1}}},
        {"y^2-x^2=1", {{0, 1}, {0, -1}, {2, std::sqrt(5.0)}, {-2, -std::sqrt(5.0)}}, {{0, 0}, {1, 0}}},
        {"x^2/4-y^2/9=1", {{2, 0}, {-2, 0}, {3, std::sqrt(11.25)}}, {{0, 0}, {0, 2}}},
        {"x=y^2-1", {{-1, 0}, {0, 1}, {0, -1}, {3, 2}}, {{1, 0}, {-2, 0}}},
        {"y-2=2(x-1)^2", {{1, 2}, {2, 4}, {0, 4}}, {{1, 0}, {3, 2}}},
    };
    const PlotGeometry g = Geometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        Type(c.equation);
        ASSERT_EQ(window->conics.size(), 1u);
        const QImage image = Render();
        for (QPointF p : c.on)
            EXPECT_TRUE(AnyReddish(image, QRect(int(g.PlotX(p.x())) - 2, int(g.PlotY(p.y())) - 2, 5, 5))) << p.x() << ", " << p.y();
        for (QPointF p : c.off)
            EXPECT_FALSE(AnyReddish(image, QRect(int(g.PlotX(p.x())) - 2, int(g.PlotY(p.y())) - 2, 5, 5))) << p.x() << ", " << p.y();
    }
}

TEST_F(PaintTest, LegendsTakeTheColoursOfTheirIndex)
{
    Type("x;2*x;x^2+y^2=1;x^2+y^2=4;x^2+y^2=9");
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    const int conicLeft = static_cast<int>(0.2 * g.W);
    const QRect expressionRows[2] = {QRect(10, 30, 100, 20), QRect(10, 50, 100, 20)};
    EXPECT_TRUE(AnyPixel(image, expressionRows[0], kRed));
    EXPECT_TRUE(AnyPixel(image, expressionRows[1], kGreen));
    EXPECT_TRUE(AnyPixel(image, QRect(conicLeft, 30, 120, 20), kRed));
    EXPECT_TRUE(AnyPixel(image, QRect(conicLeft, 50, 120, 20), kGreen));
    EXPECT_TRUE(AnyPixel(image, QRect(conicLeft, 70, 120, 20), kRed));  // conic 3 wraps to colour 1
}

TEST_F(PaintTest, DefinitionsAreListedAtTheRightWithoutLegendsOrHints)
{
    OnlyAxes();
    window->showAxes = false;
    const PlotGeometry g = Geometry();
    const QImage empty = Render();
    Type("f(x):=x;g(x):=2;h(x):=3");
    const QImage image = Render();
    const QColor gray(128, 128, 128);
    const int left = static_cast<int>(0.8 * g.W);
    for (int top : {10, 30, 48, 66})
        EXPECT_TRUE(AnyPixel(image, QRect(left, top, 120, 15), gray)) << top;
    EXPECT_FALSE(AnyPixel(image, QRect(left, 84, 120, 15), gray));
    // Definitions alone draw no legend and no usage hints.
    EXPECT_EQ(image.copy(0, 0, left, image.height() - 40), empty.copy(0, 0, left, image.height() - 40));
}

TEST_F(PaintTest, LongLegendsAndDefinitionsShowAsTheirWholeTextsFilledInPlace)
{
    OnlyAxes();
    window->showAxes = false;
    std::string legend, definition = "f(t):=t";
    for (int i = 0; i < 1500; ++i) {
        legend += "中文";  // no value anywhere: a legend without a curve
        definition += "+t";
    }
    Type(QString::fromStdString(legend + ";" + definition));
    ASSERT_EQ(window->expressions.size(), 1u);
    const PlotGeometry g = Geometry();
    const QImage image = Render();

    QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, window->InputHeight());
        auto fill = [&painter](QPointF at, const QString& text, int pixelHeight, QColor color) {
            const QFont font = SerifFont(pixelHeight);
            QPainterPath outline;
            outline.addText(0, QFontMetricsF(font).ascent(), font, text);
            painter.save();
            painter.translate(at);
            painter.fillPath(outline, color);
            painter.restore();
        };
        // The list of definitions first, then the legend over it.
        const QColor gray(128, 128, 128);
        fill(QPointF(0.8 * g.W, 10), QStringLiteral("已定义函数:"), 15, gray);
        fill(QPointF(0.8 * g.W, 30), QString::fromStdString(definition), 15, gray);
        fill(QPointF(10, 30), QStringLiteral("1: ") + QString::fromStdString(legend), 20, window->colors[0]);
    }
    const QRect rows(0, window->InputHeight(), g.W, 60);
    EXPECT_LE(LargestDifference(image.copy(rows), expected.copy(rows)), 1);
    EXPECT_GT(Ink(expected.copy(rows)), 255 * 1000);
}

TEST_F(PaintTest, StatusStripLiesBelowThePlot)
{
    const PlotGeometry g = Geometry();
    const QImage image = Render();
    EXPECT_EQ(PlotPixel(image, 5, g.H), QColor(200, 200, 200));
    EXPECT_EQ(PlotPixel(image, 5, g.H + 15), QColor(240, 240, 240));
    EXPECT_EQ(PlotPixel(image, window->ClientSize().width() - 3, g.H + 29), QColor(240, 240, 240));
    EXPECT_EQ(PlotPixel(image, 5, g.H + 30), kWhite);  // the spare row below the strip
}

TEST_F(PaintTest, StatusTextsInTheirColoursAndPlaces)
{
    const PlotGeometry g = Geometry();
    const int wc = window->ClientSize().width();
    const QRect strip(0, g.H + 1, wc, 28);
    auto inColumns = [&](int left, int right) { return QRect(left, strip.top(), right - left, strip.height()); };
    QImage image = Render();
    EXPECT_TRUE(AnyPixel(image, inColumns(10, 60), Qt::black));                               // the hint
    EXPECT_TRUE(AnyPixel(image, inColumns(wc / 2 - 90, wc / 2 + 90), QColor(0, 100, 200)));  // the offset
    EXPECT_TRUE(AnyPixel(image, inColumns(wc - 120, wc - 10), QColor(100, 100, 100)));       // the view
    EXPECT_TRUE(AnyPixel(image, strip, QColor(0, 150, 0)));                                  // the scale
    EXPECT_FALSE(AnyPixel(image, strip, QColor(150, 0, 150)));  // no count without expressions
    Type("x;x^2+y^2=4;f(t):=t");
    image = Render();
    EXPECT_TRUE(AnyPixel(image, strip, QColor(150, 0, 150)));
}

TEST_F(PaintTest, ShortViewsDrawOnlyTheStripOrNothing)
{
    const int fixed = window->menu.height() + window->InputHeight() + kStatusStripHeight;
    window->resize(400, fixed + 10);  // Hc = 10: only the strip, from plot row 10
    QCoreApplication::processEvents();
    QImage image = Render();
    EXPECT_EQ(PlotPixel(image, 5, 10), QColor(200, 200, 200));
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(PlotPixel(image, 200, y), kWhite) << y;

    window->resize(400, fixed - 10);  // Hc < 0: all white
    QCoreApplication::processEvents();
    image = Render();
    for (int y = 0; y < image.height(); ++y)
        ASSERT_EQ(image.pixelColor(200, y), kWhite) << y;
}

}  // namespace
