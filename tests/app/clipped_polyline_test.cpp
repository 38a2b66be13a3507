// Cutting polylines to a rectangle before they reach the painter.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

#include "app/paint/clipped_polyline.h"

namespace {

using Points = std::vector<QPointF>;

class ClippedPolylineTest : public ::testing::Test {
protected:
    std::vector<Points> runs;
    ClippedPolyline line{QRectF(0, 0, 100, 100),
                         [this](const QPointF* p, int n) { runs.emplace_back(p, p + n); }};
};

void ExpectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST_F(ClippedPolylineTest, InsidePointsFormOneRun)
{
    line.Add({10, 10});
    line.Add({20, 30});
    line.Add({40, 50});
    line.Finish();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], Points({{10, 10}, {20, 30}, {40, 50}}));
}

TEST_F(ClippedPolylineTest, ASegmentLeavingIsCutAtTheEdgeWithItsSlope)
{
    line.Add({50, 50});
    line.Add({150, 250});  // leaves through the bottom edge at x = 75
    line.Add({200, 300});
    line.Add({60, 90});  // comes back in through the bottom edge
    line.Finish();
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 2u);
    ExpectPoint(runs[0][1], {75, 100});
    ASSERT_EQ(runs[1].size(), 2u);
    ExpectPoint(runs[1][0], {200 - 140 * (200.0 / 210), 100});
    ExpectPoint(runs[1][1], {60, 90});
}

TEST_F(ClippedPolylineTest, ASegmentCrossingFromFarOutsideKeepsOnlyItsInsidePart)
{
    line.Add({-1e7, -1e7});
    line.Add({1e7, 1e7});
    line.Finish();
    ASSERT_EQ(runs.size(), 1u);
    ExpectPoint(runs[0][0], {0, 0});
    ExpectPoint(runs[0][1], {100, 100});
}

TEST_F(ClippedPolylineTest, OutsideSegmentsAndNonFinitePointsDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    line.Add({-50, -50});
    line.Add({-10, 200});
    line.Add({nan, 5});
    line.Add({5, std::numeric_limits<double>::infinity()});
    line.Add({10, 10});
    line.Finish();
    EXPECT_TRUE(runs.empty());
}

TEST_F(ClippedPolylineTest, NonFinitePointBreaksTheRun)
{
    line.Add({10, 10});
    line.Add({20, 20});
    line.Add({std::nan(""), 0});
    line.Add({30, 30});
    line.Add({40, 40});
    line.Finish();
    EXPECT_EQ(runs, std::vector<Points>({{{10, 10}, {20, 20}}, {{30, 30}, {40, 40}}}));
}

TEST_F(ClippedPolylineTest, LongRunsComeWhole)
{
    for (int i = 0; i < 1000; ++i)
        line.Add({i * 0.1, 50.0 + i % 2});
    line.Finish();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 1000u);
}

}  // namespace
