#include "Root/Source/Json/CJson.h"

#include "PAL/System/JsonPtr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Root::CJson;
using Root::CString;

namespace
{

PAL::JsonPtr Parse(const char* text)
{
    PAL::JsonPtr parsed(cJSON_Parse(text));
    EXPECT_NE(parsed, nullptr) << text;
    return parsed;
}

CJson* Item(const PAL::JsonPtr& root, const char* key)
{
    return static_cast<CJson*>(cJSON_GetObjectItemCaseSensitive(root.get(), key));
}

// The printed form of every item the path reaches, in order.
std::vector<std::string> Lookup(const PAL::JsonPtr& root, const char* path)
{
    Root::CArray<CJson*, CJson* const&> results;
    EXPECT_EQ(Root::CJsonGetNodeByXPath(static_cast<CJson*>(root.get()), path, results), 0);
    std::vector<std::string> printed;
    for (int i = 0; i < results.GetSize(); ++i)
    {
        std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(results[i]), &cJSON_free);
        printed.emplace_back(text.get());
    }
    return printed;
}
}  // namespace

TEST(CJson, TypedGettersFallBackAcrossNumberAndString)
{
    const PAL::JsonPtr root = Parse(R"({"s":"12","i":7,"d":2.5,"z":0,"t":true,"f":false,"neg":-0.5,"big":1e12,"o":{}})");
    struct Case
    {
        const char* key;
        const char* text;
        int integer;
        double number;
        bool flag;
    };
    const Case cases[] = {
        {"s", "12", 12, 12.0, false},
        {"i", "7", 7, 7.0, true},
        {"d", "2.500000", 2, 2.5, true},
        {"z", "", 0, 0.0, false},
        {"t", "1", 1, 1.0, true},
        {"f", "", 0, 0.0, false},
        {"neg", "-0.500000", 0, -0.5, false},
        {"big", "1000000000000.000000", 2147483647, 1e12, true},
        {"o", "", 0, 0.0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        const CJson* item = Item(root, c.key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetValueString(), c.text);
        EXPECT_EQ(item->GetValueInt(), c.integer);
        EXPECT_DOUBLE_EQ(item->GetValueDouble(), c.number);
        EXPECT_EQ(item->GetValueBool(), c.flag);
    }
}

TEST(CJson, PathLookup)
{
    const PAL::JsonPtr root = Parse(R"({"a":{"b":1,"x":{"c":2},"y":{"c":3},"z":{"d":4}},
                                  "list":[{"c":"p"},{"c":"q"},5],"Mixed":{"Case":true}})");
    struct Case
    {
        const char* path;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"$.a.b", {"1"}},
        {"a.b", {"1"}},
        {"A.B", {"1"}},
        {"mixed.case", {"true"}},
        {"a.*.c", {"2", "3"}},
        {"a.*", {"1", R"({"c":2})", R"({"c":3})", R"({"d":4})"}},
        {"list[1].c", {"\"q\""}},
        {"list.1.c", {"\"q\""}},
        {"list[*].c", {"\"p\"", "\"q\""}},
        {"list[2]", {"5"}},
        {"list[*]", {R"({"c":"p"})", R"({"c":"q"})", "5"}},
        {"list", {R"([{"c":"p"},{"c":"q"},5])"}},
        {"list[3]", {}},
        {"list[-1]", {}},
        {"a.missing", {}},
        {"a.b.c", {}},
        {"$", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Lookup(root, c.path), c.found);
    }
}

TEST(CJson, PathLookupAppendsToEarlierResults)
{
    const PAL::JsonPtr root = Parse(R"({"a":1,"b":2})");
    Root::CArray<CJson*, CJson* const&> results;
    Root::CJsonGetNodeByXPath(static_cast<CJson*>(root.get()), "a", results);
    Root::CJsonGetNodeByXPath(static_cast<CJson*>(root.get()), "b", results);
    ASSERT_EQ(results.GetSize(), 2);
    EXPECT_EQ(results[1]->GetValueInt(), 2);
}
