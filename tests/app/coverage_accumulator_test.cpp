// The coverage surface against coverages worked out independently: each pixel's share of each
// polygon's area, by cutting the polygon to the pixel's square. Built twice, against rows
// resolved eight pixels at a time and against the plain loop.
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "app/paint/coverage_accumulator.h"

namespace {

using Polygon = std::vector<QPointF>;
using Layer = std::vector<Polygon>;

// The polygon cut to the half plane where inside(p) holds, along its border.
template <class Inside, class Cross>
Polygon CutTo(const Polygon& polygon, Inside inside, Cross cross)
{
    Polygon out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b))
            out.push_back(cross(a, b));
    }
    return out;
}

double SignedArea(const Polygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// The area of the polygon over the unit square at (px, py), each part counted as often as the
// polygon winds around it, in the sense of the polygon's turn. Cutting a polygon to a square
// keeps how often it winds around every point inside the square.
double AreaOverPixel(const Polygon& polygon, int px, int py)
{
    auto atX = [](double x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    Polygon p = CutTo(polygon, [&](QPointF q) { return q.x() >= px; }, atX(px));
    p = CutTo(p, [&](QPointF q) { return q.x() <= px + 1; }, atX(px + 1));
    p = CutTo(p, [&](QPointF q) { return q.y() >= py; }, atY(py));
    p = CutTo(p, [&](QPointF q) { return q.y() <= py + 1; }, atY(py + 1));
    return p.size() < 3 ? 0 : SignedArea(p);
}

// The expected coverage of every pixel, 0 to 1: within a layer the areas add up to at most 1;
// each layer covers what the earlier ones left uncovered.
std::vector<double> ExpectedCoverage(const std::vector<Layer>& layers, int width, int height)
{
    std::vector<double> uncovered(static_cast<std::size_t>(width) * height, 1.0);
    for (const Layer& layer : layers) {
        std::vector<double> sum(uncovered.size(), 0.0);
        for (const Polygon& polygon : layer) {
            const double area = SignedArea(polygon);
            if (area == 0)
                continue;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    sum[static_cast<std::size_t>(y) * width + x] += AreaOverPixel(polygon, x, y) / (area > 0 ? 1 : -1);
        }
        for (std::size_t i = 0; i < sum.size(); ++i)
            uncovered[i] *= 1 - std::min(std::fabs(sum[i]), 1.0);
    }
    for (double& u : uncovered)
        u = 1 - u;
    return uncovered;
}

// What the surface hands over, as alpha values of every pixel; a pixel handed over twice is
// marked with the impossible value -1.
std::vector<int> Drained(CoverageAccumulator& surface)
{
    const int width = surface.width();
    std::vector<int> alpha(static_cast<std::size_t>(width) * surface.height(), 0);
    std::vector<bool> seen(alpha.size(), false);
    surface.Drain(
        [&](int y, int x, const std::uint8_t* values, int n) {
            for (int i = 0; i < n; ++i) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x + i;
                alpha[at] = seen[at] ? -1 : values[i];
                seen[at] = true;
            }
        },
        [](int, int) {});
    return alpha;
}

std::vector<int> Paint(CoverageAccumulator& surface, const std::vector<Layer>& layers)
{
    for (const Layer& layer : layers) {
        for (const Polygon& polygon : layer)
            surface.AddPolygon(polygon.data(), static_cast<int>(polygon.size()));
        surface.EndLayer();
    }
    return Drained(surface);
}

// Every pixel within `tolerance` of 255 times its expected coverage.
void ExpectCoverage(CoverageAccumulator& surface, const std::vector<Layer>& layers, int tolerance)
{
    const std::vector<int> alpha = Paint(surface, layers);
    const std::vector<double> expected = ExpectedCoverage(layers, surface.width(), surface.height());
    int worst = 0, worstAt = 0;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        const int off = static_cast<int>(std::ceil(std::fabs(alpha[i] - 255 * expected[i]) - 0.5));
        if (off > worst) {
            worst = off;
            worstAt = static_cast<int>(i);
        }
    }
    EXPECT_LE(worst, tolerance) << "at " << worstAt % surface.width() << "," << worstAt / surface.width() << ": "
                                << alpha[worstAt] << " against " << 255 * expected[worstAt];
}

Polygon Rectangle(double left, double top, double right, double bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

struct BorderCase {
    const char* name;
    Polygon polygon;
};

void PrintTo(const BorderCase& c, std::ostream* out)
{
    *out << c.name;
}

// 100 x 70 pixels, three bands of rows.
class CoverageBorders : public testing::TestWithParam<BorderCase> {};

TEST_P(CoverageBorders, PartsBeyondABorderCountAsLyingOnIt)
{
    CoverageAccumulator surface;
    surface.Reset(100, 70);
    ExpectCoverage(surface, {{GetParam().polygon}}, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, CoverageBorders,
    testing::Values(BorderCase{"ReachingFarRight", Rectangle(10, 10.5, 2000, 20)},
                    BorderCase{"ReachingFarLeft", Rectangle(-2000, 10, 50.25, 20)},
                    BorderCase{"WiderThanTheSurface", Rectangle(-5, 30, 105, 40)},
                    BorderCase{"WhollyRight", Rectangle(101, 5, 120, 60)},
                    BorderCase{"WhollyBelow", Rectangle(10, 75, 20, 90)},
                    BorderCase{"OverEveryBorder", Rectangle(-1e6, -1e6, 1e6, 1e6)},
                    BorderCase{"SlantedOutRight", {{20.3, 2}, {400, 33}, {30.7, 66}}},
                    BorderCase{"SlantedOutLeftAndRight", {{-300, 1.5}, {400, 31.5}, {-50, 68.2}}},
                    BorderCase{"TurningTheOtherWay", {{30.7, 66}, {400, 33}, {20.3, 2}}}),
    [](const testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

// Seeded random polygons, self-crossing as often as not, reaching past all four borders and
// across the bands' edges, one to three a layer.
std::vector<Layer> RandomLayers(std::mt19937& random, int layerCount, int width, int height)
{
    std::uniform_real_distribution<double> x(-40, width + 40), y(-40, height + 40);
    std::uniform_int_distribution<int> corners(3, 9), polygons(1, 3);
    std::vector<Layer> layers(static_cast<std::size_t>(layerCount));
    for (Layer& layer : layers) {
        layer.resize(static_cast<std::size_t>(polygons(random)));
        for (Polygon& polygon : layer) {
            polygon.resize(static_cast<std::size_t>(corners(random)));
            for (QPointF& p : polygon)
                p = QPointF(x(random), y(random));
        }
    }
    return layers;
}

// Rounds of random layers on one surface, which must come out clear of each round.
void ExpectRandomRounds(CoverageAccumulator& surface, unsigned seed, int rounds, int maxLayers, int tolerance)
{
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ExpectCoverage(surface, RandomLayers(random, 1 + round % maxLayers, surface.width(), surface.height()), tolerance);
    }
}

TEST(CoverageAccumulator, RandomPolygonsCoverWhatTheirAreasGive)
{
    CoverageAccumulator surface;
    surface.Reset(90, 75);
    ExpectRandomRounds(surface, 20261217, 60, 1, 1);
}

// Each layer rounds its coverage once before the next lies over it, as each stroke does.
TEST(CoverageAccumulator, LayersLieOverOneAnother)
{
    CoverageAccumulator surface;
    surface.Reset(70, 70);
    ExpectRandomRounds(surface, 1217, 30, 3, 2);
    // A half-covered pixel: whole in one layer; in two, each rounded to 128 of 255, and 128
    // over 128 gives 192.
    const Polygon bar = Rectangle(10.5, 0, 20.5, 70);
    EXPECT_EQ(Paint(surface, {{bar}, {bar}})[10], 192);
    EXPECT_EQ(Paint(surface, {{bar, bar}})[10], 255);
}

TEST(CoverageAccumulator, PolygonsOutOfReachAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    CoverageAccumulator surface;
    surface.Reset(50, 40);
    const Polygon square = Rectangle(10, 10, 20, 20);
    for (const QPointF far : {QPointF(nan, 5), QPointF(5, inf), QPointF(-inf, 5), QPointF(1e16, 5), QPointF(5, -1e300)}) {
        Polygon polygon = square;
        polygon.insert(polygon.begin() + 2, far);
        surface.AddPolygon(polygon.data(), static_cast<int>(polygon.size()));
        const std::vector<int> alpha = Drained(surface);
        EXPECT_TRUE(std::all_of(alpha.begin(), alpha.end(), [](int a) { return a == 0; }));
    }
    // The surface goes on as before.
    ExpectCoverage(surface, {{square}}, 1);
}

TEST(CoverageAccumulator, ClearedSurfaceHandsOverNothing)
{
    CoverageAccumulator surface;
    surface.Reset(50, 40);
    const Polygon square = Rectangle(10, 10, 20, 20);
    surface.AddPolygon(square.data(), 4);
    surface.EndLayer();
    surface.AddPolygon(square.data(), 4);
    surface.Clear();
    const std::vector<int> alpha = Drained(surface);
    EXPECT_TRUE(std::all_of(alpha.begin(), alpha.end(), [](int a) { return a == 0; }));
    ExpectCoverage(surface, {{square}}, 1);
}

}  // namespace
