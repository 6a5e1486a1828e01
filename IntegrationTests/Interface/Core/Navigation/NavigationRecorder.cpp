#include "Interface/Core/Navigation/NavigationRecorder.h"

#include "Core/Routing/SettingsConversions.h"

#include "DriveReplay/DriveLog.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>

namespace InterfaceTest
{
namespace
{
using namespace Morva::Navigation;

std::string Number(int64_t value)
{
    return std::to_string(value);
}

// "/" for a line break, else the kind and the text, with the pictogram or the shield: as the host writes an
// element.
std::string Element(const NaviSignInfo::SignElement& element)
{
    static const char* const kKinds[] = {"/", "route", "exitnumber", "street", "exitname", "pictogram", "place",
                                         "other"};
    if (element.type == ESignElementType::LineBreak)
        return "/";
    std::string text = kKinds[static_cast<int>(element.type)] + std::string("=") +
                       DriveReplay::CDriveLog::Quoted(element.text);
    if (element.type == ESignElementType::Pictogram)
        text += "#" + Number(static_cast<int>(element.pictogram));
    const NaviSignInfo::RouteNumberFormat& shield = element.numberFormat;
    if (shield.shape != ENumberShape::None)
        text += "(" + Number(static_cast<int>(shield.shape)) + " " +
                DriveReplay::CDriveLog::Quoted(shield.insideNumber) + " " +
                Number(static_cast<int>(shield.numberColor)) + ")";
    return text;
}

std::string Maneuver(const Morva::Router::Maneuver& maneuver)
{
    return maneuver.valid ? "#" : "-";
}
}  // namespace

NavigationRecorder::NavigationRecorder(NavigationManager& manager)
{
    manager.OnRouteUpdated.connect(this, &NavigationRecorder::RouteUpdated);
    manager.OnWaypointPassed.connect(this, &NavigationRecorder::WaypointPassed);
    manager.OnFinishReached.connect(this, &NavigationRecorder::FinishReached);
    manager.OnTransportModeChanged.connect(this, &NavigationRecorder::TransportMode);
    manager.OnRouteInfoChanged.connect(this, &NavigationRecorder::RouteInfo);
    manager.OnDirectionChanged.connect(this, &NavigationRecorder::Direction);
    manager.OnSignpostsChanged.connect(this, &NavigationRecorder::Signposts);
    manager.OnHighwayExitsChanged.connect(this, &NavigationRecorder::HighwayExits);
}

void NavigationRecorder::RouteUpdated(const std::shared_ptr<Morva::Router::Route>& route)
{
    routes.push_back(route);
    if (!route)
    {
        lines.push_back("route -");
        return;
    }
    lines.push_back("route parts=" + Number(static_cast<int64_t>(route->waypoints.size()) - 1) +
                    " length=" + Number(route->length) + " duration=" + Number(route->duration));
}

// The host names the route part whose end was passed; the public index counts the start as 0.
void NavigationRecorder::WaypointPassed(unsigned int waypoint)
{
    lines.push_back("waypoint part=" + Number(static_cast<int64_t>(waypoint) - 1));
}

void NavigationRecorder::FinishReached()
{
    lines.push_back("finish");
}

// The host writes the engine's vehicle.
void NavigationRecorder::TransportMode(Morva::Router::ETransportMode mode)
{
    const std::optional<Routing::ERouteVehicle> vehicle = Morva::Router::VehicleOfTransportMode(mode);
    lines.push_back("vehicle " + (vehicle ? Number(static_cast<int>(*vehicle)) : std::string("unknown")));
}

void NavigationRecorder::RouteInfo(const OnRouteInfo& info)
{
    char progress[32];
    std::snprintf(progress, sizeof progress, "%.4f", static_cast<double>(info.routeProgress));
    lines.push_back("onroute left=" + Number(info.distanceToEnd) + " time=" + Number(info.timeToEnd) +
                    " progress=" + progress);
}

void NavigationRecorder::Direction(const DirectionInfo& direction)
{
    lines.push_back("directions primary=" + Maneuver(direction.primaryManeuver) + "@" + Number(direction.distance) +
                    " secondary=" + Maneuver(direction.secondaryManeuver) + "+" +
                    Number(direction.secondaryDistance) + " tunnel=" + (direction.isInTunnel ? "1" : "0") +
                    " remaining=" + Number(direction.remainingTunnelDistance));
}

void NavigationRecorder::Signposts(const std::vector<NaviSignInfo>& signs)
{
    std::string line = "signs count=" + Number(static_cast<int64_t>(signs.size()));
    for (const NaviSignInfo& sign : signs)
    {
        line += " [";
        for (size_t i = 0; i < sign.elements.size(); ++i)
            line += (i ? " " : "") + Element(sign.elements[i]);
        line += "]@" + Number(sign.distance) + " p=" + Number(sign.priority);
        if (!Morva::IsNoColor(sign.textColor) || !Morva::IsNoColor(sign.backgroundColor) ||
            !Morva::IsNoColor(sign.borderColor))
        {
            char colours[40];
            std::snprintf(colours, sizeof colours, " colours=%08x/%08x/%08x", Morva::PackedColor(sign.textColor),
                          Morva::PackedColor(sign.backgroundColor), Morva::PackedColor(sign.borderColor));
            line += colours;
        }
        if (sign.junctionInfo.turnDirection != EJunctionTurnDirection::None)
            line += " view=" + Number(static_cast<int>(sign.junctionInfo.turnDirection)) + "/" +
                    Number(static_cast<int>(sign.junctionInfo.turnType));
    }
    lines.push_back(line);
}

void NavigationRecorder::HighwayExits(const std::vector<HighwayExitInfo>& exits)
{
    std::string line = "exits count=" + Number(static_cast<int64_t>(exits.size()));
    for (const HighwayExitInfo& exit : exits)
        line += " " + DriveReplay::CDriveLog::Quoted(exit.exitNumber) + " " +
                DriveReplay::CDriveLog::Quoted(exit.exitName) + "@" + Number(exit.distance);
    lines.push_back(line);
}

std::string PublicFieldsOf(const std::string& hostLine)
{
    static const std::regex kRoute(R"(^route R[0-9]+ (parts=[0-9]+ length=[-0-9.]+ duration=[-0-9.]+) .*$)");
    static const std::regex kJunction(R"(#[0-9]+/[0-9]+)");
    const std::string line = std::regex_replace(hostLine, kRoute, "route $1");
    return std::regex_replace(line, kJunction, "#");
}

bool SameResult(const std::string& hostLine, const std::string& recorded)
{
    static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?)");
    const std::string host = PublicFieldsOf(hostLine);
    std::sregex_iterator hostNumber(host.begin(), host.end(), kNumber);
    std::sregex_iterator recordedNumber(recorded.begin(), recorded.end(), kNumber);
    const std::sregex_iterator end;
    for (; hostNumber != end && recordedNumber != end; ++hostNumber, ++recordedNumber)
    {
        if (hostNumber->prefix().str() != recordedNumber->prefix().str())
            return false;
        const std::string said = hostNumber->str();
        const std::string got = recordedNumber->str();
        const bool tenthsToWhole = said.find('.') != std::string::npos && got.find('.') == std::string::npos;
        if (tenthsToWhole ? std::abs(std::stod(said) - std::stod(got)) >= 1.05 : said != got)
            return false;
        if (std::next(hostNumber) == end && std::next(recordedNumber) == end)
            return hostNumber->suffix().str() == recordedNumber->suffix().str();
    }
    return hostNumber == end && recordedNumber == end && host == recorded;
}
}  // namespace InterfaceTest
