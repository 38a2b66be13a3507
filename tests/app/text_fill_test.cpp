// Texts of the plot are filled once and kept as images; laid down again they must give the
// pixels that filling their outlines in place gives, wherever they fall and at every device
// pixel ratio.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/paint/text_paint.h"

namespace {

struct Placement {
    double x, y;
    double ratio;
};

class TextFillTest : public testing::TestWithParam<Placement> {};

TEST_P(TextFillTest, GivesThePixelsOfItsOutlineFilledInPlace)
{
    const Placement at = GetParam();
    const QFont font = SerifFont(20);
    const QString text = QStringLiteral("1: sin(x)*已定义");
    const QColor color(0, 128, 128);
    TextCache texts;
    auto render = [&](bool cached) {
        QImage image(QSize(300, 80) * at.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(at.ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(3, 7);  // as the plot lies below the input field
        if (cached) {
            FillText(painter, texts, at.x, at.y, text, font, color);
        } else {
            painter.translate(at.x, at.y);
            painter.fillPath(texts.Outline(text, font), color);
        }
        return image;
    };
    const QImage inPlace = render(false);
    // The second time the image comes from the cache.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage cached = render(true);
        int worst = 0, ink = 0;
        for (int y = 0; y < inPlace.height(); ++y)
            for (int x = 0; x < inPlace.width(); ++x) {
                const QRgb a = inPlace.pixel(x, y), b = cached.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))});
                ink += 255 - qRed(a);
            }
        EXPECT_LE(worst, 1) << "pass " << pass;
        EXPECT_GT(ink, 255 * 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, TextFillTest,
                         testing::Values(Placement{10, 30, 1.0}, Placement{183.8, 12.25, 1.0}, Placement{10, 30, 2.0},
                                         Placement{51.3, 20.5, 1.5}, Placement{0.75, 0.4, 1.5}));

}  // namespace
