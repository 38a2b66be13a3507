// Curves go through a coverage surface of our own; the picture must be the one the painter's
// own stroker gives for one polyline of the same points, at every device pixel ratio.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/paint/clipped_polyline.h"
#include "app/paint/curve_mask.h"
#include "app/paint/curve_painter.h"
#include "app/paint/curve_trace.h"
#include "conic/conic.h"

namespace {

const QColor kRed(128, 0, 0);

// Points f(t) for t from `from` up to `to` in steps of `step`.
std::vector<QPointF> Sampled(double from, double to, double step, QPointF (*f)(double))
{
    std::vector<QPointF> points;
    for (double t = from; t < to; t += step)
        points.push_back(f(t));
    return points;
}

struct Shape {
    const char* name;
    std::vector<QPointF> points;
};

const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"gentle wave", Sampled(0, 1600, 1, [](double x) { return QPointF(x, 250 - 110 * std::cos(x / 110)); })},
        {"steep wave", Sampled(0, 1600, 1, [](double x) { return QPointF(x, 250 - 160 * std::sin(x / 9)); })},
        {"zigzag", Sampled(0, 1600, 2, [](double x) { return QPointF(x, 250 + (int(x) % 4 ? -200 : 200)); })},
        {"leftwards", Sampled(0, 1600, 1, [](double x) { return QPointF(1599.5 - x, 250 + 100 * std::sin(x / 30)); })},
        {"upwards branch", Sampled(-3, 3, 0.01, [](double t) { return QPointF(800 + 90 * std::cosh(t), 250 - 24 * std::sinh(t)); })},
        {"circle", Sampled(0, 6.3, 0.0175, [](double t) { return QPointF(800 + 200 * std::cos(t), 250 + 200 * std::sin(t)); })},
        {"dense oscillation", Sampled(0, 400, 1, [](double x) { return QPointF(x + 0.3, 250 - 200 * std::sin(1.7 * x)); })},
        {"dense zigzag off the grid",
         Sampled(0, 400, 1.3, [](double x) { return QPointF(x + 0.45, 250.2 + (int(x / 1.3) % 2 ? -150 : 170) + x / 7); })},
        {"chirp", Sampled(0, 700, 1, [](double x) { return QPointF(x, 250 - 180 * std::sin(x * x / 2000)); })},
        {"poles", Sampled(0.5, 600, 1, [](double x) { return QPointF(x, std::clamp(250 - 30 / std::tan(x / 13), -4.0, 504.0)); })},
        {"sharp turns both ways", {{100, 100}, {300, 120}, {120, 140}, {320, 300}, {310, 100}, {330, 480}, {500, 470}, {490, 20}}},
        {"straight back and repeated points", {{100, 100}, {300, 100}, {300, 100}, {150, 100}, {150, 300}, {150, 120}, {400, 420}}},
        {"random walk", [] {
             std::vector<QPointF> points;
             unsigned state = 12345;
             auto next = [&] { return (state = state * 1103515245u + 12345u) / 65536 % 1000 / 1000.0; };
             for (int i = 0; i < 300; ++i)
                 points.push_back({20 + 1560 * next(), 10 + 480 * next()});
             return points;
         }()},
        {"leaving and re-entering", Sampled(0, 1600, 3, [](double x) { return QPointF(x, 250 - 400 * std::sin(x / 40)); })},
    };
    return shapes;
}

// A white image of 1600 x 500 units at the given device pixel ratio, drawn on antialiased.
QImage Render(double ratio, const std::function<void(QPainter&)>& draw)
{
    QImage image(QSize(1600, 500) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The largest difference of a colour channel between two images of one size, and where.
int WorstDifference(const QImage& a, const QImage& b, QPoint* where)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > worst) {
                worst = d;
                *where = QPoint(x, y);
            }
        }
    return worst;
}

// The pen the curves are drawn with.
QPen CurvePen()
{
    QPen pen(kRed, 2.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

class CurveMaskTest : public testing::TestWithParam<double> {};

// To within 8 of 255 in every pixel: the areas are the same, the stroker's coordinates are
// rounded to 1/64 pixel.
TEST_P(CurveMaskTest, GivesThePixelsOfOnePolyline)
{
    const double ratio = GetParam();
    const QPen pen = CurvePen();
    CurveMask mask;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const QPointF* points = shape.points.data();
        const int count = static_cast<int>(shape.points.size());
        const QImage whole = Render(ratio, [&](QPainter& p) {
            p.setPen(pen);
            p.drawPolyline(points, count);
        });
        const QImage ours = Render(ratio, [&](QPainter& p) {
            mask.Begin(p, QRectF(0, 0, 1600, 500));
            mask.AddPolyline(points, count, 2.0);
            mask.Composite(p, kRed);
        });
        QPoint where;
        EXPECT_LE(WorstDifference(whole, ours, &where), 8) << "at " << where.x() << "," << where.y();
    }
}

// Lines of several runs, each of them stroked on its own and laid over the others: poles,
// branches of hyperbolas that lie on one another or nearly so.
struct Line {
    const char* text;
    double scale;
};

const Line kManyRuns[] = {
    {"x^2/0-y^2/1=1", 9}, {"1/sin(100*x)", 9}, {"tan(1000*x)", 9}, {"x^2/0.0001-y^2/10000=1", 100},
    {"1/x", 9},           {"x^2-y^2=0.01", 0.5}, {"sqrt(1-x^2);-sqrt(1-x^2)", 3},
};

// The line's runs drawn the painter's way, one polyline for each, through the same cut to the
// plot; or the window's way, through the curve mask.
QImage RenderLine(const Line& line, const PlotGeometry& g, double ratio, bool ourWay)
{
    const kurvano::Conic conic = kurvano::RecognizeConic(line.text);
    std::vector<std::string> expressions;
    if (conic.kind == kurvano::CONIC_NONE)
        for (const QString& item : QString(line.text).split(';'))
            expressions.push_back(item.toStdString());
    const QDeadlineTimer never(QDeadlineTimer::Forever);
    QImage image(QSize(g.W, g.H) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ourWay) {
        CurveMask mask;
        for (const std::string& text : expressions)
            PaintExpressionCurve(painter, mask, g, text, {}, ColumnStep(line.scale), kRed, never);
        if (conic.kind != kurvano::CONIC_NONE)
            PaintConic(painter, mask, g, conic, kRed);
        return image;
    }
    painter.setPen(CurvePen());
    QPainterPath run;
    ClippedPolyline polyline(
        CurveClipBounds(g),
        [&](const QPointF* points, int count) {
            run.moveTo(points[0]);
            for (int i = 1; i < count; ++i)
                run.lineTo(points[i]);
        },
        [&] {
            painter.drawPath(run);
            run = QPainterPath();
        });
    for (const std::string& text : expressions) {
        TraceExpression(polyline, g, text, {}, ColumnStep(line.scale), never);
        polyline.Finish();
    }
    if (conic.kind != kurvano::CONIC_NONE) {
        TraceConic(polyline, g, conic);
        polyline.Finish();
    }
    return image;
}

TEST_P(CurveMaskTest, GivesThePixelsOfOnePolylinePerRun)
{
    const double ratio = GetParam();
    for (const Line& line : kManyRuns) {
        SCOPED_TRACE(line.text);
        const PlotGeometry g = MakeGeometry(799, 499, line.scale, QPointF(0, 0));
        const QImage reference = RenderLine(line, g, ratio, false);
        const QImage ours = RenderLine(line, g, ratio, true);
        QPoint where;
        EXPECT_LE(WorstDifference(reference, ours, &where), 8) << "at " << where.x() << "," << where.y();
        EXPECT_NE(reference, QImage(reference.size(), reference.format()));
    }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, CurveMaskTest, testing::Values(1.0, 1.5, 2.0));

// The surface ends where the area given to it ends, and what reaches beyond is cut there, as a
// clip of the painter's cuts it.
TEST(CurveMask, StrokesReachingBeyondTheAreaAreCutAtItsBorders)
{
    const QRectF area(50, 40, 300, 200);
    const std::vector<std::vector<QPointF>> lines = {
        {{100, 100}, {400, 100}},  {{300, 120}, {0, 120}},   {{120, 10}, {130, 300}},
        {{20, 20}, {380, 260}},    {{0, 239.5}, {500, 239.5}}, {{349.3, 0}, {349.3, 500}},
        {{60, 30}, {360, 150}, {60, 250}},
    };
    CurveMask mask;
    for (const std::vector<QPointF>& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line.front()) + " " + testing::PrintToString(line.back()));
        const QImage clipped = Render(1.0, [&](QPainter& p) {
            p.setClipRect(area);
            p.setPen(CurvePen());
            p.drawPolyline(line.data(), static_cast<int>(line.size()));
        });
        const QImage ours = Render(1.0, [&](QPainter& p) {
            mask.Begin(p, area);
            mask.AddPolyline(line.data(), static_cast<int>(line.size()), 2.0);
            mask.Composite(p, kRed);
        });
        QPoint where;
        EXPECT_LE(WorstDifference(clipped, ours, &where), 8) << "at " << where.x() << "," << where.y();
    }
}

// Whatever the previous use left, a new one starts from a clear surface.
TEST(CurveMask, BeginStartsClear)
{
    CurveMask mask;
    const std::vector<QPointF> left = {{100, 10}, {100, 490}}, right = {{900, 10}, {900, 490}};
    const QImage image = Render(1.0, [&](QPainter& p) {
        mask.Begin(p, QRectF(0, 0, 1600, 500));
        mask.AddPolyline(left.data(), 2, 2.0);
        mask.Begin(p, QRectF(0, 0, 1600, 500));
        mask.AddPolyline(right.data(), 2, 2.0);
        mask.Composite(p, kRed);
    });
    EXPECT_EQ(image.pixelColor(100, 250), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(900, 250), kRed);
}

// Polylines added one after another are laid over together, in one colour; what is discarded
// leaves no trace in the next picture.
TEST(CurveMask, DiscardedStrokesLeaveNothingBehind)
{
    CurveMask mask;
    const std::vector<QPointF> line = {{10, 250}, {1590, 250}};
    const QImage first = Render(1.0, [&](QPainter& p) {
        mask.Begin(p, QRectF(0, 0, 1600, 500));
        mask.AddPolyline(line.data(), 2, 2.0);
        mask.Discard();
        mask.Composite(p, kRed);
    });
    EXPECT_EQ(first.pixelColor(800, 250), QColor(Qt::white));
    const std::vector<QPointF> other = {{800, 10}, {800, 490}};
    const QImage second = Render(1.0, [&](QPainter& p) {
        mask.Begin(p, QRectF(0, 0, 1600, 500));
        mask.AddPolyline(other.data(), 2, 2.0);
        mask.Composite(p, kRed);
    });
    EXPECT_EQ(second.pixelColor(800, 100), kRed);
    EXPECT_EQ(second.pixelColor(400, 250), QColor(Qt::white));
}

}  // namespace
