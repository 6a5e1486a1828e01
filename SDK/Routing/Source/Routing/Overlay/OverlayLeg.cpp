#include "Routing/Source/Routing/Overlay/OverlayLeg.h"

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace RouteCompute::Overlay
{
namespace
{
constexpr double kRelativeTolerance = 1e-4;

using RoadKey = std::pair<uint32_t, uint32_t>;  // map, road offset

RoadKey KeyOf(const CGraphElement& element)
{
    return {element.GetIso().GetPacked(), element.m_nRoadOffset};
}

// The roads where the search arrives at the target: the arrivals at each junction of the target's road where it may
// arrive, each with what its last move costs.
std::vector<QueryEnd> TargetsOf(RouteComputeBase& search, const OverlayTopology& topology)
{
    const ComputeEndpointInfo& target = search.Endpoints().m_toInfo;
    std::vector<QueryEnd> targets;
    std::vector<const EndpointPoint*> points{&target.m_primaryPoint};
    if (target.m_bHasSecondary)
        points.push_back(&target.m_secondaryPoint);
    for (const EndpointPoint* point : points)
    {
        const std::optional<uint32_t> junction = topology.JunctionOf(point->m_iso, point->m_nPointOffset);
        if (!junction)
            continue;
        for (const uint32_t node : topology.Arrivals(*junction))
        {
            if (const std::optional<double> cost = search.CostIntoTarget(topology.ElementOf(node)))
                targets.push_back({node, *cost});
        }
    }
    return targets;
}

const char* RefusalOf(const RouteComputeBase& search, const OverlayMetric& metric)
{
    if (!search.Target().IsExact())
        return "a target that is not exact";
    // A walk may keep on the roads for walkers' ends only from a start among them, as no turn of the overlay does.
    if (search.Settings().m_routingSettings.m_eVehicle == Routing::Pedestrian &&
        search.Endpoints().m_fromInfo.m_attributes.GetAttribute(MapReader::SpecialRestriction) != 0)
        return "a walk from roads for walkers' ends only";
    if (search.Avoids().HasTmpRoadAvoids() || search.Avoids().HasUserRoadAvoids())
        return "road avoids";
    if (metric.Topology().HasTimedRoads())
        return "roads timed by the hour";
    return nullptr;
}

bool Agrees(double searched, double planned)
{
    return std::fabs(searched - planned) <= kRelativeTolerance * std::max(planned, 1e-9);
}
}  // namespace

OverlayLeg RouteOverOverlay(RouteComputeBase& search, const OverlayMetric& metric, std::list<CGraphElement>& path,
                            uint32_t& visited, int32_t& arrival)
{
    if (!search.IsSetUp())
        return {false, "the search could not be set up"};
    if (const char* refusal = RefusalOf(search, metric))
        return {false, refusal};
    const OverlayTopology& topology = metric.Topology();
    const RouteComputeBase::FirstMoves moves = search.StartMoves();
    std::vector<QueryEnd> sources;
    for (const RouteComputeBase::PricedRoad& move : moves.roads)
    {
        if (const std::optional<uint32_t> node = topology.NodeOf(move.road))
            sources.push_back({*node, move.cost});
    }
    const std::vector<QueryEnd> targets = TargetsOf(search, topology);

    double planned = std::numeric_limits<double>::infinity();
    for (const RouteComputeBase::PricedRoad& arrival : moves.arrivals)
        planned = std::min(planned, arrival.cost);
    const ComputeEndpointInfo& target = search.Endpoints().m_toInfo;
    std::vector<RoadKey> roads{{target.m_primaryPoint.m_iso.GetPacked(), target.m_nOldId}};
    if (const std::optional<QueryPath> way = FindOverlayPath(metric, sources, targets); way && way->cost < planned)
    {
        planned = way->cost;
        for (const uint32_t node : way->nodes)
            roads.push_back(KeyOf(topology.ElementOf(node)));
    }
    if (planned == std::numeric_limits<double>::infinity())
        return {false, "the overlay finds no way between the ends"};
    std::sort(roads.begin(), roads.end());
    search.KeepToRoads(
        [roads = std::move(roads)](const CGraphElement& road)
        { return road.GetGraphLevel() == 0 && std::binary_search(roads.begin(), roads.end(), KeyOf(road)); });
    if (!search.ComputeMinPath(path, visited, arrival))
        return {false, "the search found no route on the overlay's way"};
    // Without a result the search answered from its ends alone (start and target on one road).
    const std::optional<double> searched = search.ResultCost();
    if (searched && !Agrees(*searched, planned))
        return {false, "the search priced the overlay's way otherwise"};
    return {true, {}};
}
}  // namespace RouteCompute::Overlay
