#pragma once

#include "LoadedRoadMaps.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"
#include "Routing/Support/CarSettings.h"
#include "Routing/Support/OverlayLegRun.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/DrivingSideTags.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/BuiltMaps/GridMap.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/Traffic/MonacoReferences.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The routes the routing benchmarks run: the car's fastest route between fixed junction pairs of the built Monaco
// (or of another of the eight extracts of Data/osm) or of the graded grid (two maps of 150 km, 300 km by road corner
// to corner), as exact requests, and the engine's car search between them as the route constructor runs it for one
// leg.
//
//   const RoutingBenchmark::RoutedMaps maps(RoutingBenchmark::kMonaco);
//   RoutingBenchmark::EngineLegs legs(maps);
//   const auto counts = legs.Route(0);
namespace RoutingBenchmark
{
namespace Graph = MorvaTest::RoutingGraph;
using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr size_t kPairs = 16;
constexpr uint32_t kSeed = 2026;

inline Routing::CRouteComputeSettings FastestCar()
{
    Routing::CRoutingSettings settings = RoutingTest::CarSettings();
    settings.m_eRouteComputeType = Routing::Fastest;
    return Routing::CRouteComputeSettings(settings);
}

inline const MorvaTest::BuiltMaps::GridMaps& Grid()
{
    return MorvaTest::BuiltMaps::SharedGridMaps();
}

enum EMaps
{
    kMonaco,
    kGridPairs,
    kGridCornerToCorner,
    // The other extracts of Data/osm, built as Monaco is.
    kAndorra,
    kKrems,
    kNorthBayreuth,
    kLiechtenstein,
    kBaltimore,
    kSingaporeBayfront,
    kMoscow,
    // A grid of 400 by 400 crossings 250 m apart (160,000 junctions, DenseGrid), routed between crossings more
    // than 50 km apart.
    kDenseGrid,
};

// The Data/osm extract of a map set that is one, by its file's name and its map's code; none for the grid.
struct ExtractOfMaps
{
    const char* name;
    const char* code;
};
inline std::optional<ExtractOfMaps> ExtractOf(EMaps which)
{
    switch (which)
    {
    case kMonaco:
        return ExtractOfMaps{"monaco", "mco"};
    case kAndorra:
        return ExtractOfMaps{"andorra", "and"};
    case kKrems:
        return ExtractOfMaps{"krems", "aut"};
    case kNorthBayreuth:
        return ExtractOfMaps{"north-bayreuth", "deu"};
    case kLiechtenstein:
        return ExtractOfMaps{"liechtenstein", "lie"};
    case kBaltimore:
        return ExtractOfMaps{"baltimore", "usa"};
    case kSingaporeBayfront:
        return ExtractOfMaps{"singapore-bayfront", "sgp"};
    case kMoscow:
        return ExtractOfMaps{"moscow", "rus"};
    default:
        return std::nullopt;
    }
}

// The extract's map built in code, once per process.
inline const MapBuilder::MapBuild& ExtractBuild(EMaps which)
{
    if (which == kMonaco)
        return MorvaTest::Monaco().build;
    static std::map<EMaps, MapBuilder::MapBuild> built;
    const auto found = built.find(which);
    if (found != built.end())
        return found->second;
    const ExtractOfMaps extract = *ExtractOf(which);
    MapBuilder::Extract read = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath(extract.name));
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(read);
    const bool leftHand = MapBuilder::MapDrivingSide(read.drivingSides, extract.code).leftHand;
    return built.emplace(which, MapBuilder::BuildMap(network, {}, {}, {}, {extract.code, 2026, 1, leftHand}))
        .first->second;
}

// The dense grid's roads and its map, built once per process: local roads, every eighth line a secondary road,
// every fortieth a motorway.
struct DenseGridMap
{
    static constexpr int kLines = 400;
    static constexpr double kSpacingMetres = 250;

    MapBuilder::RoadNetwork network;
    MapBuilder::MapBuild build;
};

inline const DenseGridMap& DenseGrid()
{
    static const DenseGridMap grid = []
    {
        constexpr MapBuilder::GeoPoint kOrigin{1000000, 4700000};
        constexpr double kUnitsNorth = DenseGridMap::kSpacingMetres * 100000.0 / 111195.0;
        const double unitsEast = kUnitsNorth / std::cos(47.0 * 3.14159265358979 / 180.0);
        constexpr int n = DenseGridMap::kLines;
        const auto node = [](int column, int row) { return int64_t{row} * n + column + 1; };
        const auto at = [&](int column, int row)
        {
            return MapBuilder::GeoPoint{kOrigin.x + static_cast<int32_t>(std::lround(column * unitsEast)),
                                        kOrigin.y + static_cast<int32_t>(std::lround(row * kUnitsNorth))};
        };
        MapBuilder::Extract extract;
        for (int line = 0; line < n; ++line)
        {
            MapBuilder::RoadAttributes attributes;
            attributes.roadClass = line % 40 == 0 ? 0 : line % 8 == 0 ? 3 : 4;
            static constexpr uint8_t kSpeedCategory[] = {0, 1, 3, 4, 5};
            attributes.speedCategory = kSpeedCategory[attributes.roadClass];
            attributes.controlledAccess = attributes.roadClass == 0;
            for (const bool eastward : {true, false})
            {
                MapBuilder::Way& way = extract.ways.emplace_back();
                way.id = static_cast<int64_t>(extract.ways.size());
                way.attributes = attributes;
                for (int k = 0; k < n; ++k)
                {
                    way.nodes.push_back(eastward ? node(k, line) : node(line, k));
                    way.points.push_back(eastward ? at(k, line) : at(line, k));
                }
            }
        }
        DenseGridMap built;
        built.network = MapBuilder::BuildNetwork(extract);
        built.build = MapBuilder::BuildMap(built.network, {}, {}, {}, {"deu", 2026, 1});
        return built;
    }();
    return grid;
}

inline std::vector<LoadedRoadMaps::Build> BuildsOf(EMaps which)
{
    if (const std::optional<ExtractOfMaps> extract = ExtractOf(which))
        return {{extract->code, ExtractBuild(which)}};
    if (which == kDenseGrid)
        return {{"deu", DenseGrid().build}};
    return {{Grid().West().code, Grid().West().build}, {Grid().East().code, Grid().East().build}};
}

// The loaded maps with each edge's time and the junction pairs routed between: random ones, or the grid's
// corner-to-corner route alone, in an engine with the modules the benchmark names. One engine runs at a time, so each
// benchmark loads its own.
struct RoutedMaps
{
    explicit RoutedMaps(EMaps which, size_t pairCount = kPairs, std::vector<Context::EModule> modules = {})
        : maps(BuildsOf(which), std::move(modules))
    {
        hours = Graph::EdgeHours(maps.graph, FastestCar().SpeedLevels());
        if (maps.graph.JunctionCount() < 2)
            return;
        if (which != kGridCornerToCorner)
        {
            // Reachable pairs only: a search with no way to its target runs on until the front gives up.
            for (const auto& pair : Graph::RandomPairs(maps.graph, (which == kDenseGrid ? 16 : 4) * pairCount, kSeed))
            {
                if (pairs.size() < pairCount && (which != kDenseGrid || FarApart(pair)) &&
                    Graph::ShortestPath(maps.graph, hours, pair.first, pair.second).Reached())
                    pairs.push_back(pair);
            }
            return;
        }
        const auto from =
            maps.graph.Find(Library::CIso(Grid().West().code.c_str()), Grid().West().Place("c0r0").offsets[0]);
        const auto to =
            maps.graph.Find(Library::CIso(Grid().East().code.c_str()), Grid().East().Place("c15r15").offsets[0]);
        if (from && to)
            pairs.emplace_back(*from, *to);
    }

    // Metres apart as the crow flies.
    double AirMetres(const std::pair<uint32_t, uint32_t>& pair) const
    {
        const Library::LONGPOSITION& a = maps.graph.junctions[pair.first].position;
        const Library::LONGPOSITION& b = maps.graph.junctions[pair.second].position;
        const double north = (a.lY - b.lY) * 1.11195;
        const double east = (a.lX - b.lX) * 1.11195 * std::cos(a.lY / 1e5 * 3.14159265358979 / 180.0);
        return std::hypot(north, east);
    }
    bool FarApart(const std::pair<uint32_t, uint32_t>& pair) const { return AirMetres(pair) > 50000.0; }

    LoadedRoadMaps maps;
    std::vector<double> hours;
    Pairs pairs;
};

template <class T> T Answer(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::seconds(20)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("the map query did not answer in time");
    return future.GetValue();
}

// An exact car request at the junction on the first road the decoded graph leaves it by.
inline Routing::CComputeRequest RequestAt(const LoadedRoadMaps& maps, uint32_t junction)
{
    const Graph::DecodedRoadGraph& graph = maps.graph;
    const Graph::DecodedRoadGraph::Edge& edge = graph.edges.at(graph.firstEdge.at(junction));
    CGraphElement element;
    element.m_nRoadOffset = edge.road;
    element.SetIso(edge.roadMap);
    const auto road = Answer(maps.Reader().GetExtendedRoad(element.GetRoadId()));
    if (!road)
        throw std::runtime_error("a road of the decoded graph does not read");
    const Library::LONGPOSITION& at = graph.junctions[junction].position;
    return Routing::CComputeRequest(road, at, at, 0, Routing::Exact, Routing::CarBasic, Library::Heading::Invalid,
                                    Root::CString(), 0.0, Library::LONGRECT::Invalid);
}

// The engine's car search, as the route constructor runs it for one leg, without traffic.
class EngineLegs
{
public:
    explicit EngineLegs(const RoutedMaps& maps) : m_provider(maps.maps.RoutingMaps())
    {
        for (const auto& [from, to] : maps.pairs)
            m_requests.emplace_back(RequestAt(maps.maps, from), RequestAt(maps.maps, to));
    }

    size_t Count() const { return m_requests.size(); }
    // The start and target requests of the leg.
    const std::pair<Routing::CComputeRequest, Routing::CComputeRequest>& Requests(size_t leg) const
    {
        return m_requests[leg];
    }

    struct Counts
    {
        uint32_t expanded = 0;  // entries taken off the forward front
        uint32_t visited = 0;   // the search's visited count
        int32_t eta = 0;        // seconds from the departure to the arrival
    };

    // What the search counted; none when it found no route.
    std::optional<Counts> Route(size_t leg)
    {
        std::list<CGraphElement> path;
        return Route(leg, path);
    }

    // The same, with the route's level-0 elements in path.
    std::optional<Counts> Route(size_t leg, std::list<CGraphElement>& path)
    {
        return SearchLeg(leg, path, FastestCar()).first;
    }

    // The leg's result as the car's executor ends it, searched again on level 0 alone where the search climbed and
    // ran out: the end cut off of a leg without a route, csESuccess for a route.
    Routing::CComputeStatus::EResult ExecutorResult(size_t leg)
    {
        std::list<CGraphElement> path;
        Routing::CRouteComputeSettings settings = FastestCar();
        auto [counts, result] = SearchLeg(leg, path, settings);
        if (!counts && m_bLastRanOutAfterClimbing)
        {
            settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
            result = SearchLeg(leg, path, settings).second;
        }
        return result;
    }

    // The same leg over the routing overlay, as the car's executor runs it; none when the overlay leaves the leg to
    // the search over the whole graph (LastFallback says why) or answers that it has no route (LastResult says
    // which end is cut off).
    std::optional<Counts> RouteOverOverlay(size_t leg, std::list<CGraphElement>& path)
    {
        const auto& [from, to] = m_requests[leg];
        Routing::CAvoids avoids;
        const RoutingTest::OverlayLegRun run = RoutingTest::RunOverOverlay(
            m_provider, m_overlays, FastestCar(), from, to,
            RoutingTest::MakeCarSearch(m_provider, avoids, static_cast<int>(from.GetStartTime()), NoTraffic), path);
        m_lastFallback = run.metric ? run.leg.fallbackReason : "no overlay in the maps";
        m_lastResult = run.result;
        if (!run.metric || !run.leg.routed)
            return std::nullopt;
        m_lastCost = run.leg.cost;
        return Counts{run.expanded, run.visited, run.arrival - static_cast<int32_t>(from.GetStartTime())};
    }
    // The cost of the last route found, why the last leg over the overlay was not routed there, and how its
    // computation ended.
    std::optional<double> LastCost() const { return m_lastCost; }
    const std::string& LastFallback() const { return m_lastFallback; }
    Routing::CComputeStatus::EResult LastResult() const { return m_lastResult; }
    const RouteCompute::Overlay::RouteOverlays& Overlays() const { return m_overlays; }

private:
    static Library::CFuture<std::list<CRoadAvoid>> NoTraffic(const Routing::CRouteComputeSettings&)
    {
        return Library::MakeReadyFuture(std::list<CRoadAvoid>());
    }

    // The leg's search over the whole graph with the settings given: what it counted, and its result.
    std::pair<std::optional<Counts>, Routing::CComputeStatus::EResult>
    SearchLeg(size_t leg, std::list<CGraphElement>& path, Routing::CRouteComputeSettings settings)
    {
        const auto& [from, to] = m_requests[leg];
        Routing::CAvoids avoids;
        Routing::CComputeStatus status(nullptr, {});
        const auto start = RouteCompute::Track::CWaypoint::Create(m_provider, from, settings);
        const auto target = RouteCompute::Track::CWaypoint::Create(m_provider, to, settings);
        RouteCompute::Car::CRoutingCar search(status, m_provider, start.get(), target.get(), avoids, settings, false,
                                              {}, static_cast<int>(from.GetStartTime()), NoTraffic);
        uint32_t visited = 0;
        int32_t arrival = 0;
        const bool found = search.ComputeMinPath(path, visited, arrival);
        m_bLastRanOutAfterClimbing = search.RanOutAfterClimbing();
        if (!found)
            return {std::nullopt, status.GetLastError()};
        m_lastCost = search.ResultCost();
        return {Counts{search.ExpandedEntries(), visited, arrival - static_cast<int32_t>(from.GetStartTime())},
                status.GetLastError()};
    }

    RouteCompute::MapReaderServiceProvider m_provider;
    std::vector<std::pair<Routing::CComputeRequest, Routing::CComputeRequest>> m_requests;
    RouteCompute::Overlay::RouteOverlays m_overlays;
    std::optional<double> m_lastCost;
    std::string m_lastFallback;
    Routing::CComputeStatus::EResult m_lastResult = Routing::CComputeStatus::csESuccess;
    bool m_bLastRanOutAfterClimbing = false;
};

}  // namespace RoutingBenchmark
