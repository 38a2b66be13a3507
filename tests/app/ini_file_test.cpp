// The settings file's text format, read and written without any file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/ini_file.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Converts parsed pairs to std::string pairs so EXPECT_EQ can compare them with a table entry and
// print both sides on failure; order and duplicates stay as given.
Pairs ToStd(const IniPairs& pairs)
{
    Pairs out;
    for (const IniPair& pair : pairs)
        out.emplace_back(pair.key.toStdString(), pair.value.toStdString());
    return out;
}

// The reverse conversion, which hands the table's pairs to FormatIniText in the order they are
// listed.
IniPairs FromStd(const Pairs& pairs)
{
    IniPairs out;
    for (const auto& [key, value] : pairs)
        out.append({QByteArray::fromStdString(key), QByteArray::fromStdString(value)});
    return out;
}

// One parser case: the name becomes the test's suffix, the text is the raw file content and the
// pairs are the expected result in file order.
struct ParseCase {
    const char* name;
    std::string text;
    Pairs pairs;
};

// gtest finds this by argument-dependent lookup, so a failing case is reported by its name instead
// of a byte dump of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case pins one rule of the line grammar; for example, in "k==a=b" only the first equals sign
// splits, so the value is "=a=b", while "9a=1" and "a b=1" give no pair at all.
const ParseCase parseCases[] = {
    {"KeyEqualsValue", "key=value\n", {{"key", "value"}}},
    {"EmptyText", "", {}},
    {"LastLineWithoutLineFeed", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
    {"CarriageReturnLineFeed", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
    {"WhiteSpaceAroundKeyEqualsAndValue", " \tkey \t= \t value \t\r\n", {{"key", "value"}}},
    {"EveryWhiteSpaceByteTrimmed", "\v\f\r key\v=\t\v\f\r v \t\v\f\r\n", {{"key", "v"}}},
    {"OtherControlBytesStayInValue", "k=\x01v\x1f\x7f\n", {{"k", "\x01v\x1f\x7f"}}},
    {"InnerWhiteSpaceStaysInValue", "k= a b\tc \nj=a\rb\r\n", {{"k", "a b\tc"}, {"j", "a\rb"}}},
    {"EqualsSignBelongsToValue", "k==a=b\n", {{"k", "=a=b"}}},
    {"TextAfterValueBelongsToValue", "k=1 # note\n", {{"k", "1 # note"}}},
    {"EmptyValue", "k=\nj=   \r\n", {{"k", ""}, {"j", ""}}},
    {"DuplicatesKeptInFileOrder", "a=1\nb=2\na=3\n", {{"a", "1"}, {"b", "2"}, {"a", "3"}}},
    {"LetterCaseOfKeyKept", "DontShowTip=1\ndontshowtip=2\n",
     {{"DontShowTip", "1"}, {"dontshowtip", "2"}}},
    {"IdentifierCharactersInKey", "_a$9=1\n$x=2\nA_1=3\n", {{"_a$9", "1"}, {"$x", "2"}, {"A_1", "3"}}},
    {"ValueBytesTakenOver", "k=函数\n", {{"k", "函数"}}},
    {"LinesWithoutPair",
     "\n   \n# c=1\n; c=2\n// c=3\n[section]\nnokey\nkey value\n=v\n9a=1\na b=1\n-k=1\n",
     {}},
    {"KeysUnderSectionHeaderCount", "[section]\nk=1\n", {{"k", "1"}}},
    {"NonAsciiKeyGivesNoPair", "é=1\nké=2\n", {}},
    {"DirectivesAreNotCarriedOut", "@include other.ini\n@end\nk=1\n", {{"k", "1"}}},
};

class IniTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IniTextParse, GivesPairsInFileOrder)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(ToStd(ParseIniText(QByteArray::fromStdString(c.text))), c.pairs);
}

// The generator turns each case's name into the test name; gtest needs these names to be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(IniLines, IniTextParse, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One formatter case: the pairs in the order they are written and the exact text expected.
struct FormatCase {
    const char* name;
    Pairs pairs;
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every pair, the last included, ends in a bare line feed. An empty value still gets its equals
// sign, and a repeated key is written again rather than merged.
const FormatCase formatCases[] = {
    {"NoPairs", {}, ""},
    {"OnePair", {{"DontShowTip", "1"}}, "DontShowTip=1\n"},
    {"EmptyValueAndDuplicates", {{"a", "1"}, {"b", ""}, {"a", "x y"}}, "a=1\nb=\na=x y\n"},
};

class IniTextFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(IniTextFormat, WritesOneLineFeedEndedLinePerPair)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatIniText(FromStd(c.pairs)).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(IniPairs, IniTextFormat, ::testing::ValuesIn(formatCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
