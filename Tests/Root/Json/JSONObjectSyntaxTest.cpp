#include "Root/Source/Json/JSONObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

using Root::CString;
using Root::JSONObject;

namespace
{
// Documents named after the cases of the public JSON parsing test suite they come from.
struct Document
{
    const char* name;
    std::string_view text;
};

// Each must load.
constexpr Document kAccepted[] = {
    {"array_arraysWithSpaces", "[[]   ]"},
    {"array_heterogeneous", R"([null, 1, "1", {}])"},
    {"array_with_1_and_newline", "[1\n]"},
    {"array_with_leading_space", " [1]"},
    {"array_with_trailing_space", "[2] "},
    {"number_0e+1", "[0e+1]"},
    {"number_0e1", "[0e1]"},
    {"number_double_close_to_zero", "[-0.000000000000000000000000000000000000000000000000000000000000000000000001]"},
    {"number_minus_zero", "[-0]"},
    {"number_real_capital_e_neg_exp", "[1E-2]"},
    {"number_real_fraction_exponent", "[123.456e78]"},
    {"number_real_pos_exponent", "[1e+2]"},
    {"object_duplicated_key", R"({"a":"b","a":"c"})"},
    {"object_empty_key", R"({"":0})"},
    {"object_escaped_null_in_key", R"({"foo\u0000bar": 42})"},
    {"object_extreme_numbers", R"({ "min": -1.0e+28, "max": 1.0e+28 })"},
    {"object_with_newlines", "{\n\"a\": \"b\"\n}"},
    {"object_whitespace_everywhere", " \t\r\n{ \t\r\n\"a\" \t\r\n: \t\r\n[ 1 , 2 ] \t\r\n} \t\r\n"},
    {"string_1_2_3_bytes_UTF-8_sequences", R"(["\u0060\u012a\u12AB"])"},
    {"string_accepted_surrogate_pair", R"(["\uD801\udc37"])"},
    {"string_allowed_escapes", R"(["\"\\\/\b\f\n\r\t"])"},
    {"string_backslash_and_u_escaped_zero", R"(["\\u0000"])"},
    {"string_comments", R"(["a/*b*/c/*d//e"])"},
    {"string_last_surrogates_1_and_2", R"(["\uDBFF\uDFFF"])"},
    {"string_nonCharacterInUTF-8_U+FFFF", "[\"\xEF\xBF\xBF\"]"},
    {"string_utf8", "[\"\xE2\x82\xAC\xF0\x9D\x84\x9E\"]"},
    {"string_four_byte_limit_U+10FFFF", "[\"\xF4\x8F\xBF\xBF\"]"},
    {"string_with_del_character", "[\"a\x7Fz\"]"},
    {"structure_lonely_false", "false"},
    {"structure_lonely_int", "42"},
    {"structure_lonely_negative_real", "-0.1"},
    {"structure_lonely_string", R"("asd")"},
    {"structure_trailing_newline", "[\"a\"]\n"},
    {"structure_UTF-8_BOM_empty_object", "\xEF\xBB\xBF{}"},
};

// Each must be refused, the node left as it was.
constexpr Document kRefused[] = {
    {"array_1_true_without_comma", "[1 true]"},
    {"array_comma_after_close", R"([""],)"},
    {"array_double_comma", "[1,,2]"},
    {"array_extra_comma", R"(["",])"},
    {"array_just_minus", "[-]"},
    {"array_missing_value", R"([   , ""])"},
    {"incomplete_true", "[tru]"},
    {"number_+1", "[+1]"},
    {"number_-01", "[-01]"},
    {"number_-2.", "[-2.]"},
    {"number_.2e-3", "[.2e-3]"},
    {"number_0.e1", "[0.e1]"},
    {"number_0e", "[0e]"},
    {"number_1.0e-", "[1.0e-]"},
    {"number_2.e3", "[2.e3]"},
    {"number_hex_1_digit", "[0x1]"},
    {"number_infinity", "[Infinity]"},
    {"number_NaN", "[NaN]"},
    {"number_leading_zero", "[012]"},
    {"number_real_without_fractional_part", "[1.]"},
    {"number_lonely_two_point", "2."},
    {"object_comma_instead_of_colon", R"({"x", null})"},
    {"object_double_colon", R"({"x"::"b"})"},
    {"object_non_string_key", "{1:1}"},
    {"object_single_quote", "{'a':0}"},
    {"object_trailing_comma", R"({"id":0,})"},
    {"object_with_single_string", R"({ "foo" : "bar", "a" })"},
    {"string_1_surrogate_then_escape_u1", R"(["\uD800\u1"])"},
    {"string_1st_surrogate_but_2nd_missing", R"(["\uD800"])"},
    {"string_lone_second_surrogate", R"(["\uDFAA"])"},
    {"string_surrogate_then_non_surrogate", R"(["\uD800\u0041"])"},
    {"string_escape_x", R"(["\x00"])"},
    {"string_escaped_ctrl_char_tab", "[\"\\\t\"]"},
    {"string_incomplete_escaped_character", R"(["\u00A"])"},
    {"string_invalid_backslash_esc", R"(["\a"])"},
    {"string_invalid_unicode_escape", R"(["\uqqqq"])"},
    {"string_invalid-utf-8-in-escape", "[\"\\u\xC3\xA5\"]"},
    {"string_unescaped_newline", "[\"new\nline\"]"},
    {"string_unescaped_tab", "[\"\t\"]"},
    {"string_unescaped_ctrl_char", "[\"a\x01z\"]"},
    {"string_invalid_utf-8", "[\"\xFF\"]"},
    {"string_lone_continuation_byte", "[\"\x81\"]"},
    {"string_overlong_sequence_2_bytes", "[\"\xC0\xAF\"]"},
    {"string_overlong_sequence_3_bytes", "[\"\xE0\x80\xAF\"]"},
    {"string_UTF-16_surrogate_in_UTF-8", "[\"\xED\xA0\x80\"]"},
    {"string_above_U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
    {"string_truncated_utf-8", "[\"\xE2\x82\"]"},
    {"structure_whitespace_formfeed", "[\f]"},
    {"structure_formfeed_around_value", "\f[1]"},
    {"structure_trailing_#", R"({"a":"b"}#{})"},
    {"structure_double_array", "[][]"},
    {"structure_object_with_comment", R"({"a":/*comment*/"b"})"},
    {"structure_unicode-identifier", "\xC3\xA5"},
    {"structure_capitalized_True", "[True]"},
    {"structure_UTF8_BOM_no_data", "\xEF\xBB\xBF"},
    {"structure_no_data", ""},
    {"structure_null-byte-outside-string", std::string_view("[\0]", 3)},
    {"string_unescaped_null_byte", std::string_view("[\"a\0a\"]", 7)},
};

JSONObject Filled()
{
    JSONObject node;
    node["kept"].AddToArray(CString("1"));
    return node;
}
}  // namespace

TEST(JSONObjectSyntax, LoadsEveryStrictJsonDocument)
{
    for (const Document& document : kAccepted)
    {
        SCOPED_TRACE(document.name);
        JSONObject node;
        EXPECT_TRUE(node.Load(document.text.data(), document.text.size()));
        const std::string terminated(document.text);
        EXPECT_TRUE(JSONObject().Load(terminated.c_str()));
    }
}

TEST(JSONObjectSyntax, RefusesEveryOtherText)
{
    for (const Document& document : kRefused)
    {
        SCOPED_TRACE(document.name);
        JSONObject node = Filled();
        EXPECT_FALSE(node.Load(document.text.data(), document.text.size()));
        EXPECT_EQ(std::string(node.ToCString().GetBuffer()), R"({"kept" : ["1"]})");
    }
}

TEST(JSONObjectSyntax, NestingStopsAtTheLimit)
{
    constexpr size_t kLimit = 1000;
    const std::string deepest = std::string(kLimit, '[') + std::string(kLimit, ']');
    EXPECT_TRUE(JSONObject().Load(deepest.data(), deepest.size()));
    const std::string tooDeep = "[" + deepest + "]";
    EXPECT_FALSE(JSONObject().Load(tooDeep.data(), tooDeep.size()));
}

TEST(JSONObjectSyntax, ObjectsNestedToTheLimitPrintWhatTheyHold)
{
    // {"a" : {"a" : ... innermost ... }}, the objects nested depth deep.
    const auto nested = [](size_t depth, const std::string& innermost)
    {
        std::string text;
        for (size_t level = 1; level < depth; ++level)
            text += R"({"a" : )";
        return text + innermost + std::string(depth - 1, '}');
    };
    constexpr size_t kLimit = 1000;
    const std::string deepest = nested(kLimit, R"({"a" : "1"})");
    JSONObject loaded;
    ASSERT_TRUE(loaded.Load(deepest.c_str()));
    EXPECT_EQ(std::string(loaded.ToCString().GetBuffer()), deepest);

    // Objects that hold nothing are placeholders at any depth, as {"a":{}} is: only the outermost prints.
    JSONObject empty;
    ASSERT_TRUE(empty.Load(nested(kLimit, "{}").c_str()));
    EXPECT_FALSE(empty["a"].Exists());
    EXPECT_EQ(std::string(empty.ToCString().GetBuffer()), "{}");

    for (const std::string& innermost : {std::string(R"({"a" : "1"})"), std::string("{}")})
    {
        SCOPED_TRACE(innermost);
        JSONObject kept = Filled();
        EXPECT_FALSE(kept.Load(nested(kLimit + 1, innermost).c_str()));
        EXPECT_EQ(std::string(kept.ToCString().GetBuffer()), R"({"kept" : ["1"]})");
    }
}

TEST(JSONObjectSyntax, LengthCoversEveryByteAndNoMore)
{
    // A C string ends at its NUL; with the length, the bytes after it are seen and refused.
    const std::string smuggled("{\"a\":\"1\"}\0{\"b\":2}", 17);
    JSONObject cut;
    EXPECT_TRUE(cut.Load(smuggled.c_str()));
    EXPECT_EQ(std::string(cut.ToCString().GetBuffer()), R"({"a" : "1"})");
    EXPECT_FALSE(JSONObject().Load(smuggled.data(), smuggled.size()));

    // A text that fills its buffer exactly needs no terminator; a read past the end fails under the sanitizer.
    const std::unique_ptr<char[]> exact(new char[3]{'[', '7', ']'});
    JSONObject node;
    ASSERT_TRUE(node.Load(exact.get(), 3));
    EXPECT_EQ(std::string(node.ToCString().GetBuffer()), R"(["7"])");
    EXPECT_FALSE(JSONObject().Load(exact.get(), 2));
    EXPECT_FALSE(JSONObject().Load(nullptr, 0));
}
