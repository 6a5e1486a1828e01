/*
 * Works out reference road distances between two reverse-search candidates. Place turns a
 * candidate into a position along a network road, with the directions open to traffic and the
 * graph junctions at its ends. Distance then takes the least of the direct way along a shared road
 * and the ways through the graph, whose costs CostsFrom computes once for each starting junction.
 * The graph, network and build are held by reference and must outlive the object.
 */
#include "Support/Traces/DijkstraDistances.h"

#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cfloat>

namespace MorvaTest::Traces
{
DijkstraDistances::DijkstraDistances(const RoutingGraph::DecodedRoadGraph& graph,
                                     const MapBuilder::RoadNetwork& network, const MapBuilder::MapBuild& build,
                                     const Library::CIso& map)
    : m_graph(graph), m_network(network), m_build(build), m_edgeMetres(RoutingGraph::EdgeMetres(graph)), m_map(map)
{
    // Lets RoadOf go from the id a map road carries, its offset in the build, back to the index of
    // the network road.
    for (uint32_t road = 0; road < build.roadOffsets.size(); ++road)
        m_roadByOffset.emplace(build.roadOffsets[road], road);
}

std::optional<uint32_t> DijkstraDistances::RoadOf(const Search::IReverseSearchResult::Handle& candidate) const
{
    const auto road = candidate ? candidate->GetRoadData() : nullptr;
    if (!road)
        return std::nullopt;
    const auto found = m_roadByOffset.find(road->GetOldId());
    if (found == m_roadByOffset.end())
        return std::nullopt;
    return found->second;
}

std::optional<DijkstraDistances::Placed>
DijkstraDistances::Place(const Search::IReverseSearchResult::Handle& candidate) const
{
    const auto road = RoadOf(candidate);
    if (!road)
        return std::nullopt;
    const auto geometry = candidate->GetRoadData()->GetGeometry();
    // The snap index is used as the end point of the segment the candidate lies on, so it is kept
    // between 1 and the last point.
    const size_t snap =
        std::clamp<size_t>(size_t(std::max(candidate->GetGeometrySnapIndex(), 1)), 1, geometry->size() - 1);
    Placed placed;
    placed.road = *road;
    for (size_t i = 1; i < geometry->size(); ++i)
    {
        const double segment = Library::Geometry::HaversineDistance((*geometry)[i - 1], (*geometry)[i]);
        // Whole segments before the snapped one count in full. With segments of 40, 50 and 60 m
        // and a snap of 2, along gets 40 m here, then the stretch from point 1 to the candidate.
        if (i < snap)
            placed.along += segment;
        placed.length += segment;
    }
    placed.along += Library::Geometry::HaversineDistance((*geometry)[snap - 1], candidate->GetPosition());
    // Keeps the remainder, length - along, from going below zero.
    placed.along = std::min(placed.along, placed.length);
    const MapBuilder::Road& built = m_network.roads[*road];
    placed.forward = built.attributes.direction != MapBuilder::EDirection::Backward;
    placed.backward = built.attributes.direction != MapBuilder::EDirection::Forward;
    const auto& offsets = m_build.junctionOffsets[0];
    placed.first = m_graph.Find(m_map, offsets[built.from]);
    placed.last = m_graph.Find(m_map, offsets[built.to]);
    return placed;
}

const std::vector<double>& DijkstraDistances::CostsFrom(uint32_t junction)
{
    auto found = m_costs.find(junction);
    if (found == m_costs.end())
        found = m_costs.emplace(junction, RoutingGraph::CostsFrom(m_graph, m_edgeMetres, junction)).first;
    return found->second;
}

double DijkstraDistances::Distance(const Search::IReverseSearchResult::Handle& from,
                                   const Search::IReverseSearchResult::Handle& to)
{
    const auto a = Place(from);
    const auto b = Place(to);
    if (!a || !b)
        return DBL_MAX;
    double best = RoutingGraph::kUnreachable;
    // A direct way does not end the search, since a way through the graph may be shorter, or the
    // only one. On a Forward road, going from 80 m to 30 m means leaving by the last junction and
    // coming in again at the first.
    if (a->road == b->road)
    {
        if (a->forward && b->along >= a->along)
            best = b->along - a->along;
        if (a->backward && b->along <= a->along)
            best = std::min(best, a->along - b->along);
    }
    struct End
    {
        std::optional<uint32_t> junction;
        double metres;
    };
    // An end that traffic may not use gets no junction and is skipped below. On a two-way road of
    // 100 m with the candidate at 30 m, leaving by the last end costs 70 m and by the first 30 m.
    const End exits[] = {{a->forward ? a->last : std::nullopt, a->length - a->along},
                         {a->backward ? a->first : std::nullopt, a->along}};
    const End entries[] = {{b->forward ? b->first : std::nullopt, b->along},
                           {b->backward ? b->last : std::nullopt, b->length - b->along}};
    for (const End& exit : exits)
    {
        if (!exit.junction)
            continue;
        const std::vector<double>& costs = CostsFrom(*exit.junction);
        for (const End& entry : entries)
        {
            if (entry.junction && costs[*entry.junction] != RoutingGraph::kUnreachable)
                best = std::min(best, exit.metres + costs[*entry.junction] + entry.metres);
        }
    }
    return best == RoutingGraph::kUnreachable ? DBL_MAX : best;
}
}  // namespace MorvaTest::Traces
