// The faces the plot's Chinese texts come out in, and the usage hints drawn in them.
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "app/paint/text_paint.h"
#include "window_fixture.h"

namespace {

// The family of the face Qt draws character i of the text in, with the font given.
QString FaceOf(const QString& text, int i, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

bool IsSerifCjkFace(const QString& family)
{
    for (const char* face : {"AR PL UMing", "Noto Serif CJK", "Source Han Serif"})
        if (family.startsWith(QLatin1String(face)))
            return true;
    return false;
}

TEST(PlotFonts, ChineseTextsOfThePlotComeOutInASerifFace)
{
    // The heading of the list of definitions and the two usage hints, at their 15 pixels.
    const QFont font = SerifFont(15);
    for (const QString& text : {QStringLiteral("已定义函数:"), QStringLiteral("鼠标滚轮缩放"),
                                QStringLiteral("按住左键拖动平移")})
        for (int i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(text.mid(i, 1).toStdString());
            const QString face = FaceOf(text, i, font);
            if (text[i].script() == QChar::Script_Han)
                EXPECT_TRUE(IsSerifCjkFace(face)) << face.toStdString();
            else
                EXPECT_EQ(face, QStringLiteral("DejaVu Serif"));
        }
}

TEST_F(WindowTest, UsageHintsAppearWithAnItem)
{
    window->showAxes = window->showGrid = window->showFineGrid = false;
    const PlotGeometry g = Geometry();
    // The thin strokes of the serif face leave their darkest pixels nearly, not fully, black.
    auto anyNearlyBlack = [&](const QImage& image) {
        for (int y = g.H - 50; y < g.H - 15; ++y)
            for (int x = 10; x < 160; ++x)
                if (qGray(PlotPixel(image, x, y).rgb()) < 40)
                    return true;
        return false;
    };
    EXPECT_FALSE(anyNearlyBlack(Render()));
    Type("x^2+y^2=4");
    EXPECT_TRUE(anyNearlyBlack(Render()));
}

}  // namespace
