// Cutting polylines to a rectangle before they reach the painter.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "app/paint/clipped_polyline.h"

namespace {

using Points = std::vector<QPointF>;

class ClippedPolylineTest : public ::testing::Test {
protected:
    std::vector<Points> runs;
    // At each end of a line, the number of runs handed over by then.
    std::vector<std::size_t> lineEnds;
    ClippedPolyline line{QRectF(0, 0, 100, 100), [this](const QPointF* p, int n) { runs.emplace_back(p, p + n); },
                         [this] { lineEnds.push_back(runs.size()); }};
};

static_assert(!std::is_copy_constructible_v<ClippedPolyline> && !std::is_copy_assignable_v<ClippedPolyline>,
              "a copy would hand over the same run twice");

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

// A line ends at a break, at a point that is not finite and at the finish; a line that leaves
// the rectangle and comes back ends once, after both of its runs.
TEST_F(ClippedPolylineTest, LinesEndAfterTheirLastRun)
{
    line.Add({10, 10});
    line.Add({50, 150});
    line.Add({90, 10});  // out through the bottom and back: two runs of one line
    line.Break();
    line.Add({10, 50});
    line.Add({20, 50});
    line.Add({std::nan(""), 0});
    line.Add({-10, -10});
    line.Add({-20, 200});  // wholly outside: no runs, no end
    line.Break();
    line.Add({30, 30});
    line.Add({40, 40});
    line.Finish();
    EXPECT_EQ(runs.size(), 4u);
    EXPECT_EQ(lineEnds, std::vector<std::size_t>({2, 3, 4}));
}

// What is never finished is never handed over: the owner ends the last line, not the end of a
// scope.
TEST(ClippedPolyline, AnUnfinishedLineHandsOverNothingMore)
{
    int runs = 0, ends = 0;
    {
        ClippedPolyline line(QRectF(0, 0, 100, 100), [&](const QPointF*, int) { ++runs; }, [&] { ++ends; });
        line.Add({10, 10});
        line.Add({20, 20});
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(ends, 0);
}

}  // namespace
