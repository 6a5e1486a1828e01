#include "Root/Source/Json/JSONObject.h"

#include "Root/Source/Json/Internal/JsonSyntax.h"
#include "PAL/System/JsonPtr.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

// Reading parsed cJSON items into nodes, and printing nodes as JSON text.
namespace Root
{
namespace
{

struct ShortEscape
{
    char m_cCharacter;
    const char* m_szEscape;
};
constexpr ShortEscape kShortEscapes[] = {
    {'\\', "\\\\"}, {'"', "\\\""}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"},
};

// Escapes the backslash, the double quote and the control characters; UTF-8 passes through.
void AppendQuoted(const CString& text, std::string& out)
{
    out += '"';
    for (const char* p = text.GetBuffer(); *p != '\0'; ++p)
    {
        const auto escape = std::find_if(std::begin(kShortEscapes), std::end(kShortEscapes),
                                         [p](const ShortEscape& e) { return e.m_cCharacter == *p; });
        if (escape != std::end(kShortEscapes))
        {
            out += escape->m_szEscape;
        }
        else if (static_cast<unsigned char>(*p) < 0x20)
        {
            char unicode[8];
            std::snprintf(unicode, sizeof(unicode), "\\u%04x", unsigned(*p));
            out += unicode;
        }
        else
        {
            out += *p;
        }
    }
    out += '"';
}
}  // namespace

bool JSONObject::Load(const char* text)
{
    return text != nullptr && Load(text, std::strlen(text));
}

bool JSONObject::Load(const char* text, size_t length)
{
    // cJSON alone takes leading zeros, raw control characters and more; it builds from checked text only.
    if (text == nullptr || !Json::IsStrictJson(std::string_view(text, length)))
    {
        return false;
    }
    static_assert(Json::kMaxNesting <= CJSON_NESTING_LIMIT);
    const PAL::JsonPtr parsed(cJSON_ParseWithLength(text, length));
    if (parsed == nullptr)
    {
        return false;
    }
    ParseJsonObj(parsed.get(), *this);
    return true;
}

void JSONObject::ParseJsonObj(const cJSON* first, JSONObject& node)
{
    // Keyed items are an object's members; the unkeyed top-level item is walked into node itself.
    if (first != nullptr && first->string != nullptr)
    {
        node.m_bParsedObject = true;
    }
    for (const cJSON* item = first; item != nullptr; item = item->next)
    {
        const bool keyed = item->string != nullptr;
        if (cJSON_IsArray(item))
        {
            ParseArray(item, keyed ? node[item->string] : node);
        }
        else if (cJSON_IsObject(item))
        {
            ParseJsonObj(item->child, keyed ? node[item->string] : node);
        }
        else if (keyed)
        {
            AddValue(item, node[item->string]);
        }
    }
}

void JSONObject::ParseArray(const cJSON* array, JSONObject& node)
{
    // Only the node itself: an empty array leaves its ancestors as they were.
    node.m_bPlaceholder = false;
    for (const cJSON* item = array->child; item != nullptr; item = item->next)
    {
        JSONObject& element = node.AppendElement(std::make_unique<JSONObject>());
        if (cJSON_IsArray(item))
        {
            ParseArray(item, element);
        }
        else if (cJSON_IsObject(item))
        {
            ParseJsonObj(item->child, element);
        }
        else
        {
            AddValue(item, element);
        }
    }
}

void JSONObject::AddValue(const cJSON* item, JSONObject& node)
{
    if (cJSON_IsFalse(item))
    {
        node = false;
    }
    else if (cJSON_IsTrue(item))
    {
        node = true;
    }
    else if (cJSON_IsNull(item))
    {
        node = "null";
    }
    else if (cJSON_IsString(item))
    {
        node = item->valuestring;
    }
    else if (cJSON_IsNumber(item))
    {
        // Whole numbers as integers, others with six decimals: 3 gives "3", 2.5 gives "2.500000".
        const bool whole = item->valuedouble == 0 || item->valuedouble == double(item->valueint);
        if (whole)
        {
            node = item->valueint;
        }
        else
        {
            node = item->valuedouble;
        }
    }
}

CString JSONObject::ToCString() const
{
    std::string out;
    Print(*this, nullptr, out);
    return CString(std::move(out));
}

void JSONObject::Print(const JSONObject& node, const CString* key, std::string& out)
{
    if (node.m_bPlaceholder)
    {
        return;
    }
    if (key != nullptr)
    {
        AppendQuoted(*key, out);
        out += " : ";
    }
    if (node.PrintsAsObject())
    {
        out += '{';
        bool first = true;
        for (const auto& [memberKey, member] : node.Members())
        {
            if (member->m_bPlaceholder)
            {
                continue;
            }
            if (!first)
            {
                out += ',';
            }
            first = false;
            Print(*member, &memberKey, out);
        }
        out += '}';
    }
    else if (node.m_arrElements.empty())
    {
        AppendQuoted(node.m_strValue, out);
    }
    else
    {
        out += '[';
        bool first = true;
        for (const auto& element : node.m_arrElements)
        {
            if (!first)
            {
                out += ',';
            }
            first = false;
            Print(*element, nullptr, out);
        }
        out += ']';
    }
}
}  // namespace Root
