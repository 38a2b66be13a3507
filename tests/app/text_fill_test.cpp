// Texts of the plot are filled once and kept as images; laid down again they must give the
// pixels that filling their outlines in place gives, wherever they fall and at every device
// pixel ratio.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "app/paint/text_paint.h"
#include "text_pixels.h"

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
        QImage image = WhiteImage(QSize(300, 80), at.ratio);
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
        EXPECT_LE(LargestDifference(inPlace, render(true)), 1) << "pass " << pass;
        EXPECT_GT(Ink(inPlace), 255 * 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, TextFillTest,
                         testing::Values(Placement{10, 30, 1.0}, Placement{183.8, 12.25, 1.0}, Placement{10, 30, 2.0},
                                         Placement{51.3, 20.5, 1.5}, Placement{0.75, 0.4, 1.5}));

// Texts far longer than a window is wide, given as legends are: a short head and a tail in
// UTF-8. Only what can show of them is laid out and filled; the pixels must still be those of
// the whole text's outline.
struct LongText {
    const char* name;
    QString head;
    std::string tail;
    QPointF at;
};

std::string Repeated(const std::string& part, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}

std::vector<LongText> LongTexts()
{
    const std::string acute = "\xCC\x81", graveBelow = "\xCC\x96";
    return {
        {"Legend", QStringLiteral("1: "), "x" + Repeated("+x", 3000), {10, 30}},
        {"Chinese", QStringLiteral("2: "), Repeated("中文字体测试", 600), {10.4, 30.25}},
        // Marks stack far above and below their letter, out of the image.
        {"StackedMarks", QStringLiteral("3: x"), Repeated(acute + graveBelow, 500), {51.3, 120.5}},
        // Forty marks a letter: glyphs without advance make the text laid out grow far.
        {"MarksBetweenLetters", QString(), Repeated("a" + Repeated(acute, 40) + "b", 60), {120.2, 190}},
    };
}

void PrintTo(const LongText& text, std::ostream* out)
{
    *out << text.name;
}

class LongTextFillTest : public testing::TestWithParam<std::tuple<LongText, double>> {};

TEST_P(LongTextFillTest, GivesThePixelsOfTheWholeOutlineAtEveryWidth)
{
    const LongText& text = std::get<0>(GetParam());
    const double ratio = std::get<1>(GetParam());
    const QFont font = SerifFont(20);
    const QColor color(0, 128, 128);
    QPainterPath whole;
    whole.addText(0, QFontMetricsF(font).ascent(), font, text.head + QString::fromStdString(text.tail));
    TextCache texts;
    // Wider, then narrower, then as before: the later widths take what the earlier filled.
    for (int width : {400, 1000, 160, 400}) {
        SCOPED_TRACE(width);
        auto render = [&](bool cached) {
            QImage image = WhiteImage(QSize(width, 240), ratio);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(3, 7);
            if (cached) {
                FillText(painter, texts, text.at.x(), text.at.y(), PlotText{text.head, text.tail}, font, color);
            } else {
                painter.translate(text.at);
                painter.fillPath(whole, color);
            }
            return image;
        };
        const QImage inPlace = render(false);
        EXPECT_LE(LargestDifference(inPlace, render(true)), 1);
        EXPECT_GT(Ink(inPlace), 255 * 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LongTextFillTest, testing::Combine(testing::ValuesIn(LongTexts()), testing::Values(1.0, 1.5, 2.0)),
                         [](const testing::TestParamInfo<LongTextFillTest::ParamType>& info) {
                             const double ratio = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "AtRatio" +
                                    std::to_string(static_cast<int>(ratio * 10));
                         });

// Marks stack on the letter before them, whose pen position lies left of where the text is
// cut: the run of marks a cut falls into must not show cut short. Letters before the run move
// the cut through every place in it and the run across the squares the pixels are kept in.
TEST(CutTextFillTest, ARunOfMarksShowsWholeWhereverTheTextIsCut)
{
    const QFont font = SerifFont(20);
    const QColor color(0, 128, 128);
    for (int letters = 4; letters < 64; ++letters) {
        SCOPED_TRACE(letters);
        const std::string tail = Repeated("a", letters) + Repeated("\xCC\x81", 60) + Repeated("a", 200);
        QPainterPath whole;
        whole.addText(0, QFontMetricsF(font).ascent(), font, QString::fromStdString(tail));
        TextCache texts;
        auto render = [&](bool cached) {
            QImage image = WhiteImage(QSize(600, 320), 1.0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (cached) {
                FillText(painter, texts, 0, 290, PlotText{QString(), tail}, font, color);
            } else {
                painter.translate(0, 290);
                painter.fillPath(whole, color);
            }
            return image;
        };
        EXPECT_LE(LargestDifference(render(false), render(true)), 1);
    }
}

}  // namespace
