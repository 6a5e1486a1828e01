#pragma once

#include "CarLegs.h"

#include "Library/Source/Geo/Geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

// Seeded pairs of junctions of a map set grouped by the length of the car's fastest route between them (the plain
// Dijkstra's over the level-0 graph): under 2 km, 2 to 10, 10 to 50 and over 50 km, where the map holds such
// routes. Each pair is drawn as a start and a junction near a point at a random bearing and a distance of the band
// from it, kept when its route's length falls in the band. Drawn once per process with the decoded graph, which the
// plain Dijkstra routes over as the baseline.
//
//   const RoutingBenchmark::PairsByLength& drawn = RoutingBenchmark::DrawnPairs(RoutingBenchmark::kDenseGrid);
//   for (const auto& [from, to] : drawn.pairs[RoutingBenchmark::kOver50Km]) ...
namespace RoutingBenchmark
{
enum ERouteLength
{
    kUnder2Km,
    k2To10Km,
    k10To50Km,
    kOver50Km,
};
constexpr int kRouteLengths = 4;

struct LengthBand
{
    double fromMetres;
    double toMetres;
    size_t pairs;      // drawn at most, so that each band's pass takes some tens of milliseconds or more
    const char* name;  // of its figures
};
constexpr std::array<LengthBand, kRouteLengths> kLengthBands{{
    {0.0, 2000.0, 24, "under_2km"},
    {2000.0, 10000.0, 12, "2_to_10km"},
    {10000.0, 50000.0, 6, "10_to_50km"},
    {50000.0, std::numeric_limits<double>::infinity(), 2, "over_50km"},
}};

struct PairsByLength
{
    Graph::DecodedRoadGraph graph;
    std::vector<double> hours;
    std::array<Pairs, kRouteLengths> pairs;
};

namespace Internal
{
// The junction nearest to the point, among those a car can leave.
inline uint32_t NearestJunction(const Graph::DecodedRoadGraph& graph, const Library::LONGPOSITION& point)
{
    const double east = std::cos(point.lY / 1e5 * 3.14159265358979 / 180.0);
    uint32_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (uint32_t junction = 0; junction < graph.JunctionCount(); ++junction)
    {
        const Library::LONGPOSITION& at = graph.junctions[junction].position;
        if (!at.IsValid() || graph.firstEdge[junction] == graph.firstEdge[junction + 1])
            continue;
        const double dx = (at.lX - point.lX) * east;
        const double dy = at.lY - point.lY;
        if (dx * dx + dy * dy < best)
        {
            best = dx * dx + dy * dy;
            nearest = junction;
        }
    }
    return nearest;
}

// A point at the bearing (radians from north) and distance (metres) from the position.
inline Library::LONGPOSITION PointAway(const Library::LONGPOSITION& from, double bearing, double metres)
{
    const double unitsPerMetre = 100000.0 / 111195.0;
    const double east = std::cos(from.lY / 1e5 * 3.14159265358979 / 180.0);
    return Library::LONGPOSITION(from.lX + static_cast<int32_t>(std::lround(std::sin(bearing) * metres *
                                                                            unitsPerMetre / east)),
                                 from.lY + static_cast<int32_t>(std::lround(std::cos(bearing) * metres *
                                                                            unitsPerMetre)));
}

inline Pairs DrawBand(const Graph::DecodedRoadGraph& graph, const std::vector<double>& hours, const LengthBand& band,
                      std::mt19937& random)
{
    // Roads wind: a route is longer than its ends are apart, so the aimed distance stays below the band's top.
    const double nearest = std::max(band.fromMetres, 200.0);
    const double farthest = std::isinf(band.toMetres) ? 2.0 * band.fromMetres : band.toMetres / 1.4;
    const auto uniform = [&] { return static_cast<double>(random()) / 4294967296.0; };
    Pairs pairs;
    for (size_t tries = 0; pairs.size() < band.pairs && tries < 20 * band.pairs; ++tries)
    {
        const uint32_t from = random() % graph.JunctionCount();
        const Library::LONGPOSITION& at = graph.junctions[from].position;
        const double bearing = uniform() * 2.0 * 3.14159265358979;
        const double metres = nearest + uniform() * (farthest - nearest);
        if (!at.IsValid() || graph.firstEdge[from] == graph.firstEdge[from + 1])
            continue;
        const uint32_t to = NearestJunction(graph, PointAway(at, bearing, metres));
        if (to == from)
            continue;
        const Graph::ReferencePath path = Graph::ShortestPath(graph, hours, from, to);
        if (path.Reached() && path.length >= band.fromMetres && path.length < band.toMetres)
            pairs.emplace_back(from, to);
    }
    return pairs;
}
}  // namespace Internal

// The map set's decoded graph and its pairs by length, drawn on first use; one engine runs at a time, so no other
// may be alive then.
inline const PairsByLength& DrawnPairs(EMaps which)
{
    static std::map<EMaps, PairsByLength> drawn;
    const auto found = drawn.find(which);
    if (found != drawn.end())
        return found->second;
    PairsByLength& made = drawn[which];
    {
        LoadedRoadMaps maps(BuildsOf(which));
        made.graph = std::move(maps.graph);
    }
    made.hours = Graph::EdgeHours(made.graph, FastestCar().SpeedLevels());
    if (made.graph.JunctionCount() < 2)
        return made;
    std::mt19937 random(kSeed);
    for (int band = 0; band < kRouteLengths; ++band)
        made.pairs[band] = Internal::DrawBand(made.graph, made.hours, kLengthBands[band], random);
    return made;
}
}  // namespace RoutingBenchmark
