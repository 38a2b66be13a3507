// The texts kept between paints hold no more memory than their bound, whatever comes; and a
// window that only changes its width fills nothing it has filled before.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <string>

#include "app/paint/text_paint.h"
#include "text_pixels.h"

namespace {

const QColor kColors[] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128)};

std::string LongSum(char term, int terms)
{
    std::string sum(1, term);
    for (int i = 1; i < terms; ++i)
        sum += std::string("+") + term;
    return sum;
}

// Item `index`'s legend as the window lays it, on a plot of the given width.
QImage PaintLegend(TextCache& texts, int width, double ratio, int index, const std::string& item)
{
    QImage image = WhiteImage(QSize(width, 120), ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillText(painter, texts, 10, 30 + 20 * index, PlotText{QStringLiteral("%1: ").arg(index + 1), item}, SerifFont(20),
             kColors[index % 3]);
    return image;
}

class TextCacheBoundTest : public testing::TestWithParam<qsizetype> {};

// Three long legends through a hundred widths at two pixel ratios fill far more than the
// bound; even a bound below one text's outline gives the right pixels.
TEST_P(TextCacheBoundTest, HoldsNoMoreThanItsBytesAndStillGivesTheRightPixels)
{
    const qsizetype bound = GetParam();
    TextCache texts(bound);
    const std::string items[] = {LongSum('x', 4000), LongSum('t', 3000), "中文" + LongSum('y', 2000)};
    qsizetype most = 0;
    for (int step = 0; step < 100; ++step) {
        const int width = 300 + 16 * step;
        for (int index = 0; index < 3; ++index) {
            PaintLegend(texts, width, step % 2 ? 2.0 : 1.0, index, items[index]);
            most = std::max(most, texts.Bytes());
        }
    }
    EXPECT_LE(most, bound);
    EXPECT_GT(most, bound / 2);  // it did keep texts, up to near its bound

    const int index = 2;
    QPainterPath whole;
    const QFont font = SerifFont(20);
    whole.addText(0, QFontMetricsF(font).ascent(), font, QStringLiteral("3: ") + QString::fromStdString(items[index]));
    QImage inPlace = WhiteImage(QSize(900, 120), 2.0);
    {
        QPainter painter(&inPlace);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(10, 30 + 20 * index);
        painter.fillPath(whole, kColors[index]);
    }
    EXPECT_LE(LargestDifference(inPlace, PaintLegend(texts, 900, 2.0, index, items[index])), 1);
}

INSTANTIATE_TEST_SUITE_P(Bounds, TextCacheBoundTest, testing::Values(qsizetype(64) << 10, qsizetype(2) << 20));

TEST(TextCacheWidthTest, ANarrowerOrWiderWindowFillsNothingAgain)
{
    TextCache texts;
    const std::string item = LongSum('x', 5000);
    PaintLegend(texts, 200, 1.0, 0, item);
    PaintLegend(texts, 1900, 1.0, 0, item);
    const qsizetype filled = texts.Bytes();
    ASSERT_GT(filled, 0);
    // Every width between shows only what those two filled.
    for (int width = 1900; width >= 200; width -= 23) {
        PaintLegend(texts, width, 1.0, 0, item);
        ASSERT_EQ(texts.Bytes(), filled) << width;
    }
    for (int width = 200; width <= 1900; width += 17) {
        PaintLegend(texts, width, 1.0, 0, item);
        ASSERT_EQ(texts.Bytes(), filled) << width;
    }
}

}  // namespace
