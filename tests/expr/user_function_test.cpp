/*
 * Tests ParseDefinition, which splits a definition text "name(params):=body" into the fields of a
 * UserFunction, and FunctionMap, which AddDefinition fills. A definition whose name is already
 * present replaces that entry in place, so iteration keeps the order of first insertion. Find
 * looks a name up byte for byte, and clear empties the map for a new set of definitions.
 */
#include "expr/user_function.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvano {
namespace {

// Collects names in the map's iteration order, so the tests can check that order.
std::vector<std::string> Names(const FunctionMap& map) {
    std::vector<std::string> names;
    for (const UserFunction& function : map) names.push_back(function.name);
    return names;
}

TEST(DefinitionParse, SplitsNameParametersAndBody) {
    struct Case {
        const char* text;
        const char* name;
        std::vector<std::string> params;
        const char* body;
    };
    // The name is trimmed text before the first "(", and parameters are split by commas only,
    // trimmed, and empty ones dropped. They run up to the ")" before the first ":=", so "x)(y" and
    // "(x" are single parameters. The body follows the first ":=", which keeps "a:=b" whole.
    const Case cases[] = {
        {"f(x):=x^2+1", "f", {"x"}, "x^2+1"},
        {"f ( x , y ) := x*y", "f", {"x", "y"}, "x*y"},
        {"f(x,,y):=x+y", "f", {"x", "y"}, "x+y"},
        {"f(x, ,y):=x+y", "f", {"x", "y"}, "x+y"},
        {"f(,x,):=x", "f", {"x"}, "x"},
        {"g():=2", "g", {}, "2"},
        {"g( ):=2", "g", {}, "2"},
        {"f(x)(y):=x", "f", {"x)(y"}, "x"},
        {"2(x):=x", "2", {"x"}, "x"},
        {"my f(x):=x", "my f", {"x"}, "x"},
        {"f(x):=a:=b", "f", {"x"}, "a:=b"},
        {"f(x, x):=x", "f", {"x", "x"}, "x"},
        {"f(a b):=1", "f", {"a b"}, "1"},
        {"\tf(t)\n:=\r t \f", "f", {"t"}, "t"},
        {"f((x):=x", "f", {"(x"}, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UserFunction function;
        // Preset params show that parsing replaces them and does not append to them.
        function.params = {"stale"};
        ASSERT_TRUE(ParseDefinition(c.text, function));
        EXPECT_EQ(function.name, c.name);
        EXPECT_EQ(function.params, c.params);
        EXPECT_EQ(function.body, c.body);
        // text keeps the whole definition untrimmed.
        EXPECT_EQ(function.text, c.text);
    }
}

TEST(DefinitionParse, RefusesTextsThatAreNoDefinitions) {
    // Refused: no ":=", an empty name, no ")" before ":=", other text between ")" and ":=", and an
    // empty or blank body.
    const char* texts[] = {
        "",          "x^2",     ":=x",     " := x", "f:=x",  "f(x:=x", "f(x)+1:=x",
        "(x):=x",    " (x):=x", "f(x):=",  "f(x):=   ", "f(x) = x", "f(x)=:x", "f(x) :", ")(:=x",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        UserFunction function;
        EXPECT_FALSE(ParseDefinition(text, function));
    }
}

TEST(FunctionMapEntry, KeepsFirstEntryOrderAndReplacesInPlace) {
    FunctionMap map;
    EXPECT_TRUE(AddDefinition(map, "f(x):=x"));
    EXPECT_TRUE(AddDefinition(map, "g(x):=2*x"));
    EXPECT_TRUE(AddDefinition(map, "f(x):=x^2"));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"f", "g"}));
    const UserFunction* f = map.Find("f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->body, "x^2");
    EXPECT_EQ(f->text, "f(x):=x^2");
    // Redefining f keeps its first slot, so begin() now holds the new text.
    EXPECT_EQ(map.begin()->text, "f(x):=x^2");
    ASSERT_NE(map.Find("g"), nullptr);
    EXPECT_EQ(map.Find("g")->body, "2*x");
}

TEST(FunctionMapEntry, NamesCompareByteForByte) {
    FunctionMap map;
    AddDefinition(map, "f(x):=1");
    AddDefinition(map, "F(x):=2");
    AddDefinition(map, "f (x):=3");   // the name is trimmed: the same f
    EXPECT_EQ(Names(map), (std::vector<std::string>{"f", "F"}));
    EXPECT_EQ(map.Find("f")->body, "3");
    EXPECT_EQ(map.Find("F")->body, "2");
    // Find does not trim, so "f " matches nothing.
    EXPECT_EQ(map.Find("f "), nullptr);
    EXPECT_EQ(map.Find("h"), nullptr);
}

TEST(FunctionMapEntry, InvalidDefinitionsLeaveTheMapAlone) {
    FunctionMap map;
    AddDefinition(map, "f(x):=x");
    // A refused definition returns false and leaves the earlier f unchanged.
    EXPECT_FALSE(AddDefinition(map, "f(x):="));
    EXPECT_FALSE(AddDefinition(map, "f:=2"));
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.Find("f")->body, "x");
}

TEST(FunctionMapEntry, ClearEmptiesItForTheNextReading) {
    FunctionMap map;
    AddDefinition(map, "f(x):=x");
    AddDefinition(map, "g(x):=x");
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(map.Find("f"), nullptr);
    AddDefinition(map, "g(x):=1");
    AddDefinition(map, "f(x):=2");
    // After clear, the order comes from the new insertions alone.
    EXPECT_EQ(Names(map), (std::vector<std::string>{"g", "f"}));
    EXPECT_EQ(map.Find("f")->body, "2");
}

}  // namespace
}  // namespace kurvano
