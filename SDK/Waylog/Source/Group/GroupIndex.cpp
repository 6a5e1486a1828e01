#include "Waylog/Source/Group/GroupIndex.h"

#include "Root/Source/Json/JSONObject.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Waylog
{
namespace
{
// A JSON string's characters: the backslash doubled, and a quote or a control character, which no name the trip log
// gives holds, escaped so that the index stays JSON whatever a damaged one left.
void AppendEscaped(std::string& text, std::string_view name)
{
    for (const char c : name)
    {
        if (c == '\\' || c == '"')
            text += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            text += escape;
            continue;
        }
        text += c;
    }
}
}  // namespace

Root::CString WriteGroupIndex(const std::vector<GroupEntry>& entries, const Root::CFilePath& logsBase)
{
    std::string text = "[";
    for (const GroupEntry& entry : entries)
    {
        const std::string_view path(entry.path.GetBuffer(), entry.path.GetBufferSize());
        const std::string_view base(logsBase.GetBuffer(), logsBase.GetBufferSize());
        if (text.size() > 1)
            text += ',';
        text += "{\"filename\":\"";
        AppendEscaped(text, path.starts_with(base) ? path.substr(base.size()) : path);
        text += "\", \"metadata\":";
        text += entry.metadata.IsEmpty() ? "{}" : entry.metadata.GetBuffer();
        text += '}';
    }
    text += ']';
    return Root::CString(std::move(text));
}

std::optional<std::vector<GroupEntry>> ReadGroupIndex(const Root::CString& text, const Root::CFilePath& logsBase)
{
    const std::string_view bytes(text.GetBuffer(), text.GetBufferSize());
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    Root::JSONObject index;
    if (first == std::string_view::npos || bytes[first] != '[' || !index.Load(bytes.data(), bytes.size()))
        return std::nullopt;
    std::vector<GroupEntry> entries;
    for (const auto& element : index.GetArray())
    {
        const Root::JSONObject* name = element->GetNode("filename");
        const Root::JSONObject* metadata = element->GetNode("metadata");
        if (name == nullptr || !name->Exists() || !name->GetMap().empty() || !name->GetArray().empty())
            return std::nullopt;
        // An entry without metadata (or with an empty object, which the JSON model does not keep) still names its
        // trip.
        const Root::CString json =
            metadata != nullptr && metadata->Exists() ? metadata->ToCString() : Root::CString("{}");
        if (!std::string_view(json.GetBuffer(), json.GetBufferSize()).starts_with('{'))
            return std::nullopt;
        entries.push_back({Root::CString(logsBase) + name->GetValueAsString(), json});
    }
    return entries;
}
}  // namespace Waylog
