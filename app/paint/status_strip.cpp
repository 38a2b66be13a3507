/*
 * Formats the status strip's texts with printf-style fields and paints them on a light band below
 * the plot. The hint sits at the left and the offset is centred. The view, scale and expression
 * count run right to left from the right edge, each placed by the measured widths of the texts to
 * its right.
 */
#include "app/paint/status_strip.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/paint/text_paint.h"
#include "app/vexilon.h"

QString StatusHintText()
{
    return QStringLiteral("输入函数表达式，用分号分隔（例如：sin(x); f(x):=x^2+1; f(x)）");
}

QString StatusOffsetText(QPointF offset)
{
    return QString::asprintf("位移: (%.2f, %.2f)", offset.x(), offset.y());
}

QString StatusViewText(const PlotGeometry& g)
{
    return QString::asprintf("视图: x[%.1f, %.1f] y[%.1f, %.1f]", g.xmin, g.xmax, g.ymin, g.ymax);
}

QString StatusScaleText(double scale)
{
    return QString::asprintf("缩放: %.2f", scale);
}

QString StatusCountText(int expressions)
{
    return QString::asprintf("函数: %d", expressions);
}

void Vexilon::PaintStatusBar(QPainter& painter, QSize plot, int stripHeight) const
{
    const int wc = ClientSize().width();
    const int top = plot.height();
    painter.fillRect(QRect(0, top, wc, stripHeight), QColor(240, 240, 240));
    painter.fillRect(QRect(0, top, wc, 1), QColor(200, 200, 200));

    // Rebuilt from the plot size, scale and offset so the view text shows the same bounds the plot
    // is drawn with.
    const PlotGeometry g = MakeGeometry(plot.width(), plot.height(), scale, offset);
    const QFont font = StatusFont();
    const QFontMetrics metrics(font);
    const int ty = top + (stripHeight - 12) / 2;

    DrawText(painter, 10, ty, StatusHintText(), font, Qt::black);
    const QString offsetText = StatusOffsetText(offset);
    DrawText(painter, (wc - metrics.horizontalAdvance(offsetText)) / 2, ty, offsetText, font, QColor(0, 100, 200));
    const QString viewText = StatusViewText(g);
    const int tw3 = metrics.horizontalAdvance(viewText);
    DrawText(painter, wc - tw3 - 10, ty, viewText, font, QColor(100, 100, 100));
    const QString scaleText = StatusScaleText(scale);
    const int tw4 = metrics.horizontalAdvance(scaleText);
    // Example: a view text 200 wide and a scale text 80 wide put the scale text at wc - 300,
    // ending 10 pixels left of the view text.
    DrawText(painter, wc - (tw3 + tw4) - 20, ty, scaleText, font, QColor(0, 150, 0));
    if (!expressions.empty()) {
        const QString countText = StatusCountText(static_cast<int>(expressions.size()));
        const int tw5 = metrics.horizontalAdvance(countText);
        // Left out when there are no expressions; it ends 20 pixels left of the scale text.
        DrawText(painter, wc - (tw3 + tw4 + tw5) - 40, ty, countText, font, QColor(150, 0, 150));
    }
}
