// The texts of the status strip.
#include <gtest/gtest.h>

#include "app/plot_geometry.h"
#include "app/paint/status_strip.h"

namespace {

TEST(StatusStrip, TextsOfTheDefaultView)
{
    // A window of 799 by 499 at scale 9.0 shows x from -7.2 to 7.2 and y from -4.5 to 4.5; view
    // bounds print with one decimal, offset and scale with two.
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {0, 0});
    EXPECT_EQ(StatusOffsetText({0, 0}), QStringLiteral("位移: (0.00, 0.00)"));
    EXPECT_EQ(StatusViewText(g), QStringLiteral("视图: x[-7.2, 7.2] y[-4.5, 4.5]"));
    EXPECT_EQ(StatusScaleText(9.0), QStringLiteral("缩放: 9.00"));
    EXPECT_EQ(StatusCountText(2), QStringLiteral("函数: 2"));
    EXPECT_EQ(StatusHintText(),
              QStringLiteral("输入函数表达式，用分号分隔（例如：sin(x); f(x):=x^2+1; f(x)）"));
}

TEST(StatusStrip, TextsAfterAPan)
{
    // The offset (1.5, -0.5) moves both ranges by its negative: x goes from [-7.2, 7.2] to [-8.7,
    // 5.7], y from [-4.5, 4.5] to [-4.0, 5.0].
    const PlotGeometry g = MakeGeometry(799, 499, 9.0, {1.5, -0.5});
    EXPECT_EQ(StatusOffsetText({1.5, -0.5}), QStringLiteral("位移: (1.50, -0.50)"));
    EXPECT_EQ(StatusViewText(g), QStringLiteral("视图: x[-8.7, 5.7] y[-4.0, 5.0]"));
    // A value that rounds to zero keeps its sign: -1e-9 prints as -0.00.
    EXPECT_EQ(StatusOffsetText({-1e-9, 0}), QStringLiteral("位移: (-0.00, 0.00)"));
}

}  // namespace
