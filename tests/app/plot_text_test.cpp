// A long text of the plot is converted only as far as drawing needs: each prefix must be the
// whole text's, cut where the caller asked or one unit short of half a surrogate pair.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "app/paint/plot_text.h"

namespace {

TEST(PlotTextPrefix, IsThePrefixOfTheWholeText)
{
    const struct {
        const char* name;
        QString head;
        std::string tail;
    } cases[] = {
        {"ascii", QStringLiteral("1: "), "x+x+x"},
        {"three-byte characters", QStringLiteral("2: "), "中文字体"},
        {"surrogate pairs", QString(), "a\xF0\x9F\x98\x80" "b\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "c"},
        {"combining marks", QStringLiteral("3: x"), "\xCC\x81\xCC\x96" "e\xCC\x81"},
        {"a pair across head and tail", QStringLiteral("a\xF0\x9F\x98\x80"), "b"},
        {"head only", QStringLiteral("已定义函数:"), ""},
        {"tail only", QString(), "f(t):=t+t"},
        {"nothing", QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString whole = c.head + QString::fromStdString(c.tail);
        for (qsizetype units = 0; units <= whole.size() + 2; ++units) {
            SCOPED_TRACE(units);
            const TextPrefix prefix = PrefixOf({c.head, c.tail}, units);
            qsizetype expected = std::min(units, whole.size());
            if (expected < whole.size() && expected > 0 && whole[expected - 1].isHighSurrogate())
                --expected;
            EXPECT_EQ(prefix.text, whole.left(expected));
            EXPECT_EQ(prefix.whole, units >= whole.size());
        }
    }
}

}  // namespace
