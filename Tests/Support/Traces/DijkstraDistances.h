#pragma once

#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace MapBuilder
{
struct RoadNetwork;
struct MapBuild;
}  // namespace MapBuilder

namespace MorvaTest::Traces
{
// Shortest metres along the roads from one road candidate to another, by a plain Dijkstra over the decoded level-0
// graph of the map (RoutingGraph::CostsFrom, each junction's costs kept once computed): along the candidate's road
// to one of its ends that traffic may leave by, across the graph, and along the other road from an end it may be
// entered by; on one road straight along it where its direction allows.
class DijkstraDistances
{
public:
    DijkstraDistances(const RoutingGraph::DecodedRoadGraph& graph, const MapBuilder::RoadNetwork& network,
                      const MapBuilder::MapBuild& build, const Library::CIso& map);

    // DBL_MAX when there is no path, or a candidate is on a road the network does not have.
    double Distance(const Search::IReverseSearchResult::Handle& from, const Search::IReverseSearchResult::Handle& to);

    // The network road a candidate lies on.
    std::optional<uint32_t> RoadOf(const Search::IReverseSearchResult::Handle& candidate) const;

private:
    struct Placed
    {
        uint32_t road = 0;
        double along = 0;   // metres from the road's first point
        double length = 0;  // of the road
        bool forward = false;
        bool backward = false;
        std::optional<uint32_t> first;  // graph junctions at the road's ends
        std::optional<uint32_t> last;
    };
    std::optional<Placed> Place(const Search::IReverseSearchResult::Handle& candidate) const;
    const std::vector<double>& CostsFrom(uint32_t junction);

    const RoutingGraph::DecodedRoadGraph& m_graph;
    const MapBuilder::RoadNetwork& m_network;
    const MapBuilder::MapBuild& m_build;
    std::vector<double> m_edgeMetres;
    std::unordered_map<uint32_t, uint32_t> m_roadByOffset;
    std::unordered_map<uint32_t, std::vector<double>> m_costs;
    Library::CIso m_map;
};
}  // namespace MorvaTest::Traces
