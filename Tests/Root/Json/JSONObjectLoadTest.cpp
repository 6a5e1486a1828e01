#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Root::CString;
using Root::JSONObject;

namespace
{
std::string Printed(const JSONObject& node)
{
    return node.ToCString().GetBuffer();
}

// The value the only element of a one-element array was loaded as.
std::string LoadedElement(const std::string& json)
{
    JSONObject node;
    EXPECT_TRUE(node.Load(json.c_str())) << json;
    return node.GetArray().size() == 1 ? node[0ul].GetValue().GetBuffer() : "(no single element)";
}
}  // namespace

TEST(JSONObjectLoad, StoresWholeNumbersAsIntegersAndOthersWithSixDecimals)
{
    struct Case
    {
        const char* number;
        const char* stored;
    };
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"-0.0", "0"},
        {"3.0", "3"},
        {"100.000", "100"},
        {"-12", "-12"},
        {"1E2", "100"},
        {"1234567890", "1234567890"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        // Beyond int's range nothing is whole any more.
        {"2147483648", "2147483648.000000"},
        {"-2147483649", "-2147483649.000000"},
        {"12345678901234567890", "12345678901234567168.000000"},
        {"2.5", "2.500000"},
        {"-0.5", "-0.500000"},
        {"43.7384", "43.738400"},
        {"1.1234560", "1.123456"},
        {"999999999.999999", "999999999.999999"},
        // Rounded to six decimals from the double, not from the digits written.
        {"0.1234565", "0.123456"},
        {"0.1234575", "0.123457"},
        {"999999999.9999995", "1000000000.000000"},
        {"0.0000001", "0.000000"},
        {"2.5e-1", "0.250000"},
        {"1e10", "10000000000.000000"},
        // Outside double's range: infinity, or zero.
        {"1e400", "inf"},
        {"-1e400", "-inf"},
        {"1e-400", "0"},
        {"4.9e-324", "0.000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(LoadedElement(std::string("[") + c.number + "]"), c.stored);
    }
}

// Numbers with more than six decimals are stored as their double rounds, also when the digits written lie close to
// halfway between two millionths or the rounding carries into the whole digits.
TEST(JSONObjectLoad, LongDecimalsAreStoredAsTheirDoubleRounds)
{
    std::mt19937 random(26);
    const auto digits = [&random](size_t count)
    {
        std::string text;
        for (size_t i = 0; i < count; ++i)
            text += char('0' + random() % 10);
        return text;
    };
    const char* const decimals[] = {"000000", "000001", "499999", "500000", "999998", "999999"};
    const char* const tails[] = {"5", "4999999", "5000001", "49999999999999", "50000000000001", "0", "9999999"};
    std::vector<std::string> numbers;
    for (int i = 0; i < 4000; ++i)
    {
        std::string number = random() % 3 == 0 ? "-" : "";
        const size_t wholeDigits = random() % 10;
        number += wholeDigits == 0 ? "0" : std::to_string(1 + random() % 9) + digits(wholeDigits - 1);
        number += '.';
        number += random() % 2 == 0 ? digits(6) : decimals[random() % std::size(decimals)];
        number += random() % 2 == 0 ? digits(1 + random() % 14) : tails[random() % std::size(tails)];
        numbers.push_back(number);
    }
    std::string json = "[";
    for (const std::string& number : numbers)
        json += (json.size() > 1 ? "," : "") + number;
    json += "]";

    JSONObject node;
    ASSERT_TRUE(node.Load(json.c_str()));
    ASSERT_EQ(node.GetArray().size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        double value = 0;
        std::from_chars(numbers[i].data(), numbers[i].data() + numbers[i].size(), value);
        char expected[64];
        const bool whole = value == std::trunc(value) && std::fabs(value) < 2147483647.0;
        const auto written = whole ? std::to_chars(expected, expected + sizeof expected, int64_t(value))
                                   : std::to_chars(expected, expected + sizeof expected, value,
                                                   std::chars_format::fixed, 6);
        EXPECT_EQ(node[i].GetValue().GetBuffer(), std::string(expected, written.ptr)) << numbers[i];
    }
}

TEST(JSONObjectLoad, DecodesEscapesAndEndsTextAtAnEscapedNul)
{
    struct Case
    {
        const char* string;
        const char* stored;
    };
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("caf\u00e9 \u20AC")", "caf\xC3\xA9 \xE2\x82\xAC"},
        {R"("\ud83d\ude00!")", "\xF0\x9F\x98\x80!"},
        {R"("a\u0000b")", "a"},
        {R"("\u0000")", ""},
        {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
        {R"("a longer text than fits in place, \"quoted\"")", "a longer text than fits in place, \"quoted\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.string);
        EXPECT_EQ(LoadedElement(std::string("[") + c.string + "]"), c.stored);

        JSONObject keyed;
        ASSERT_TRUE(keyed.Load((std::string("{") + c.string + ":1}").c_str()));
        ASSERT_EQ(keyed.GetMap().size(), 1u);
        EXPECT_EQ(keyed.GetMap()[0].first, c.stored);
        EXPECT_EQ(keyed.GetMap()[0].second->GetKey(), c.stored);
    }
}

TEST(JSONObjectLoad, ARepeatedKeyActsOnTheMemberItNamedBefore)
{
    struct Case
    {
        const char* json;
        const char* value;  // of member k
        size_t elements;
        const char* printed;
    };
    const Case cases[] = {
        {R"({"k":"x","k":"y"})", "y", 0, R"({"k" : "y"})"},
        {R"({"k":"x","k":""})", "", 0, R"({"k" : ""})"},
        // Only a scalar replaces the value; an array adds elements, an object members.
        {R"({"k":"x","k":[]})", "x", 0, R"({"k" : "x"})"},
        {R"({"k":"x","k":[1,2]})", "x", 2, R"({"k" : ["1","2"]})"},
        {R"({"k":[1],"k":"y","k":[2]})", "y", 2, R"({"k" : ["1","2"]})"},
        {R"({"k":"x","k":{"a":1}})", "x", 0, R"({"k" : {"a" : "1"}})"},
        {R"({"k":{"a":1,"a":[2]},"k":{"a":[3],"b":{}}})", "", 0, R"({"k" : {"a" : ["2","3"]}})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        JSONObject root;
        ASSERT_TRUE(root.Load(c.json));
        EXPECT_EQ(root["k"].GetValue(), c.value);
        EXPECT_EQ(root["k"].GetArray().size(), c.elements);
        EXPECT_EQ(Printed(root), c.printed);
    }

    JSONObject nested;
    ASSERT_TRUE(nested.Load(R"({"o":{"a":1,"a":[2]},"o":{"a":[3],"b":{}}})"));
    EXPECT_EQ(nested["o"]["a"].GetValue(), "1");
    EXPECT_FALSE(nested["o"]["b"].Exists());

    // An array without elements is something, but it does not make its ancestors hold anything.
    JSONObject empty;
    ASSERT_TRUE(empty.Load(R"({"a":{"b":{}},"a":{"c":[]}})"));
    EXPECT_FALSE(empty["a"].Exists());
    EXPECT_TRUE(empty["a"]["c"].Exists());
    EXPECT_EQ(Printed(empty), "{}");
}

TEST(JSONObjectLoad, FoldedMembersLeaveTheNodesReadAfterThemWhole)
{
    // The folded member and its child are given back wherever the document puts them, among the first nodes or
    // far down, before more values are read.
    for (int leading = 0; leading < 200; ++leading)
    {
        SCOPED_TRACE(leading);
        std::string json = "[";
        for (int i = 0; i < leading; ++i)
        {
            json += "1,";
        }
        json += R"({"a":{"b":1},"a":{"b":2}},"after",[3]])";
        JSONObject root;
        ASSERT_TRUE(root.Load(json.c_str()));
        const JSONObject::ElementList& elements = root.GetArray();
        ASSERT_EQ(elements.size(), size_t(leading) + 3);
        EXPECT_EQ(Printed(*elements[size_t(leading)]), R"({"a" : {"b" : "2"}})");
        EXPECT_EQ(elements[size_t(leading) + 1]->GetValue(), "after");
        EXPECT_EQ(Printed(*elements[size_t(leading) + 2]), R"(["3"])");
    }
}

TEST(JSONObjectLoad, ALargeListUnderARepeatedKeyFoldsIntoTheFirst)
{
    // The later value's 200 members or elements join the first value's one, and the later node is destroyed empty.
    std::string members;
    std::string elements;
    for (int i = 0; i < 200; ++i)
    {
        members += (i == 0 ? "\"m" : ",\"m") + std::to_string(1000 + i) + "\":1";
        elements += (i == 0 ? "" : ",") + std::to_string(i);
    }
    JSONObject object;
    ASSERT_TRUE(object.Load((R"({"k":{"a":1},"k":{)" + members + "}}").c_str()));
    EXPECT_EQ(object["k"].GetMap().size(), 201u);
    JSONObject array;
    ASSERT_TRUE(array.Load((R"({"k":[0],"k":[)" + elements + "]}").c_str()));
    EXPECT_EQ(array["k"].GetArray().size(), 201u);
}

TEST(JSONObjectLoad, LargeObjectsSortAndFoldLikeSmallOnes)
{
    // Every key twice, in descending order: the later array adds to the earlier one. The members stand in one
    // object, or each in an object of its own under a key that repeats for every one of them.
    constexpr int kKeys = 300;
    for (const bool eachInAnObject : {false, true})
    {
        SCOPED_TRACE(eachInAnObject);
        std::string json = "{";
        for (int round = 0; round < 2; ++round)
        {
            for (int i = kKeys - 1; i >= 0; --i)
            {
                json += json.size() > 1 ? "," : "";
                json += eachInAnObject ? "\"o\":{\"k" : "\"k";
                json += std::to_string(1000 + i);
                json += "\":[";
                json += std::to_string(round * kKeys + i);
                json += eachInAnObject ? "]}" : "]";
            }
        }
        json += "}";
        JSONObject root;
        ASSERT_TRUE(root.Load(json.c_str()));
        const JSONObject& object = eachInAnObject ? root["o"] : root;
        const JSONObject::MemberMap& members = object.GetMap();
        ASSERT_EQ(members.size(), size_t(kKeys));
        for (int i = 0; i < kKeys; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(members[size_t(i)].first, CString(("k" + std::to_string(1000 + i)).c_str()));
            EXPECT_EQ(object.GetNode(members[size_t(i)].first), members[size_t(i)].second.get());
            EXPECT_EQ(Printed(*members[size_t(i)].second),
                      "[\"" + std::to_string(i) + "\",\"" + std::to_string(kKeys + i) + "\"]");
        }
    }
}

TEST(JSONObjectLoad, SmallObjectsOrderKeysByEveryByte)
{
    // Keys that share their first eight bytes, are prefixes of each other or hold bytes above 0x7F; a key that
    // comes again after others adds to the member it named.
    struct Case
    {
        const char* json;
        const char* printed;
    };
    const Case cases[] = {
        {R"({"coordinates9":1,"coordinates":2,"coordinatez":3,"coordinates1":4,"coordinates":[5]})",
         R"({"coordinates" : ["5"],"coordinates1" : "4","coordinates9" : "1","coordinatez" : "3"})"},
        {R"({"abcdefgha":1,"abcdefg":2,"abcdefgh":3,"":4,"abcdefgh":5})",
         R"({"" : "4","abcdefg" : "2","abcdefgh" : "5","abcdefgha" : "1"})"},
        {"{\"\\u00e9\":1,\"z\":2,\"\\u00e9t\\u00e9\":3,\"\\u00e9\":4}",
         "{\"z\" : \"2\",\"\xC3\xA9\" : \"4\",\"\xC3\xA9t\xC3\xA9\" : \"3\"}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        JSONObject root;
        ASSERT_TRUE(root.Load(c.json));
        EXPECT_EQ(Printed(root), c.printed);
        for (const auto& [key, member] : root.GetMap())
        {
            EXPECT_EQ(root.GetNode(key), member.get());
            EXPECT_EQ(member->GetKey(), key);
        }
    }
}

TEST(JSONObjectLoad, MembersMeetTheOnesTheNodeHeld)
{
    JSONObject node;
    node["b"] = "1";
    node["d"]["x"] = "2";
    node["f"];
    ASSERT_TRUE(node.Load(R"({"e":[],"d":{"y":3},"b":[4],"a":1,"c":{"z":true}})"));
    EXPECT_EQ(Printed(node), R"({"a" : "1","b" : ["4"],"c" : {"z" : "true"},"d" : {"x" : "2","y" : "3"},"e" : ""})");
    EXPECT_EQ(node["b"].GetValue(), "1");
    EXPECT_FALSE(node["f"].Exists());
    for (const auto& [key, member] : node.GetMap())
    {
        EXPECT_EQ(node.GetNode(key), member.get());
    }

    // A placeholder that loads nothing stored stays one; its parent prints as before.
    JSONObject root;
    root["kept"] = "v";
    ASSERT_TRUE(root["x"].Load(R"({"e":[],"o":{}})"));
    EXPECT_FALSE(root["x"].Exists());
    ASSERT_TRUE(root["y"].Load(R"({"e":[1]})"));
    EXPECT_EQ(Printed(root), R"({"kept" : "v","y" : {"e" : ["1"]}})");
}

TEST(JSONObjectLoad, AByteOrderMarkMayLeadAnyDocument)
{
    for (const char* text : {"\xEF\xBB\xBF"
                             "7",
                             "\xEF\xBB\xBF"
                             "42",
                             "\xEF\xBB\xBF"
                             "[1]"})
    {
        SCOPED_TRACE(text);
        EXPECT_TRUE(JSONObject().Load(text));
    }
}
