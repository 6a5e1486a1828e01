/*
 * Walks a node tree depth first and appends its JSON text to one string that every level of the
 * recursion shares. Placeholder nodes leave no trace, so printing one by itself gives empty text.
 * A node that prints as an object shows its members and not its elements; otherwise its elements
 * are printed, and its scalar only when it has none.
 */
#include "Root/Source/Json/JSONObject.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

// Printing nodes as JSON text.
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
            // Checked before the comma is written: Print would add nothing for this member and
            // leave a stray separator.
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
        // Scalars are quoted whatever their kind, so a loaded true prints as "true".
        AppendQuoted(node.m_strValue, out);
    }
    else
    {
        out += '[';
        bool first = true;
        for (const auto& element : node.m_arrElements)
        {
            // Elements read from text start with the placeholder flag off, unlike members, so each
            // has text to separate.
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
