#pragma once

#include "Core/Navigation/NavigationManager.h"

#include <memory>
#include <string>
#include <vector>

namespace InterfaceTest
{
struct NamedPlace
{
    std::string name;
    int32_t uuid = 0;
};

// Every signal of a navigation manager while it lives, in the order the main thread received them, each written as
// the host's drive log writes the engine result it came from ("onroute left=1234 time=98 progress=0.1234"), with the
// public record's whole metres and seconds where the host prints tenths.
class NavigationRecorder : public Morva::Sigslot::has_slots<>
{
public:
    explicit NavigationRecorder(Morva::Navigation::NavigationManager& manager);

    std::vector<std::string> lines;
    std::vector<std::shared_ptr<Morva::Router::Route>> routes;  // of OnRouteUpdated, in order
    std::vector<std::shared_ptr<Morva::Router::Route>> camerasOf;  // of OnRadarsOnRoute, in order
    std::vector<std::vector<NamedPlace>> placesOnRoute;  // of OnPoisOnRouteChanged, in order

private:
    void RouteUpdated(const std::shared_ptr<Morva::Router::Route>& route);
    void WaypointPassed(unsigned int waypoint);
    void FinishReached();
    void TransportMode(Morva::Router::ETransportMode mode);
    void RouteInfo(const Morva::Navigation::OnRouteInfo& info);
    void Direction(const Morva::Navigation::DirectionInfo& direction);
    void Signposts(const std::vector<Morva::Navigation::NaviSignInfo>& signs);
    void HighwayExits(const std::vector<Morva::Navigation::HighwayExitInfo>& exits);
    void Street(const Morva::Navigation::StreetInfo& street);
    void SpeedLimit(const Morva::Navigation::SpeedLimitInfo& limit);
    void Camera(const Morva::Navigation::RadarInfo& camera);
    void Railway(const Morva::Navigation::RailwayInfo& crossing);
    void Turn(const Morva::Navigation::TurnInfo& turn);
    void BetterRoute(const Morva::Navigation::AlternativeRouteInfo& alternative);
    void CamerasOnRoute(const std::vector<Morva::Navigation::RadarInfo>& cameras,
                        const std::shared_ptr<Morva::Router::Route>& route);
    void Lanes(const Morva::Navigation::LaneAssistInfo& lanes);
    void PoisOnRoute(const std::vector<Morva::Navigation::PoiOnRouteInfo>& pois);
    void Pois(const std::vector<Morva::Places::PoiQuickInfo>& pois);
};

// The host's line with the fields no public record carries left out (a route's name and start, a junction's index
// and type, the next speed limit's place, a curve's radius and parts, whether a list of places is final), the
// street's country as its ISO 3166 code, a place's engine type as its public category, and the whole numbers the
// host rounds made numbers with decimals, which a record's truncated ones match within one.
std::string PublicFieldsOf(const std::string& hostLine);

// Whether the recorded line says what the host's did: the same words, the same whole numbers and the same numbers
// with decimals where the recorder prints them so; where the host prints tenths of what the record holds in whole
// units, within a unit.
bool SameResult(const std::string& hostLine, const std::string& recorded);
}  // namespace InterfaceTest
