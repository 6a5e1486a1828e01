#pragma once

#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// The plain search the route search is checked against: Dijkstra over the decoded arrays with a binary heap and
// lazy deletion, no heuristic, no penalty and no turn ban, costs in the search's units (metres for the shortest
// type, hours for the fastest).
//
//   const std::vector<double> hours = EdgeHours(graph, compute.SpeedLevels());
//   const ReferencePath path = ShortestPath(graph, hours, from, to);
//   if (path.Reached()) ... path.cost, path.length ...
constexpr double kUnreachable = std::numeric_limits<double>::infinity();

// Each edge's length, the cost of the shortest type.
std::vector<double> EdgeMetres(const DecodedRoadGraph& graph);
// Each edge's time at the speed of its speed level (km/h), the cost of the fastest type: a speed of 0 counts as
// one metre per hour.
std::vector<double> EdgeHours(const DecodedRoadGraph& graph, const std::array<uint8_t, 8>& speedLevels);

struct ReferencePath
{
    double cost = kUnreachable;
    double length = 0;            // metres along the edges
    std::vector<uint32_t> edges;  // in driving order; none from a junction to itself
    uint32_t settled = 0;         // junctions taken from the front, the target included

    bool Reached() const { return cost != kUnreachable; }
};

// The cheapest path from one junction to another; unreached when there is none.
ReferencePath ShortestPath(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts, uint32_t from,
                           uint32_t to);

// The cost of the cheapest path from the junction to every junction, kUnreachable where there is none.
std::vector<double> CostsFrom(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts, uint32_t from);
}  // namespace MorvaTest::RoutingGraph
