// Where the plot begins below the input field, and the size the window opens with.
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "app/paint/status_strip.h"
#include "app/paint/text_paint.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, PlotBeginsAtTheFieldsViewHeightUnderItsFrame)
{
    // Qt's Fusion style draws a one-pixel frame round the field, 22 pixels high with the
    // fonts installed here, so that its view is 20 pixels high.
    ASSERT_EQ(window->input.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window->input), 1);
    ASSERT_EQ(window->input.height(), 22);
    window->resize(800, window->menu.height() + 552);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->InputHeight(), 20);
    EXPECT_EQ(Geometry().H, 501);  // Hc = 552 - 20 - 30 = 502

    // y0 = 250.5: the 1.5-pixel x axis fills plot row 250, which lies at client row 270.
    window->showGrid = window->showFineGrid = false;
    const QImage shot = window->grab().toImage();
    const int top = window->menu.height();
    EXPECT_EQ(shot.pixelColor(100, top + 270), QColor(60, 60, 60));
    EXPECT_NE(shot.pixelColor(100, top + 271), QColor(60, 60, 60));
    // The field, drawn over the plot, covers its rows 0 and 1: the last row of the field's view
    // (its top frame edge pushes the view down a row) and its lower frame edge.
    const QImage field = window->input.grab().toImage();
    EXPECT_NE(field.pixelColor(100, 21), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(100, top + 21), field.pixelColor(100, 21));
}

struct Span {
    int left;
    int right;
};

// Where the five texts of the status strip stand in a client area `wc` wide, by the rules of
// their placement: the hint at 10, the offset centred, the range, zoom and count from the right.
std::vector<Span> StatusTextSpans(int wc, const PlotGeometry& g, int count)
{
    const QFontMetrics m(StatusFont());
    const int tw1 = m.horizontalAdvance(StatusHintText());
    const int tw2 = m.horizontalAdvance(StatusOffsetText(QPointF()));
    const int tw3 = m.horizontalAdvance(StatusViewText(g));
    const int tw4 = m.horizontalAdvance(StatusScaleText(9.0));
    const int tw5 = m.horizontalAdvance(StatusCountText(count));
    return {{10, 10 + tw1},
            {(wc - tw2) / 2, (wc - tw2) / 2 + tw2},
            {wc - tw3 - 10, wc - 10},
            {wc - (tw3 + tw4) - 20, wc - tw3 - 20},
            {wc - (tw3 + tw4 + tw5) - 40, wc - (tw3 + tw4) - 40}};
}

bool AnyOverlap(std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.left < b.left; });
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i - 1].right > spans[i].left)
            return true;
    return false;
}

TEST_F(WindowTest, StatusTextsStandApartAtTheDefaultWidth)
{
    const QSize size = window->DefaultSize(QSize(4000, 3000));
    window->resize(size);
    QCoreApplication::processEvents();
    for (int count : {1, 12, 99}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(AnyOverlap(StatusTextSpans(window->ClientSize().width(), Geometry(), count)));
    }
    // The former default width was too narrow.
    window->resize(960, size.height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(AnyOverlap(StatusTextSpans(960, Geometry(), 1)));
}

TEST_F(WindowTest, DefaultSizeStaysWithinTheScreensFreeArea)
{
    const QSize wide = window->DefaultSize(QSize(4000, 3000));
    ASSERT_GT(wide.width(), 1024);
    EXPECT_EQ(window->DefaultSize(QSize(1024, 600)), QSize(1024, 600));
    // A new window opens at that size for its screen, not at Qt's two thirds of the screen.
    Vexilon fresh;
    fresh.show();
    EXPECT_EQ(fresh.size(), wide.boundedTo(fresh.screen()->availableSize()));
}

}  // namespace
