#include "Root/Source/Json/JSONObject.h"

#include "Support/Environment/ScopedLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Root::CString;
using Root::JSONObject;

namespace
{
std::string PrintedNode(const JSONObject& node)
{
    return node.ToCString().GetBuffer();
}

std::string PrintedAfterLoad(const char* text)
{
    JSONObject node;
    EXPECT_TRUE(node.Load(text)) << text;
    return PrintedNode(node);
}

template <typename Call> void ExpectMissing(Call call)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "key:value does not exist!");
    }
}
}  // namespace

TEST(JSONObject, PlaceholdersNeverPrintAndThrowOnRead)
{
    JSONObject root;
    root["a"]["b"] = 5;
    EXPECT_EQ(PrintedNode(root), R"({"a" : {"b" : "5"}})");

    JSONObject& x = root["x"];
    EXPECT_EQ(PrintedNode(root), R"({"a" : {"b" : "5"}})");
    EXPECT_EQ(root.GetNode("x"), &x);
    EXPECT_EQ(root.GetNode("y"), nullptr);
    EXPECT_EQ(x.GetValueAsString(), "");
    EXPECT_EQ(x.GetValueAsInt(), 0);
    ExpectMissing([&] { x.GetValue(); });
    ExpectMissing([&] { x.GetKey(); });
    ExpectMissing([&] { x.GetArray(); });
    ExpectMissing([&] { x.GetMap(); });
    ExpectMissing([&] { JSONObject copy(x); });
    ExpectMissing([&] { root["a"] = x; });
    ExpectMissing([&] { root.AddToArray(x); });
    EXPECT_EQ(PrintedNode(root), R"({"a" : {"b" : "5"}})");

    // Storing below a placeholder makes it and its ancestors real.
    x["deep"]["er"].AddToArray(CString("v"));
    EXPECT_EQ(PrintedNode(root), R"({"a" : {"b" : "5"},"x" : {"deep" : {"er" : ["v"]}}})");
    EXPECT_EQ(x.GetKey(), "x");
}

TEST(JSONObject, LookupsNeverChangeWhatIsPrinted)
{
    const char* const documents[] = {R"([1,[2,3]])", R"({"list":[1,2],"name":"n"})", R"({"empty":[]})", "{}"};
    for (const char* text : documents)
    {
        SCOPED_TRACE(text);
        JSONObject root;
        ASSERT_TRUE(root.Load(text));
        const std::string before = PrintedNode(root);
        EXPECT_EQ(root["missing"]["deeper"].GetValueAsString(), "");
        if (JSONObject* list = root.GetNode("list"))
        {
            (*list)["missing"];
        }
        if (!root.GetArray().empty())
        {
            root[1ul]["missing"];
        }
        EXPECT_EQ(PrintedNode(root), before);
        EXPECT_FALSE(root["missing"].Exists());
    }

    JSONObject scalar;
    scalar = 5;
    scalar["missing"];
    EXPECT_EQ(PrintedNode(scalar), R"("5")");
    EXPECT_TRUE(scalar.Exists());
}

TEST(JSONObject, PrintsEveryScalarAsAString)
{
    struct Case
    {
        const char* json;
        const char* printed;
    };
    const Case cases[] = {
        {R"([1,[2,3],{"k":"v"}])", R"(["1",["2","3"],{"k" : "v"}])"},
        {R"({"a":1,"b":true})", R"({"a" : "1","b" : "true"})"},
        {R"({"z":null,"y":false,"x":2.5,"w":-3,"v":1e10,"u":-0.0})",
         R"({"u" : "0","v" : "10000000000.000000","w" : "-3","x" : "2.500000","y" : "false","z" : "null"})"},
        {R"({"a":{}})", "{}"},
        {R"({"b":[]})", R"({"b" : ""})"},
        {R"({"a":{"b":[],"c":{}}})", "{}"},
        {R"({"k":1,"k":2})", R"({"k" : "2"})"},
        {R"({"k":[1],"k":[2]})", R"({"k" : ["1","2"]})"},
        {R"({"o":{"x":1},"o":{"y":2}})", R"({"o" : {"x" : "1","y" : "2"}})"},
        {R"([{},[]])", R"(["",""])"},
        {R"({"":1})", R"({"" : "1"})"},
        {"5", R"("")"},
        {"  {}  ", R"("")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(PrintedAfterLoad(c.json), c.printed);
    }
    EXPECT_EQ(PrintedNode(JSONObject()), R"("")");
}

TEST(JSONObject, EscapingRoundTrips)
{
    const char* const value = "say \"hi\" \\ path\n\ttab\x01 caf\xC3\xA9 /";
    JSONObject root;
    root["k\"ey"] = value;
    const std::string printed = PrintedNode(root);
    EXPECT_EQ(printed, R"({"k\"ey" : "say \"hi\" \\ path\n\ttab\u0001 caf)"
                       "\xC3\xA9"
                       R"( /"})");

    JSONObject loaded;
    ASSERT_TRUE(loaded.Load(printed.c_str()));
    EXPECT_EQ(loaded["k\"ey"].GetValue(), value);
}

TEST(JSONObject, BrokenTextReturnsFalseAndLeavesTheNodeAlone)
{
    const char* const broken[] = {
        nullptr,
        "",
        "   ",
        "{",
        R"({"a":)",
        R"({"a":1)",
        "[1,2",
        R"({"a":1}})",
        R"({"a":1} x)",
        "nul",
        R"("open)",
        R"({"a" 1})",
        R"({a:1})",
        "[1,]",
        R"({"a":"\ud800"})",
        "\xFF",
    };
    for (const char* text : broken)
    {
        SCOPED_TRACE(text == nullptr ? "null" : text);
        JSONObject node;
        node["kept"].AddToArray(CString("1"));
        EXPECT_FALSE(node.Load(text));
        EXPECT_EQ(PrintedNode(node), R"({"kept" : ["1"]})");
    }
}

TEST(JSONObject, DeepNestingLoadsUpToTheParserLimitAndFailsBeyond)
{
    constexpr int kDepth = 900;
    const std::string deep = std::string(kDepth, '[') + "1" + std::string(kDepth, ']');
    JSONObject node;
    ASSERT_TRUE(node.Load(deep.c_str()));
    EXPECT_EQ(PrintedNode(node), std::string(kDepth, '[') + R"("1")" + std::string(kDepth, ']'));

    std::string deepObjects;
    for (int i = 0; i < kDepth; ++i)
    {
        deepObjects += R"({"a":)";
    }
    deepObjects += "1" + std::string(kDepth, '}');
    JSONObject objects;
    ASSERT_TRUE(objects.Load(deepObjects.c_str()));
    std::string expected;
    for (int i = 0; i < kDepth; ++i)
    {
        expected += R"({"a" : )";
    }
    EXPECT_EQ(PrintedNode(objects), expected + R"("1")" + std::string(kDepth, '}'));

    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    JSONObject untouched;
    EXPECT_FALSE(untouched.Load(tooDeep.c_str()));
    EXPECT_EQ(PrintedNode(untouched), R"("")");
}

TEST(JSONObject, LoadAddsToWhatTheNodeHolds)
{
    JSONObject node;
    ASSERT_TRUE(node.Load(R"({"list":[1,2],"name":"a"})"));
    ASSERT_TRUE(node.Load(R"({"list":[1,2],"name":"b"})"));
    EXPECT_EQ(PrintedNode(node), R"({"list" : ["1","2","1","2"],"name" : "b"})");
    EXPECT_EQ(node["list"].GetArray().size(), 4u);
    EXPECT_EQ(node["list"][3ul].GetValueAsInt(), 2);
    EXPECT_THROW(node["list"][4ul], std::out_of_range);
}

TEST(JSONObject, StoresTypedValuesAsText)
{
    JSONObject node;
    EXPECT_EQ((node = 2.5).GetValue(), "2.500000");
    EXPECT_EQ((node = -7).GetValue(), "-7");
    EXPECT_EQ((node = 4000000000u).GetValue(), "4000000000");
    EXPECT_EQ((node = true).GetValue(), "true");
    EXPECT_EQ((node = "text").GetValue(), "text");

    bool ok = false;
    node = "4000000000";
    EXPECT_EQ(node.GetValueAsUInt(&ok), 4000000000u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(node.GetValueAsLongLong(&ok), 4000000000LL);
    node = "2.25";
    EXPECT_DOUBLE_EQ(node.GetValueAsDouble(&ok), 2.25);
    node = "abc";
    EXPECT_EQ(node.GetValueAsInt(&ok), 0);
    EXPECT_FALSE(ok);
}

// A user's locale with a decimal comma changes neither the numbers written nor those read.
TEST(JSONObject, DoublesKeepTheirPointUnderADecimalCommaLocale)
{
    const MorvaTest::ScopedLocale german("de_DE.UTF-8");
    JSONObject node;
    EXPECT_EQ((node = 1234.5).GetValue(), "1234.500000");
    EXPECT_EQ((node = -0.008).GetValue(), "-0.008000");
    EXPECT_EQ((node = 24409441u).GetValue(), "24409441");
    EXPECT_EQ((node = -1234567).GetValue(), "-1234567");
    bool ok = false;
    node = "1234.5";
    EXPECT_DOUBLE_EQ(node.GetValueAsDouble(&ok), 1234.5);
    EXPECT_TRUE(ok);
    node = "12,5";
    EXPECT_DOUBLE_EQ(node.GetValueAsDouble(&ok), 12.0);
    EXPECT_FALSE(ok);
    JSONObject loaded;
    ASSERT_TRUE(loaded.Load(R"({"cost": 2.75})"));
    EXPECT_DOUBLE_EQ(loaded["cost"].GetValueAsDouble(), 2.75);
}

TEST(JSONObject, GetValueAsBool)
{
    struct Case
    {
        const char* value;
        bool result;
        bool ok;
    };
    const Case cases[] = {
        {"TRUE", true, true}, {"true", true, true}, {"False", false, true},
        {"1", false, false},  {"", false, false},   {"truex", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        JSONObject node;
        node = c.value;
        bool ok = !c.ok;
        EXPECT_EQ(node.GetValueAsBool(&ok), c.result);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(node.GetValueAsBool(), c.result);
    }
}

TEST(JSONObject, CopiesAreDeepAndSafeAgainstOverlap)
{
    JSONObject root;
    ASSERT_TRUE(root.Load(R"({"a":{"b":[1,{"c":2}]},"s":"x"})"));

    JSONObject copy(root["a"]);
    root["a"]["b"].AddToArray(CString("3"));
    EXPECT_EQ(PrintedNode(copy), R"({"b" : ["1",{"c" : "2"}]})");

    // The source lies below, then above, the assigned node.
    root = root["a"];
    EXPECT_EQ(PrintedNode(root), R"({"b" : ["1",{"c" : "2"},"3"]})");
    root["b"][1ul] = root;
    root["b"].AddToArray(root["b"]);
    EXPECT_EQ(PrintedNode(root),
              R"({"b" : ["1",{"b" : ["1",{"c" : "2"},"3"]},"3",["1",{"b" : ["1",{"c" : "2"},"3"]},"3"]]})");

    JSONObject& self = root["b"];
    self = root["b"];
    EXPECT_EQ(root["b"].GetArray().size(), 4u);
}

TEST(JSONObject, PrintsValidJsonWhateverKeysNodesCarry)
{
    JSONObject item;
    item["name"] = "n";
    JSONObject list;
    list.AddToArray(item["name"]);  // an element that keeps the key "name"
    list["x"] = item;               // a member that takes the key "" from item
    EXPECT_EQ(PrintedNode(list), R"({"x" : {"name" : "n"}})");
    EXPECT_EQ(list.GetArray()[0]->GetKey(), "name");
    EXPECT_EQ(PrintedNode(*list.GetArray()[0]), R"("n")");
    EXPECT_EQ(PrintedNode(item["name"]), R"("n")");

    JSONObject arrayOnly;
    arrayOnly.AddToArray(item["name"]);
    EXPECT_EQ(PrintedNode(arrayOnly), R"(["n"])");
    JSONObject reloaded;
    EXPECT_TRUE(reloaded.Load(PrintedNode(arrayOnly).c_str()));
}

TEST(JSONObject, EachNodeKeepsItsKeyWhereverItMoves)
{
    JSONObject doc;
    doc["m"] = 1;
    JSONObject& m = doc["m"];
    doc["a"] = 2;  // lands before m in the member list
    doc["z"]["deep"] = 3;
    EXPECT_EQ(m.GetKey(), "m");
    EXPECT_EQ(doc["a"].GetKey(), "a");
    EXPECT_EQ(doc["z"]["deep"].GetKey(), "deep");

    // An assigned node takes the other's key and stays listed under its own.
    doc["x"] = doc["a"];
    EXPECT_EQ(doc["x"].GetKey(), "a");
    EXPECT_EQ(PrintedNode(doc), R"({"a" : "2","m" : "1","x" : "2","z" : {"deep" : "3"}})");
    const JSONObject copy(doc);
    EXPECT_EQ(copy.GetKey(), "");
    EXPECT_EQ(copy.GetNode("x")->GetKey(), "a");
    EXPECT_EQ(copy.GetNode("m")->GetKey(), "m");
    doc["x"] = *copy.GetNode("x");
    EXPECT_EQ(doc["x"].GetKey(), "a");
    doc["x"] = doc["m"];
    EXPECT_EQ(doc["x"].GetKey(), "m");
    JSONObject named;
    named["x"] = 4;
    doc["x"] = named["x"];
    EXPECT_EQ(doc["x"].GetKey(), "x");

    const JSONObject root(doc["z"]);
    EXPECT_EQ(root.GetKey(), "z");
    EXPECT_EQ(root.GetNode("deep")->GetKey(), "deep");

    // Keys of loaded members, repeated keys and members the node had before included.
    JSONObject loaded;
    loaded["k"]["b"] = 0;
    ASSERT_TRUE(loaded.Load(R"({"k":{"z":1,"a":2},"k":{"m":3},"list":[{"e":1},2],"c":4})"));
    for (const char* key : {"k", "list", "c"})
    {
        EXPECT_EQ(loaded[key].GetKey(), key);
    }
    for (const char* key : {"a", "b", "m", "z"})
    {
        EXPECT_EQ(loaded["k"][key].GetKey(), key);
    }
    EXPECT_EQ(loaded["list"].GetArray()[0]->GetKey(), "");
    EXPECT_EQ(loaded["list"].GetArray()[0]->GetNode("e")->GetKey(), "e");
}
