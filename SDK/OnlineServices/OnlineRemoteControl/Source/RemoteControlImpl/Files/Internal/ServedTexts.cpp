#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/Files/Internal/ServedTexts.h"

#include <array>
#include <utility>

namespace Online
{
std::optional<ServedType> ContentTypeOf(std::string_view fileName)
{
    static constexpr std::array<std::pair<std::string_view, ServedType>, 11> kTypes{{
        {"png", {"image/png", false}},
        {"ico", {"image/x-icon", false}},
        {"txt", {"text/plain", false}},
        {"info", {"text/plain", false}},
        {"lic", {"text/plain", false}},
        {"ini", {"text/plain", false}},
        {"xml", {"text/plain", false}},
        {"json", {"application/json", false}},
        {"html", {"text/html", true}},
        {"js", {"text/javascript", true}},
        {"css", {"text/css", true}},
    }};
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view extension = fileName.substr(dot + 1);
    for (const auto& [known, type] : kTypes)
        if (extension == known)
            return type;
    return std::nullopt;
}

namespace
{
bool IsNameCharacter(char c, bool bFirst)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    return letter || (!bFirst && c >= '0' && c <= '9');
}
}  // namespace

bool IsScriptName(std::string_view name)
{
    bool bPartStart = true;
    for (const char c : name)
    {
        if (c == '.' && !bPartStart)
            bPartStart = true;
        else if (IsNameCharacter(c, bPartStart))
            bPartStart = false;
        else
            return false;
    }
    return !bPartStart;
}

std::string EscapedTemplateText(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\\' || c == '`' || (c == '$' && i + 1 < text.size() && text[i + 1] == '{'))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}
}  // namespace Online
