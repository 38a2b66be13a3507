// Curves go through a coverage surface of our own; the picture must be the one the painter's
// own stroker gives for one polyline of the same points, at every device pixel ratio.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/paint/curve_mask.h"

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

class CurveMaskTest : public testing::TestWithParam<double> {};

// To within 8 of 255 in every pixel: the areas are the same, the stroker's coordinates are
// rounded to 1/64 pixel.
TEST_P(CurveMaskTest, GivesThePixelsOfOnePolyline)
{
    const double ratio = GetParam();
    QPen pen(kRed, 2.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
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

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, CurveMaskTest, testing::Values(1.0, 1.5, 2.0));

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
