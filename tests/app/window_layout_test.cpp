// Where the plot begins below the input field.
#include <QStyle>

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

}  // namespace
