// How the input line is sorted into definitions, equations and expressions, and coloured.
#include <QColor>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// One row of the table: the line typed, and the three lists expected after it; each list is
// compared whole, so order and duplicates count, and name becomes the suffix of the generated
// test's name.
struct InputCase {
    const char* name;
    const char* line;
    std::vector<std::string> expressions;
    std::vector<std::string> definitions;  // UserFunction::text in map order
    std::vector<std::string> conics;       // Conic::text in input order
};

// Only ASCII ";" splits and only ASCII whitespace is trimmed, so the full-width forms stay inside
// one item. A part that starts as a definition takes the rest of the part, "=" included, and an
// equation not taken as a conic is dropped, landing in neither list.
const InputCase kInputCases[] = {
    {"Empty", "", {}, {}, {}},
    {"EmptyPartsDropped", "sin(x);;cos(x)", {"sin(x)", "cos(x)"}, {}, {}},
    {"BlankPartSkipped", "sin(x); ;", {"sin(x)"}, {}, {}},
    {"TrimmedCaseKept", "  SIN(X)\t", {"SIN(X)"}, {}, {}},
    {"FullWidthSemicolonDoesNotSplit", "sin(x)；cos(x)", {"sin(x)；cos(x)"}, {}, {}},
    {"FullWidthSpaceNotTrimmed", "\u3000sin(x)", {"\u3000sin(x)"}, {}, {}},
    {"SemicolonEndsDefinition", "f(x):=x;2", {"2"}, {"f(x):=x"}, {}},
    {"DefinitionAndCall", "f(x):=x^2; f(x)+1", {"f(x)+1"}, {"f(x):=x^2"}, {}},
    {"MalformedDefinitionsAreExpressions", "g:=5;f(x):=", {"g:=5", "f(x):="}, {}, {}},
    {"DefinitionBeforeEquation", "f(x):=x=1", {}, {"f(x):=x=1"}, {}},
    {"EquationBecomesConic", "x^2+y^2=4", {}, {}, {"x^2+y^2=4"}},
    {"ConicTextNormalised", "X^2 + Y^2 = 4; x", {"x"}, {}, {"x^2+y^2=4"}},
    {"UnrecognisedEquationDropped", "y=sin(x);x^2+y^2-4=0", {}, {}, {}},
    {"RedefinitionReplacesInPlace", "f(x):=x; g(x):=2*x; f(x):=x^2", {}, {"f(x):=x^2", "g(x):=2*x"}, {}},
    {"CaseSensitiveNames", "f(x):=1;F(x):=2", {}, {"f(x):=1", "F(x):=2"}, {}},
};

class ParseInputTest : public WindowTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ParseInputTest, SortsItems)
{
    const InputCase& c = GetParam();
    Type("placeholder;y=x^2;h(t):=t");  // the line before must leave nothing behind
    Type(QString::fromUtf8(c.line));
    EXPECT_EQ(window->expressions, c.expressions);
    std::vector<std::string> definitions;
    // Definitions are read in the order window->functions iterates, which is what the redefinition
    // and case cases pin down.
    for (const kurvano::UserFunction& f : window->functions)
        definitions.push_back(f.text);
    EXPECT_EQ(definitions, c.definitions);
    std::vector<std::string> conics;
    for (const kurvano::Conic& conic : window->conics)
        conics.push_back(conic.text);
    EXPECT_EQ(conics, c.conics);
    // With no expressions the whole palette is kept; otherwise one colour per expression, e.g.
    // "sin(x);;cos(x)" gives 2 and "" gives 16.
    EXPECT_EQ(window->colors.size(), c.expressions.empty() ? 16u : c.expressions.size());
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseInputTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ColoursFollowThePaletteAndWrapAfterSixteen)
{
    // The colours in the order they are handed out, index 0 first.
    const QColor palette[16] = {
        {128, 0, 0},     {0, 128, 0},     {0, 0, 128},     {128, 0, 255},   {0, 128, 128},   {255, 0, 0},
        {0, 255, 0},     {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {128, 128, 0},   {255, 255, 0},
        {128, 128, 128}, {224, 224, 224}, {255, 255, 192}, {192, 192, 192},
    };
    Type("x");
    // An empty line keeps all 16 colours, so the palette can be read off in order.
    Type(QString());
    ASSERT_EQ(window->colors.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(window->colors[i], palette[i]) << i;

    QString seventeen;
    // "x+0;" to "x+16;": 17 expressions, the empty part after the last ";" being dropped.
    for (int i = 0; i < 17; ++i)
        seventeen += QStringLiteral("x+%1;").arg(i);
    Type(seventeen);
    ASSERT_EQ(window->colors.size(), 17u);
    // Index 16 wraps to 16 mod 16 = 0.
    EXPECT_EQ(window->colors[16], palette[0]);
    EXPECT_EQ(window->colors[1], palette[1]);
}

TEST_F(WindowTest, StartsEmptyWithTheDefaultView)
{
    EXPECT_TRUE(window->expressions.empty());
    EXPECT_TRUE(window->conics.empty());
    EXPECT_EQ(window->functions.size(), 0u);
    EXPECT_TRUE(window->colors.empty());
    EXPECT_EQ(window->scale, 9.0);
    EXPECT_EQ(window->offset, QPointF(0, 0));
    EXPECT_TRUE(window->showAxes && window->showGrid && window->showFineGrid);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("曲线绘制"));
}

TEST_F(WindowTest, InputTakesLinesLongerThanQtsDefaultLimit)
{
    // QLineEdit's default maximum length is 32767 characters, so a field left at that limit would
    // cut the line and fail both checks.
    const QString line = QStringLiteral("x+1;").repeated(20000);  // 80,000 characters
    Type(line);
    EXPECT_EQ(window->input.text().size(), line.size());
    EXPECT_EQ(window->expressions.size(), 20000u);
}

TEST_F(WindowTest, InputFieldSpansTheWidthBelowTheMenuAfterResize)
{
    window->resize(640, 400);
    QCoreApplication::processEvents();
    // The field sits right under the menu and takes the whole new width.
    EXPECT_EQ(window->input.geometry(), QRect(0, window->menu.height(), 640, window->input.height()));
    EXPECT_EQ(window->menu.geometry().top(), 0);
}

}  // namespace
