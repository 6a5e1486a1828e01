#pragma once

// The answers of the remote command language: one script statement each, a call of a function of the page's object
// "handlers", ended by ";" and a line feed. Every text from outside (titles, ids, codes, the device's values) is
// written as a JSON string literal, so that the page receives it as data whatever it holds: quotes, backslashes, line
// breaks, U+2028 and U+2029 are escaped, and so are "<", ">" and "&" (no "</script>" or "<!--" in the statement);
// bytes that are no UTF-8 become U+FFFD. Keys are names without quotes, but a group id that is no name.
//
//   PackagesLoadedAnswer(packages)   handlers.mapLoader.mapPackagesLoaded([{id:"mco", title:"Monaco", iso:"mc"}]);
//   PositionAnswer(std::nullopt)     handlers.mapView.position();

#include "Core/Debug/Debug.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Position/GeoCoordinates.h"

#include "Root/Source/Log/CSocketAppender.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morva::Debug
{
// To the page whose command is being carried out on this thread, else to the one connected last
// (Debug::RemoteControlSend).
void SendAnswer(const std::string& answer);

// The page an answer goes to: the one whose command is being carried out where the target is taken, kept for an
// answer that comes later on another thread. A target of no command sends as Debug::RemoteControlSend does.
//
//   EngineGeocoder().Search(request).Then([target = AnswerTarget::OfCommand()](...) { target.Send(...); });
class AnswerTarget
{
public:
    AnswerTarget() = default;
    static AnswerTarget OfCommand();

    void Send(const std::string& answer) const;

private:
    Root::CSocketAppender::ReplyTo m_page;
};

// The text as a JSON string literal, quotes included.
std::string ScriptString(std::string_view text);
// The number in general notation with at most that many significant digits (printf's "%.*g").
std::string GeneralNumber(double value, int digits);
// "Unknown", "Loaded", "Unloaded", "NotInstalled", "UpdateAvailable", "Downloading", "Uninstalling"; "?" for another.
std::string_view PackageStatusName(std::uint32_t status);

// handlers.success(); or handlers.failure();
std::string StateAnswer(bool success);
std::string GroupsLoadedAnswer(const std::vector<MapLoader::MapGroup>& groups);
std::string PackagesLoadedAnswer(const MapLoader::MapPackages& packages);
// The finished installation, or uninstallation, of the package, whose status kind is success.
std::string InstallFinishedAnswer(const MapLoader::MapPackage& package);
std::string UninstallFinishedAnswer(const MapLoader::MapPackage& package);
// The packages with their status (each asked of the engine).
std::string InstalledPackagesAnswer(const MapLoader::MapPackages& packages);
std::string DebugMapsAnswer(const std::vector<Map>& maps);
// Degrees with 7 significant digits; no position for nothing.
std::string PositionAnswer(const std::optional<Position::GeoCoordinates>& position);
// Degrees with 5 significant digits; nothing found for nothing.
std::string GeocodeAnswer(const std::optional<Position::GeoCoordinates>& position);

struct VersionValues
{
    std::string platform;
    std::string platformVersion;
    std::string applicationId;
    std::string deviceId;
    std::string memoryId;
};
// The build kind is always "release" and the revision "unknown".
std::string VersionAnswer(const VersionValues& values);
}  // namespace Morva::Debug
