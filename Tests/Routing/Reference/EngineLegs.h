#pragma once

#include "Routing/Support/CarSettings.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace RoutingTest
{
// What the engine made of one pair of junctions, and the question it was asked in the decoded graph's terms.
struct EngineLeg
{
    bool computed = false;
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
    std::vector<uint32_t> sources;  // the junctions the search starts from
    std::vector<uint32_t> targets;  // the junctions where it arrives
    std::list<CGraphElement> path;  // level-0 elements in driving order
    double metres = 0;              // along the path
    double hours = 0;               // along the path at the speed of each element's speed level
    bool climbed = false;           // the search took a coarser graph level (told by set-ups that can)
};

// Engine legs between junctions of a decoded graph. The start request lies at the first junction on a road that
// leads into it, heading into it, and the target request at the second junction on a road that leaves it: both lie
// at their junctions, so the search starts at the first by any road and arrives at the second by any road. Both
// requests take a road open to cars before a ferry or a closed road.
//
//   EngineLegs legs(graph, settings);
//   const EngineLeg leg = legs.Run<Car::CRoutingCar>(from, to, false, RouteCompute::RecomputeRoute(), 0, traffic);
//   const double reference = legs.ReferenceCost(leg, Graph::EdgeMetres(graph));
class EngineLegs
{
public:
    EngineLegs(const RouteCompute::RoutingMaps& maps, const MorvaTest::RoutingGraph::DecodedRoadGraph& graph,
               const Routing::CRouteComputeSettings& settings)
        : m_graph(graph), m_settings(settings), m_facade(maps.facade), m_provider(maps), m_into(graph.JunctionCount())
    {
        for (uint32_t from = 0; from < graph.JunctionCount(); ++from)
        {
            for (uint32_t e = graph.firstEdge[from]; e < graph.firstEdge[from + 1]; ++e)
            {
                if (graph.edges[e].to != from)
                    m_into[graph.edges[e].to].push_back(e);
            }
        }
        for (uint32_t j = 0; j < graph.JunctionCount(); ++j)
        {
            // A request is bound to a road a car may use, as the road locator binds it.
            std::stable_partition(m_into[j].begin(), m_into[j].end(),
                                  [&graph](uint32_t e) { return Usable(graph.edges[e]); });
            m_byPosition.emplace(Key(graph.junctions[j].position), j);
        }
    }

    // Whether a pair can be asked: a road leads into the first junction and one leaves the second.
    bool Askable(uint32_t from, uint32_t to) const { return !m_into[from].empty() && LeavingEdge(to).has_value(); }

    // The leg's start and target requests, as every set-up gets them.
    std::pair<Routing::CComputeRequest, Routing::CComputeRequest> Requests(uint32_t from, uint32_t to) const
    {
        const uint32_t into = m_into.at(from).front();
        return {RequestAt(into, from, m_graph.junctions[FromOf(into)].position),
                RequestAt(LeavingEdge(to).value(), to, Library::LONGPOSITION::Invalid)};
    }

    // Runs a set-up of type Setup from the first junction to the second, constructed with the status, provider,
    // waypoints, avoids and settings and then the arguments.
    template <class Setup, class... Arguments> EngineLeg Run(uint32_t from, uint32_t to, Arguments&&... arguments)
    {
        Routing::CRouteComputeSettings settings = m_settings;
        const Waypoints waypoints = WaypointsOf(from, to, settings);
        EngineLeg leg;
        ReadEnds(from, waypoints, leg);

        Routing::CAvoids avoids;
        Routing::CComputeStatus status{nullptr, {}};
        Setup search(status, m_provider, waypoints.start.get(), waypoints.target.get(), avoids, settings,
                     std::forward<Arguments>(arguments)...);
        uint32_t visited = 0;
        int32_t arrival = 0;
        leg.computed = search.ComputeMinPath(leg.path, visited, arrival);
        leg.result = status.GetLastError();
        if constexpr (requires { search.ClimbedAboveLevel0(); })
            leg.climbed = search.ClimbedAboveLevel0();
        const std::array<uint8_t, 8>& speeds = settings.SpeedLevels();
        for (const CGraphElement& element : leg.path)
        {
            const uint8_t speed = speeds.at(element.m_attributes.GetAttribute(MapReader::SpeedCategory) & 7);
            leg.metres += element.GetLength();
            leg.hours += element.GetLength() / std::max(speed * 1000.0, 1.0);
        }
        return leg;
    }

    // The reference's cheapest cost from any of the leg's sources to any of its targets; kUnreachable for none.
    double ReferenceCost(const EngineLeg& leg, const std::vector<double>& edgeCosts) const
    {
        double best = MorvaTest::RoutingGraph::kUnreachable;
        for (const uint32_t source : leg.sources)
        {
            const std::vector<double> costs = MorvaTest::RoutingGraph::CostsFrom(m_graph, edgeCosts, source);
            for (const uint32_t target : leg.targets)
                best = std::min(best, costs[target]);
        }
        return best;
    }

private:
    struct Waypoints
    {
        std::shared_ptr<RouteCompute::Track::CWaypoint> start;
        std::shared_ptr<RouteCompute::Track::CWaypoint> target;
    };

    Waypoints WaypointsOf(uint32_t from, uint32_t to, const Routing::CRouteComputeSettings& settings)
    {
        const auto [start, target] = Requests(from, to);
        return {RouteCompute::Track::CWaypoint::Create(m_provider, start, settings),
                RouteCompute::Track::CWaypoint::Create(m_provider, target, settings)};
    }

    // The junctions the waypoints give the search to start from and arrive at: the junction a waypoint lies at,
    // else the ends of its road that it gives.
    void ReadEnds(uint32_t from, const Waypoints& waypoints, EngineLeg& leg) const
    {
        const auto atJunction = [this](const RouteCompute::Track::CWaypoint& waypoint, std::vector<uint32_t>& ends)
        {
            if (!waypoint.Place().AtJunction())
                return false;
            const Library::LONGPOSITION_XYZ& junction = waypoint.Place().Junction();
            const auto [first, last] = m_byPosition.equal_range(Key({junction.lX, junction.lY}));
            for (auto at = first; at != last; ++at)
                ends.push_back(at->second);
            return true;
        };
        if (atJunction(*waypoints.start, leg.sources) && atJunction(*waypoints.target, leg.targets))
            return;
        leg.sources.clear();
        leg.targets.clear();
        std::vector<RouteCompute::Track::MapPosition> points;
        waypoints.start->SourcePoints(points);
        for (const auto& point : points)
        {
            if (const auto junction = m_graph.Find(m_graph.junctions[from].map, uint32_t(point.pointOffset)))
                leg.sources.push_back(*junction);
        }
        // The search arrives where its position is a target's.
        waypoints.target->TargetPoints(points);
        for (const auto& point : points)
        {
            const auto [first, last] = m_byPosition.equal_range(Key({point.position.lX, point.position.lY}));
            for (auto at = first; at != last; ++at)
                leg.targets.push_back(at->second);
        }
    }

    static std::pair<int32_t, int32_t> Key(const Library::LONGPOSITION& position) { return {position.lX, position.lY}; }

    // A road open to cars rather than a ferry or a closed road: a waypoint lies on a road a car may use.
    static bool Usable(const MorvaTest::RoutingGraph::DecodedRoadGraph::Edge& edge)
    {
        return !edge.ferry && (edge.openPositive || edge.openNegative);
    }

    std::optional<uint32_t> LeavingEdge(uint32_t junction) const
    {
        std::optional<uint32_t> other;
        for (uint32_t e = m_graph.firstEdge[junction]; e < m_graph.firstEdge[junction + 1]; ++e)
        {
            if (m_graph.edges[e].to == junction)
                continue;
            if (Usable(m_graph.edges[e]))
                return e;
            other = other.value_or(e);
        }
        return other;
    }

    uint32_t FromOf(uint32_t edge) const
    {
        const auto after = std::upper_bound(m_graph.firstEdge.begin(), m_graph.firstEdge.end(), edge);
        return static_cast<uint32_t>(after - m_graph.firstEdge.begin() - 1);
    }

    // An exact car request on the edge's road at the junction, heading away from the position before it (none
    // when that is invalid).
    Routing::CComputeRequest RequestAt(uint32_t edge, uint32_t junction, const Library::LONGPOSITION& before) const
    {
        CGraphElement element;
        element.m_nRoadOffset = m_graph.edges[edge].road;
        element.SetIso(m_graph.edges[edge].roadMap);
        const auto road = m_facade.GetExtendedRoad(element.GetRoadId()).GetValue();
        const Library::LONGPOSITION& at = m_graph.junctions[junction].position;
        const Library::Heading heading = before.IsValid() ? before.GetHeading(at) : Library::Heading::Invalid;
        return Routing::CComputeRequest(road, at, at, 0, Routing::Exact, Routing::CarBasic, heading, Root::CString(),
                                        0.0, Library::LONGRECT::Invalid);
    }

    const MorvaTest::RoutingGraph::DecodedRoadGraph& m_graph;
    Routing::CRouteComputeSettings m_settings;
    MapReader::ISDKMapReader& m_facade;
    RouteCompute::MapReaderServiceProvider m_provider;
    std::vector<std::vector<uint32_t>> m_into;  // the edges into each junction, from another
    std::multimap<std::pair<int32_t, int32_t>, uint32_t> m_byPosition;
};
}  // namespace RoutingTest
