#include "Core/Debug/RemoteCommands/CommandAnswers.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>

#include <utf8.h>

namespace Morva::Debug
{
namespace
{
constexpr std::array<std::string_view, 7> kStatusNames{"Unknown",         "Loaded",      "Unloaded",    "NotInstalled",
                                                       "UpdateAvailable", "Downloading", "Uninstalling"};

void AppendEscaped(std::string& literal, uint32_t codePoint)
{
    char escaped[8];
    std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(codePoint));
    literal += escaped;
}

bool IsName(std::string_view text)
{
    const auto start = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; };
    if (text.empty() || !start(text.front()))
        return false;
    for (const char c : text)
    {
        if (!start(c) && !(c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// A key of an object: the name itself, or a string literal for any other text.
std::string ScriptKey(std::string_view text)
{
    return IsName(text) ? std::string(text) : ScriptString(text);
}

std::string Boolean(bool value)
{
    return value ? "true" : "false";
}

template <typename T, typename Form> std::string Joined(const std::vector<T>& items, Form&& form)
{
    std::string joined;
    for (const T& item : items)
    {
        if (!joined.empty())
            joined += ",";
        joined += form(item);
    }
    return joined;
}

std::string FinishedAnswer(std::string_view function, const MapLoader::MapPackage& package)
{
    return "handlers.mapLoader." + std::string(function) + "({id:" + ScriptString(package.packageId) +
           ", result:1});\n";
}
}  // namespace

void SendAnswer(const std::string& answer)
{
    Debug::SharedDebug().RemoteControlSend(answer);
}

AnswerTarget AnswerTarget::OfCommand()
{
    AnswerTarget target;
    target.m_page = Root::CSocketAppender::CurrentReplyTo();
    return target;
}

void AnswerTarget::Send(const std::string& answer) const
{
    const Root::CSocketAppender::ReplyScope scope(m_page);
    SendAnswer(answer);
}

std::string ScriptString(std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
    std::string literal = "\"";
    for (auto at = valid.begin(); at != valid.end();)
    {
        const auto start = at;
        const uint32_t codePoint = utf8::unchecked::next(at);
        switch (codePoint)
        {
        case '"':
            literal += "\\\"";
            break;
        case '\\':
            literal += "\\\\";
            break;
        case '\n':
            literal += "\\n";
            break;
        case '\r':
            literal += "\\r";
            break;
        case '\t':
            literal += "\\t";
            break;
        case '<':
        case '>':
        case '&':
        case 0x7F:
        case 0x2028:
        case 0x2029:
            AppendEscaped(literal, codePoint);
            break;
        default:
            if (codePoint < 0x20)
                AppendEscaped(literal, codePoint);
            else
                literal.append(start, at);
        }
    }
    return literal + "\"";
}

std::string GeneralNumber(double value, int digits)
{
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::string_view PackageStatusName(std::uint32_t status)
{
    return status < kStatusNames.size() ? kStatusNames[status] : "?";
}

std::string StateAnswer(bool success)
{
    return success ? "handlers.success();\n" : "handlers.failure();\n";
}

std::string GroupsLoadedAnswer(const std::vector<MapLoader::MapGroup>& groups)
{
    return "handlers.mapLoader.mapGroupsLoaded({" +
           Joined(groups, [](const MapLoader::MapGroup& group)
                  { return ScriptKey(group.groupId) + ":" + ScriptString(group.title); }) +
           "});\n";
}

std::string PackagesLoadedAnswer(const MapLoader::MapPackages& packages)
{
    return "handlers.mapLoader.mapPackagesLoaded([" +
           Joined(packages,
                  [](const std::shared_ptr<MapLoader::MapPackage>& package)
                  {
                      return "{id:" + ScriptString(package->packageId) + ", title:" + ScriptString(package->title) +
                             ", iso:" + ScriptString(package->countryIso) + "}";
                  }) +
           "]);\n";
}

std::string InstallFinishedAnswer(const MapLoader::MapPackage& package)
{
    return FinishedAnswer("mapInstallFinished", package);
}

std::string UninstallFinishedAnswer(const MapLoader::MapPackage& package)
{
    return FinishedAnswer("mapUninstallFinished", package);
}

std::string InstalledPackagesAnswer(const MapLoader::MapPackages& packages)
{
    return "handlers.mapLoader.installedMapPackages([" +
           Joined(packages,
                  [](const std::shared_ptr<MapLoader::MapPackage>& package)
                  {
                      const std::string id = ScriptString(package->packageId);
                      const auto status = static_cast<std::uint32_t>(package->status());
                      return "{id:" + id + ", id:" + id + ", iso:" + ScriptString(package->countryIso) +
                             ", title:" + ScriptString(package->title) + ", status:\"" +
                             std::string(PackageStatusName(status)) + "\", sizeOnDisk:\"" +
                             std::to_string(package->sizeOnDisk) + "\", isGlobeMap:" + Boolean(package->isGlobe) + "}";
                  }) +
           "]);\n";
}

std::string DebugMapsAnswer(const std::vector<Map>& maps)
{
    return "handlers.mapLoader.installedMapPackages([" +
           Joined(maps,
                  [](const Map& map)
                  {
                      return "{id:" + ScriptString(map.id) + ", title:" + ScriptString(map.title) +
                             ", iso:" + ScriptString(map.iso) + ", status:\"" +
                             std::string(map.online ? "Online" : PackageStatusName(map.status)) +
                             "\", provider:" + ScriptString(map.provider) + ", released:" + ScriptString(map.released) +
                             ", parsed:" + ScriptString(map.parsed) + ", displayed:" + Boolean(map.displayed) + "}";
                  }) +
           "]);\n";
}

std::string PositionAnswer(const std::optional<Position::GeoCoordinates>& position)
{
    if (!position)
        return "handlers.mapView.position();\n";
    return "handlers.mapView.position({lon:" + GeneralNumber(position->longitude, 7) +
           ", lat:" + GeneralNumber(position->latitude, 7) + "});\n";
}

std::string GeocodeAnswer(const std::optional<Position::GeoCoordinates>& position)
{
    if (!position)
        return "handlers.search.geocode();\n";
    return "handlers.search.geocode({lat:" + GeneralNumber(position->latitude, 5) +
           ", lng:" + GeneralNumber(position->longitude, 5) + "});\n";
}

std::string VersionAnswer(const VersionValues& values)
{
    return "handlers.version.report({platform:" + ScriptString(values.platform) +
           ", platformVersion:" + ScriptString(values.platformVersion) +
           ", applicationId:" + ScriptString(values.applicationId) +
           ", build:\"release\", gitrev:\"unknown\", deviceId:" + ScriptString(values.deviceId) +
           ", memoryId:" + ScriptString(values.memoryId) + "});\n";
}
}  // namespace Morva::Debug
