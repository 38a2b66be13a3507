// The size the main window opens with.
#include <QFontMetrics>
#include <algorithm>

#include "app/plot_geometry.h"
#include "app/paint/status_strip.h"
#include "app/paint/text_paint.h"
#include "app/vexilon.h"

namespace {

// The window opens at least this large where the screen has room; wider when the status strip
// needs it.
constexpr QSize kSmallestDefault(960, 680);
// Room between neighbouring texts of the status strip, as between its count and its zoom.
constexpr int kTextGap = 20;
// Expression counts up to this many digits fit beside the other texts.
constexpr int kCountRoom = 99;

// The client width at which the texts of the status strip, at the default view of a client
// area of that width and `height`, stand at least kTextGap apart: the hint at the left, the
// offset centred, and the count, zoom and range chained from the right.
int StatusTextsWidth(int width, int height, int inputHeight)
{
    const QFontMetrics metrics(StatusFont());
    const PlotGeometry g = MakeViewGeometry(QSize(width, height), inputHeight, 9.0, QPointF());
    const int left = 10 + metrics.horizontalAdvance(StatusHintText());
    const int right = metrics.horizontalAdvance(StatusViewText(g)) +
                      metrics.horizontalAdvance(StatusScaleText(9.0)) +
                      metrics.horizontalAdvance(StatusCountText(kCountRoom)) + 40;
    return metrics.horizontalAdvance(StatusOffsetText(QPointF())) + 2 * (std::max(left, right) + kTextGap) + 1;
}

}  // namespace

QSize Vexilon::DefaultSize(QSize available) const
{
    const int clientHeight = kSmallestDefault.height() - MenuHeight();
    const int inputHeight = InputHeight();
    // The range text grows with the width it describes: widen until the texts fit.
    int width = kSmallestDefault.width();
    for (int needed; (needed = StatusTextsWidth(width, clientHeight, inputHeight)) > width;)
        width = needed;
    return QSize(width, kSmallestDefault.height()).boundedTo(available);
}
