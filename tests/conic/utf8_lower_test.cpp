/*
 * Checks that Utf8ToLower maps capital letters of many scripts to their lower-case forms, even
 * where the two forms differ in byte length, and copies every character without case unchanged. A
 * second table checks that malformed UTF-8 bytes pass through as they are, while the valid letters
 * around them are still lowered, so one bad byte neither stops the conversion nor swallows its
 * neighbours.
 */
#include <gtest/gtest.h>

#include <string>

#include "conic/utf8_lower.h"

namespace kurvano {
namespace {

// One row of a table: a label that SCOPED_TRACE shows when the row fails, the input, and the exact
// expected output. The strings are std::string so that the row with an embedded nul keeps all
// three of its bytes.
struct LowerCase {
    const char* what;
    std::string text;
    std::string lowered;
};

TEST(Utf8ToLower, LowersCapitalsOfEveryScript) {
    const LowerCase kCases[] = {
        {"ASCII", "ABC xyz XYZ", "abc xyz xyz"},
        {"ASCII without case", "0129^+-*/=().", "0129^+-*/=()."},
        {"Latin-1", "ÀÉÖØÞ", "àéöøþ"},
        {"Latin-1 without case", "×ßÿ÷²", "×ßÿ÷²"},
        {"Latin Extended-A pairs", "ĀĂĲŁŽ", "āăĳłž"},
        {"Y with diaeresis", "Ÿ", "ÿ"},
        {"dotted capital I", "İ", "i"},
        {"title-case digraph", "ǄǅǆǱ", "ǆǆǆǳ"},
        {"Greek", "ΑΒΓΩΆΣ", "αβγωάσ"},
        {"Cyrillic", "АДЯЁЂ", "адяёђ"},
        {"Cyrillic pairs", "ѠҊӐ", "ѡҋӑ"},
        {"Armenian", "ԱՖ", "աֆ"},
        {"Georgian", "ႠჅ", "ⴀⴥ"},
        {"Latin Extended Additional", "ḀẞỸ", "ḁßỹ"},
        {"Greek Extended", "ἈᾼῸ", "ἀᾳὸ"},
        {"ohm and kelvin signs", "ΩK", "ωk"},
        {"Roman numerals", "ⅫⅠ", "ⅻⅰ"},
        {"circled letters", "ⒶⓏ", "ⓐⓩ"},
        {"full-width Latin", "ＡＺ", "ａｚ"},
        {"Deseret, four bytes", "𐐀𐐧", "𐐨𐑏"},
        {"without case", "éω中文∞", "éω中文∞"},
        {"mixed", "Y = Ω·X² + É", "y = ω·x² + é"},
    };
    for (const LowerCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lowered, Utf8ToLower(c.text));
    }
}

TEST(Utf8ToLower, CopiesInvalidBytesUnchanged) {
    // Each invalid byte keeps its place in the output and only the ASCII capitals beside it
    // change, so a lead byte never pulls the character after it into a sequence.
    const LowerCase kCases[] = {
        {"lone lead byte", "X\xC3Y", "x\xC3y"},
        {"truncated at the end", "\xC3\x89\xC3", "\xC3\xA9\xC3"},
        {"lead byte before ASCII", "\xC3(X", "\xC3(x"},
        {"lone continuation", "\x80" "A", "\x80" "a"},
        {"overlong two-byte A", "\xC1\x81", "\xC1\x81"},
        {"overlong three-byte A", "\xE0\x81\x81", "\xE0\x81\x81"},
        {"overlong four-byte A", "\xF0\x80\x81\x81", "\xF0\x80\x81\x81"},
        {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        {"never valid", "\xFE\xFF" "B", "\xFE\xFF" "b"},
        {"nul inside", std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const LowerCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lowered, Utf8ToLower(c.text));
    }
}

}  // namespace
}  // namespace kurvano
