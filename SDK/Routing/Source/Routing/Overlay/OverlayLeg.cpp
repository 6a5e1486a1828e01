#include "Routing/Source/Routing/Overlay/OverlayLeg.h"

#include "Routing/Source/Routing/Common/Costs/CostFunctionCarheuristic.h"
#include "Routing/Source/Routing/Common/InverseScouting/InverseScouting.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayCorridor.h"
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"
#include "Routing/Source/Routing/Overlay/StartSideReach.h"
#include "Routing/Source/Routing/Overlay/TurnPricer.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Root/Source/Containers/CFlatHashMap.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace RouteCompute::Overlay
{
namespace
{
constexpr double kRelativeTolerance = 1e-4;
// Searches kept to a corridor after the planned way's, each bound the plan's cost with a slack that grows up to the
// widest: from a narrow one where the search drove the planned way (dearer), a wider one where it found no route
// there (a ban over a via road on the way, most often, and a dearer drive around it).
constexpr double kFirstSlackDriven = 0.01;
constexpr double kFirstSlack = 0.2;
constexpr double kSlackGrowth = 4.0;
constexpr double kWidestSlack = 3.2;

using RoadKey = uint64_t;  // the map above, the road offset below

RoadKey KeyOf(uint32_t map, uint32_t road)
{
    return uint64_t{map} << 32 | road;
}

RoadKey KeyOf(const CGraphElement& element)
{
    return KeyOf(element.GetIso().GetPacked(), element.m_nRoadOffset);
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

struct Run
{
    bool found = false;
    std::optional<double> cost;
};

// How a kept search may take the roads of the way's nodes: each only as its node drives it, so that the search walks
// the way once, along its roads, or each either way, so that it may also turn round on them.
enum class EKept
{
    AsDriven,
    EitherWay,
};

// Slots for keys below a flat table's growth at three in four, a power of two: it is made once, never grown.
size_t SlotsFor(size_t keys)
{
    size_t slots = 64;
    while (4 * (keys + 1) > 3 * slots)
        slots *= 2;
    return slots;
}

// The roads of the way as the search may take them, by road: the junction each is driven to, or kEitherWay.
// Candidate roads are looked up at every junction the search reads, so one probe of a flat table each.
class KeptRoads
{
public:
    static constexpr uint32_t kEitherWay = CGraphElement::kNoOffset;

    explicit KeptRoads(size_t roads) : m_to(SlotsFor(roads)) {}

    // A road kept driven to two junctions is kept either way: a road has no more.
    void Keep(const CGraphElement& road, EKept kept)
    {
        const uint32_t to = kept == EKept::AsDriven ? road.GetToPointOffset() : kEitherWay;
        const bool known = m_to.Find(KeyOf(road)) != nullptr;
        uint32_t& keptTo = m_to[KeyOf(road)];
        keptTo = known && keptTo != to ? kEitherWay : to;
    }

    bool Keeps(const CGraphElement& road) const
    {
        const uint32_t* to = m_to.Find(KeyOf(road));
        return to && (*to == kEitherWay || *to == road.GetToPointOffset());
    }

private:
    Root::CFlatHashMap<RoadKey, uint32_t, std::hash<RoadKey>> m_to;
};

// The roads of the nodes as the search may take them. Two of them between the same two junctions are kept either
// way: driven round such a pair, the search's choice of which road it takes first ties with the plan's.
KeptRoads KeptRoadsOf(const OverlayTopology& topology, const std::vector<uint32_t>& nodes, EKept kept)
{
    // The node's junctions, the lower in the high half.
    const auto endsOf = [&](uint32_t node)
    {
        const uint32_t start = topology.StartJunction(node);
        const uint32_t end = topology.EndJunction(node);
        return uint64_t{std::min(start, end)} << 32 | std::max(start, end);
    };
    Root::CFlatHashMap<uint64_t, uint32_t, std::hash<uint64_t>> roadsBetween(
        SlotsFor(kept == EKept::AsDriven ? nodes.size() : 0));
    if (kept == EKept::AsDriven)
    {
        for (const uint32_t node : nodes)
            ++roadsBetween[endsOf(node)];
    }
    KeptRoads roads(nodes.size());
    for (const uint32_t node : nodes)
    {
        const uint32_t* between = kept == EKept::AsDriven ? roadsBetween.Find(endsOf(node)) : nullptr;
        roads.Keep(topology.ElementOf(node), between && *between > 1 ? EKept::EitherWay : kept);
    }
    return roads;
}

// The search kept to the target's road, either way, and the nodes' roads.
Run RunKeptTo(RouteComputeBase& search, const OverlayTopology& topology, const std::vector<uint32_t>& nodes, EKept kept,
              std::list<CGraphElement>& path, uint32_t& visited, int32_t& arrival)
{
    const ComputeEndpointInfo& target = search.Endpoints().m_toInfo;
    const RoadKey targetRoad = KeyOf(target.m_primaryPoint.m_iso.GetPacked(), target.m_nOldId);
    search.KeepToRoads([roads = KeptRoadsOf(topology, nodes, kept), targetRoad](const CGraphElement& road)
                       { return road.GetGraphLevel() == 0 && (KeyOf(road) == targetRoad || roads.Keeps(road)); });
    path.clear();
    const bool found = search.ComputeMinPath(path, visited, arrival);
    return {found, found ? search.ResultCost() : std::nullopt};
}

// Whether the kept search's route is the leg's: it costs what the plan costs.
bool Routed(const Run& run, double planned)
{
    return run.found && (!run.cost || Agrees(*run.cost, planned));
}

// The junctions of the target's road where the search may arrive.
std::vector<uint32_t> TargetJunctions(const RouteComputeBase& search, const OverlayTopology& topology)
{
    const ComputeEndpointInfo& target = search.Endpoints().m_toInfo;
    std::vector<uint32_t> junctions;
    for (const EndpointPoint* point : {&target.m_primaryPoint, &target.m_secondaryPoint})
    {
        if (point == &target.m_primaryPoint || target.m_bHasSecondary)
        {
            if (const std::optional<uint32_t> junction = topology.JunctionOf(point->m_iso, point->m_nPointOffset))
                junctions.push_back(*junction);
        }
    }
    return junctions;
}

// The roads where the search arrives at the target: the arrivals at each of those junctions, each with what its last
// move costs.
std::vector<QueryEnd> TargetsOf(RouteComputeBase& search, const OverlayTopology& topology)
{
    const ComputeEndpointInfo& target = search.Endpoints().m_toInfo;
    std::vector<QueryEnd> targets;
    for (const uint32_t junction : TargetJunctions(search, topology))
    {
        // At a border the drive arrives over either map's roads.
        for (const uint32_t same : topology.JunctionsAt(junction))
        {
            for (const uint32_t node : topology.Arrivals(same))
            {
                // Onto the target's road, the search drops a move that completes a manoeuvre over a via road.
                if (!target.m_place.AtJunction() && topology.CompletesManoeuvre(node, target.m_nOldId))
                    continue;
                if (const std::optional<double> cost = search.CostIntoTarget(topology.ElementOf(node)))
                    targets.push_back({node, *cost});
            }
        }
    }
    return targets;
}

// The count after which the car estimate could read that of a search with the backward search otherwise: on level
// 0 a visit counts itself and the roads of its junction, at most 255.
constexpr uint32_t kUnscoutedVisits =
    CostFunctionCarheuristic::kVerticesSecureLimit - InverseScouting::kMaximumRemovals - (1 + 255);

// Whether the car's backward search steers nothing of the leg's search over the whole graph (EGraph::WholeUnscouted).
bool SteersNothing(const RouteComputeBase& search)
{
    const Routing::CRouteComputeSettings& settings = search.Settings();
    const MapReader::CRoadFerryAttribute& target = search.Endpoints().m_toInfo.m_attributes;
    return settings.m_eGraphLevels == Routing::CRouteComputeSettings::EGraphLevels::Level0 &&
           !settings.m_bIgnoreOneWays &&
           (target.GetAttribute(MapReader::PosDirection) != 0 || target.GetAttribute(MapReader::NegDirection) != 0);
}

// The leg the overlay finds no way for.
OverlayLeg NoWay(RouteComputeBase& search, const SearchAgain& again, const OverlayMetric& metric,
                 const std::vector<QueryEnd>& sources, std::list<CGraphElement>& path, uint32_t& visited,
                 int32_t& arrival)
{
    constexpr const char* kNoWay = "the overlay finds no way between the ends";
    if (search.Settings().m_routingSettings.m_eVehicle == Routing::Pedestrian)
        return {false, kNoWay, {}, {}};
    // The destination's side smaller than the roads the overlay surely leads to from the start needs no search over
    // the whole graph, nor its set-up. A read that fails there fails the search's too, which reports it.
    if (metric.Topology().Maps().size() == 1)
    {
        StartSideReach reach(metric, sources, TargetJunctions(search, metric.Topology()));
        try
        {
            if (search.NameDestinationCutOffWithin([&] { return reach.Grow(); }))
                return {false, {}, {}, {}};
        }
        catch (const std::exception&)
        {
        }
    }
    // Most such legs end where one side runs out within a few hundred roads, and the backward search's set-up
    // would cost several times the run: the search without it, where it steers nothing, until it would count as many
    // vertices as the estimate watches.
    bool unscouted = SteersNothing(search);
    for (;; unscouted = false)
    {
        const std::unique_ptr<RouteComputeBase> whole =
            again(unscouted ? RouteComputeBase::EGraph::WholeUnscouted : RouteComputeBase::EGraph::Whole);
        if (!whole || !whole->IsSetUp())
            return {false, kNoWay, {}, {}};
        whole->EndOnceCutOffEndKnown();
        if (unscouted)
            whole->GiveUpPast(kUnscoutedVisits);
        path.clear();
        if (whole->ComputeMinPath(path, visited, arrival))
            return {true, "the search found a route where the overlay finds no way", whole->ResultCost(), {}};
        path.clear();
        if (whole->GaveUp())
            continue;
        if (whole->CutOffEndNamed())
            return {false, {}, {}, {}};
        return {false, kNoWay, {}, {}};
    }
}
}  // namespace

OverlayLeg RouteOverOverlay(RouteComputeBase& search, const SearchAgain& again, const OverlayMetric& metric,
                            std::list<CGraphElement>& path, uint32_t& visited, int32_t& arrival)
{
    if (!search.IsSetUp())
        return {false, "the search could not be set up", {}, {}};
    if (const char* refusal = RefusalOf(search, metric))
        return {false, refusal, {}, {}};
    const OverlayTopology& topology = metric.Topology();
    const RouteComputeBase::FirstMoves moves = search.StartMoves();
    // After the start's own road, which the search's manoeuvres over via roads may begin with: not from a start at a
    // junction, which keeps no ban of its road, nor where the turns keep no such bans.
    const ComputeEndpointInfo& start = search.Endpoints().m_fromInfo;
    const bool afterTheStartsRoad = TurnPricer::KeepsViaRoadBans(search.Settings()) && !start.m_place.AtJunction();
    std::vector<QueryEnd> sources;
    for (const RouteComputeBase::PricedRoad& move : moves.roads)
    {
        if (const std::optional<uint32_t> node = topology.NodeOf(move.road))
            sources.push_back({afterTheStartsRoad ? topology.EnteredFrom(start.m_nOldId, *node) : *node, move.cost});
    }
    const std::vector<QueryEnd> targets = TargetsOf(search, topology);

    double planned = std::numeric_limits<double>::infinity();
    for (const RouteComputeBase::PricedRoad& arrival : moves.arrivals)
        planned = std::min(planned, arrival.cost);
    std::vector<uint32_t> way;
    if (std::optional<QueryPath> found = FindOverlayPath(metric, sources, targets); found && found->cost < planned)
    {
        planned = found->cost;
        way = std::move(found->nodes);
    }
    if (planned == std::numeric_limits<double>::infinity())
        return NoWay(search, again, metric, sources, path, visited, arrival);
    // Most legs cost on their roads what the plan costs: the way walked once, along its roads. Where it costs more (a
    // price that depends on the way taken: a bad short cut, a block's roads entered), that drive, priced as driven,
    // bounds the corridor's rounds below; where the walk finds none, a drive that turns round on the way's roads may,
    // and the search runs again, the way's roads either way.
    Run run = RunKeptTo(search, topology, way, EKept::AsDriven, path, visited, arrival);
    if (!run.found)
    {
        if (const std::unique_ptr<RouteComputeBase> eitherWay = again(RouteComputeBase::EGraph::PlannedWay);
            eitherWay && eitherWay->IsSetUp())
            run = RunKeptTo(*eitherWay, topology, way, EKept::EitherWay, path, visited, arrival);
    }
    if (Routed(run, planned))
        return {true, {}, run.cost, planned};
    const char* fallback =
        run.found ? "the search priced the overlay's way otherwise" : "the search found no route on the overlay's way";
    // Cheaper than the plan: the overlay's turns priced some road above the search, and no corridor is bounded.
    if (run.found && *run.cost < planned)
    {
        path.clear();
        return {false, "the search priced the overlay's way below the plan", {}, planned};
    }
    // The cheapest drive most often costs little more than the plan, and a narrow corridor is searched fast: the
    // bounds widen from just above the plan to what the search found on the planned way, the last round's that
    // however far above the plan it lies.
    double upper = run.found ? *run.cost : std::numeric_limits<double>::infinity();
    double slack = run.found ? kFirstSlackDriven : kFirstSlack;
    size_t searchedWithout = 0;  // the nodes of the widest corridor searched without a route
    for (;; slack = std::min(slack * kSlackGrowth, kWidestSlack))
    {
        const bool last = slack >= kWidestSlack || upper <= planned * (1.0 + slack);
        const double within =
            (last && std::isfinite(upper) ? upper : planned * (1.0 + slack)) * (1.0 + kRelativeTolerance);
        const std::vector<uint32_t> corridor = CorridorWithin(metric, sources, targets, within);
        // The corridors grow with their bounds: one no wider than one searched without a route holds none either.
        if (corridor.size() == searchedWithout)
        {
            if (last)
                break;
            continue;
        }
        const std::unique_ptr<RouteComputeBase> fresh = again(RouteComputeBase::EGraph::PlannedWay);
        if (!fresh || !fresh->IsSetUp())
            break;
        run = RunKeptTo(*fresh, topology, corridor, EKept::EitherWay, path, visited, arrival);
        if (run.found && (!run.cost || *run.cost <= within))
            return {true, {}, run.cost, planned};
        if (last)
            break;
        if (run.found)
            upper = std::min(upper, *run.cost);
        else
            searchedWithout = corridor.size();
    }
    path.clear();
    return {false, fallback, {}, planned};
}
}  // namespace RouteCompute::Overlay
