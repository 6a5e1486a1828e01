#pragma once

#include "Navigation/Source/Analyzers/PoiOnRoute/CPoiCandidates.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
class CRoadFerryAttribute;
}  // namespace MapReader

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Navigation
{
// Which candidates of a batch can be reached from the route ahead: each POI is snapped to its road, and the road
// graph is walked breadth first from that road, with the traffic and against it, until a road of the trajectory is
// met within the detour limits. A candidate counts when both walks meet the route; it then gets its distances from
// the walk against the traffic (the way from the route to the POI) and its name and brand name.
//
//   CAnalyzePoisTask::CreateTask(candidates, trajectory, vehicleMetres, world)
//       .Then("Merge", [](auto reachable) { Keep(reachable.GetValue()); }, dispatcher);
class CAnalyzePoisTask
{
public:
    using Candidates = std::vector<std::shared_ptr<CPoiQuickInfo>>;

    // What the task reads and where it runs: the walks block a thread of the analyzers' pool on each junction read.
    struct World
    {
        Search::ISDKReverseGeocoder& reverse;
        MapReader::ISDKMapReader& reader;
        Library::IExecutor& analyzers;
        Library::IExecutor& common;
    };

    // The answer of the walks for one snapped road.
    struct ReachableItem
    {
        bool reachable = false;
        double pathDistance = 0.0;       // metres between the POI's road and the route road, neither counted
        double fromStartDistance = 0.0;  // metres from the trajectory start to the route road met, its first passage
        double length = 0.0;             // of the route road met, metres
        MapReader::CObjectId element;    // the route road met; unset when not reachable
        uint32_t leftBy = 0;             // the point offset of the end of the POI's road the walk left by
    };

    // Walk limits: no road is entered once this far from the POI's road, metres.
    static constexpr double kMaxWalkMetres = 2000.0;

    // The reachable candidates in input order, with their distances (current: the vehicle's metres from the
    // trajectory start; candidates already passed are left out), names and brand names. A failed snap or name read
    // fails the whole batch.
    static Library::CFuture<Candidates> CreateTask(const Candidates& candidates,
                                                   std::shared_ptr<Position::ITrajectory> trajectory, double current,
                                                   const World& world);
    // Names and brand names of every candidate, read on the common pool; the same list.
    static Library::CFuture<Candidates> ReadNames(const Candidates& candidates, const World& world);

    explicit CAnalyzePoisTask(MapReader::ISDKMapReader& reader) : m_reader(reader) {}

    // Both walks from the road, once per road and category of the batch: the detour limit depends on the category.
    ReachableItem IsItemReachable(const MapReader::IRoadExtended& road, const Position::ITrajectory* trajectory,
                                  const CPoiQuickInfo& candidate);
    // One walk: AlongGeometry with the traffic, AgainstGeometry against it.
    ReachableItem CheckReachability(const MapReader::IRoadExtended& road, const CPoiQuickInfo& candidate,
                                    const Position::ITrajectory* trajectory, MapReader::ERoadDirection walk) const;
    // Metres of the way from the route road met to the candidate: the walk's, and on its own road from the end the walk
    // left by, so that two places on one road lie each at its own distance.
    static double DetourOf(const MapReader::IRoadSimple& road, const ReachableItem& answer,
                           const CPoiQuickInfo& candidate);
    // The longest detour, metres, after which a road of these attributes (none: null) may still be entered.
    static double GetItemMaxPathDistance(MapReader::EPoiType category,
                                         const MapReader::CRoadFerryAttribute* attributes);

private:
    MapReader::ISDKMapReader& m_reader;
    std::map<std::pair<MapReader::CObjectId, MapReader::EPoiType>, ReachableItem> m_cache;
};
}  // namespace Navigation
