// The plot geometry, the tick step and the tick labels as pure functions.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/plot_geometry.h"

namespace {

// Each result is the largest odd number below the size: 800 and 801 both give 799, 20 and 21 both
// give 19. An odd extent puts the centre on a half pixel, e.g. 799 / 2 = 399.5.
TEST(PlotGeometry, PlotExtentsAreOdd)
{
    EXPECT_EQ(OddPlotExtent(800), 799);
    EXPECT_EQ(OddPlotExtent(801), 799);
    EXPECT_EQ(OddPlotExtent(20), 19);
    EXPECT_EQ(OddPlotExtent(21), 19);
}

// Two columns per sample up to and including scale 2.0, every column above it.
TEST(PlotGeometry, CurvesSampleEverySecondColumnUpToScaleTwo)
{
    EXPECT_EQ(ColumnStep(0.01), 2);
    EXPECT_EQ(ColumnStep(2.0), 2);
    EXPECT_EQ(ColumnStep(2.01), 1);
    EXPECT_EQ(ColumnStep(9.0), 1);
}

TEST(PlotGeometry, DefaultViewMapsTheOriginToTheCentre)
{
    // u = 499 / 9 ≈ 55.44 pixels per unit; xmax = 399.5 / 55.44 ≈ 7.2054 and ymax = 249.5 / 55.44
    // = 4.5.
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {0, 0});
    EXPECT_DOUBLE_EQ(g.u, 499 / 9.0);
    EXPECT_DOUBLE_EQ(g.x0, 399.5);
    EXPECT_DOUBLE_EQ(g.y0, 249.5);
    EXPECT_NEAR(g.xmin, -7.2054, 1e-4);
    EXPECT_NEAR(g.xmax, 7.2054, 1e-4);
    EXPECT_DOUBLE_EQ(g.ymin, -4.5);
    EXPECT_DOUBLE_EQ(g.ymax, 4.5);
}

TEST(PlotGeometry, PanPutsMinusOffsetAtTheCentre)
{
    // Offset (1.5, -0.5) puts the world point (-1.5, 0.5) at the centre pixel (399.5, 249.5).
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {1.5, -0.5});
    EXPECT_DOUBLE_EQ(g.PlotX(-1.5), 399.5);
    EXPECT_DOUBLE_EQ(g.PlotY(0.5), 249.5);
}

struct StepCase {
    int h;
    double scale;
    double step;
    int decimals;
};

TEST(PlotGeometry, TickStepAndDecimals)
{
    // TickStep takes pixels per unit, h / scale: 499 / 9 ≈ 55.4 gives 1, 499 / 100 = 4.99 gives
    // 20, 499 / 0.01 = 49900 gives 0.002. Steps of 10 or more take no decimals, 1 takes one, 0.5
    // and 0.1 two, 0.002 three.
    const StepCase cases[] = {
        {499, 9, 1, 1},      {499, 2, 0.5, 2},       {499, 4, 0.5, 2},   {999, 1, 0.1, 2},
        {499, 100, 20, 0},   {499, 0.01, 0.002, 3},  {499, 50, 10, 0},   {499, 0.5, 0.1, 2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.h << " scale " << c.scale);
        const double step = TickStep(c.h / c.scale);
        // The tolerance is relative, since 0.1 or 0.002 can't be held exactly in binary.
        EXPECT_NEAR(step, c.step, c.step * 1e-12);
        EXPECT_EQ(LabelDecimals(step), c.decimals);
    }
}

TEST(PlotGeometry, LabelTexts)
{
    // Rounding hides float noise (0.30000000000000004 gives "0.30") and a tiny negative gives "0"
    // with no sign, while zero decimals keep a fraction ("20.5") and write 1e10 in full, without
    // an exponent.
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {1, 1, "1.0"},       {-7, 1, "-7.0"},      {0.5, 2, "0.50"},   {0.30000000000000004, 2, "0.30"},
        {-0.05, 3, "-0.050"}, {0.01, 3, "0.010"},  {20, 0, "20"},      {-100, 0, "-100"},
        {20.5, 0, "20.5"},   {-0.0000001, 0, "0"}, {1e10, 0, "10000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelText(c.v, c.decimals), c.text) << c.v;
}

// The labels of the marks that have one, in order.
std::vector<std::string> Labels(const std::vector<GridMark>& marks)
{
    std::vector<std::string> labels;
    for (const GridMark& mark : marks)
        if (!mark.label.empty())
            labels.push_back(mark.label);
    return labels;
}

std::vector<std::string> XLabels(const PlotGeometry& g)
{
    // TickStep gets g.u, the same pixels per unit as h / scale in the step table.
    return Labels(VerticalMarks(g, TickStep(g.u)));
}

std::vector<std::string> YLabels(const PlotGeometry& g)
{
    return Labels(HorizontalMarks(g, TickStep(g.u)));
}


TEST(PlotGeometry, DefaultViewLabels)
{
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {0, 0});
    // The x labels include "0" at the origin; the y labels leave it out.
    EXPECT_EQ(XLabels(g), std::vector<std::string>({"-7.0", "-6.0", "-5.0", "-4.0", "-3.0", "-2.0", "-1.0", "0", "1.0", "2.0",
                                  "3.0", "4.0", "5.0", "6.0", "7.0"}));
    EXPECT_EQ(YLabels(g), std::vector<std::string>({"-4.0", "-3.0", "-2.0", "-1.0", "1.0", "2.0", "3.0", "4.0"}));
}

TEST(PlotGeometry, HalfStepLabelsEveryXLineButNoYLine)
{
    // At scale 2 the step is 0.5: every x line is labelled, starting at -1.50, yet no y line is.
    const PlotGeometry g = MakeGeometry(799, 499, 2.0, {0, 0});
    const std::vector<std::string> x = XLabels(g);
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.front(), "-1.50");
    EXPECT_NE(std::find(x.begin(), x.end(), "0.50"), x.end());
    EXPECT_TRUE(YLabels(g).empty());
}

TEST(PlotGeometry, TenthStepLabelsOnlyMultiplesOfHalf)
{
    // At step 0.1 only the multiples of 0.5 are labelled.
    const PlotGeometry g = MakeGeometry(1599, 999, 1.0, {0, 0});
    EXPECT_EQ(XLabels(g), std::vector<std::string>({"-0.50", "0", "0.50"}));
    EXPECT_EQ(YLabels(g), std::vector<std::string>({"-0.50", "0.50"}));
}

TEST(PlotGeometry, IntegerAndThreeDecimalLabels)
{
    // Step 20: the x labels run through 0, the y labels skip it.
    const PlotGeometry far = MakeGeometry(799, 499, 100, {0, 0});
    EXPECT_EQ(XLabels(far), std::vector<std::string>({"-80", "-60", "-40", "-20", "0", "20", "40", "60", "80"}));
    EXPECT_EQ(YLabels(far), std::vector<std::string>({"-40", "-20", "20", "40"}));
    // Steps of 0.002: only multiples of 0.01 carry labels.
    const PlotGeometry near = MakeGeometry(799, 499, 0.01, {-0.01, 0});
    EXPECT_EQ(XLabels(near), std::vector<std::string>({"0.010"}));
    EXPECT_EQ(VerticalMarks(near, TickStep(near.u)).size(), 9u);
}

TEST(PlotGeometry, GridLinesStayWithinThePlot)
{
    // Centre at (-123.4, 56.7): x spans about -130.6 to -116.2, so integers -130 to -117 give 14
    // lines; y spans 52.2 to 61.2, so 53 to 61 give 9.
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {123.4, -56.7});
    for (const GridLine& line : VerticalLines(g, 0.2)) {
        EXPECT_GE(line.position, -1);
        EXPECT_LE(line.position, g.W + 1);
    }
    EXPECT_EQ(VerticalLines(g, 1).size(), 14u);
    EXPECT_EQ(HorizontalLines(g, 1).size(), 9u);
}

}  // namespace
