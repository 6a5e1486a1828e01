// A breadth-first walk over a city's routing graph through the facade (each junction asked for its roads, by the
// road it is entered from, and for its level links), beside the same walk over arrays that hold every junction's
// steps, decoded once through the same facade queries. Both walks start at the same corner, visit the same
// junctions in the same order, keep the same set of the states seen (by their keys, all the facade's walk knows
// them by) and copy out the same junctions and turns. A junction is a state of the walk once per road it is
// entered by, as its forbidden turns depend on that road.
//
// The city is a grid of side x side junctions on level 1 of a block-compressed map: two-way streets, every
// seventh one-way, and a forbidden turn at every fifth junction. Side 12 (492 states) and side 32 (1024 junctions,
// 3686 states) both stay whole in the request-keyed adjacency cache, which grows with the graph files read; at side
// 32 the junctions no longer fit the core's own cache.

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/MapFixtures/FacadeGraphWalk.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/LevelGraphMaps.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace Walk = MorvaTest::FacadeGraphWalk;

std::string Name(int x, int y)
{
    return std::to_string(x) + "/" + std::to_string(y);
}

MorvaTest::LevelGraphMaps::Graph Grid(int side)
{
    MorvaTest::LevelGraphMaps::Graph graph;
    for (int x = 0; x < side; ++x)
    {
        for (int y = 0; y < side; ++y)
        {
            MorvaTest::LevelGraphMaps::Junction& junction = graph.junctions[Name(x, y)];
            junction.map = "deu";
            junction.x = 100000 + 1000 * x;
            junction.y = 4100000 + 1000 * y;
        }
    }
    const auto street = [&graph](const std::string& from, const std::string& to)
    {
        const auto id = static_cast<uint32_t>(graph.roads.size() + 1);
        graph.roads.push_back({id, from, to, id % 7 == 0, id % 5 == 0});
        // Into the street from the one before it at its first junction.
        if (id % 5 == 0 && id > 1)
            graph.junctions[from].prohibited.push_back({id - 1, id});
    };
    for (int x = 0; x < side; ++x)
    {
        for (int y = 0; y < side; ++y)
        {
            if (x + 1 < side)
                street(Name(x, y), Name(x + 1, y));
            if (y + 1 < side)
                street(Name(x, y), Name(x, y + 1));
        }
    }
    return graph;
}

// The city loaded into the map manager, and the walk's start.
struct City
{
    explicit City(int side)
    {
        Library::Filesystem::FileInitialize("res", "app");
        const MorvaTest::LevelGraphMaps::Written written = MorvaTest::LevelGraphMaps::Write(Grid(side));
        for (const MorvaTest::RoadMaps::RoadMap& map : written.maps)
            MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::RoadMaps::Folder(map, /*compressed=*/true));
        manager->Initialize();
        loaded = manager->LoadOfflineMaps(Root::CFilePath("maps"), {Library::CIso("deu")});
        start = {Library::CIso("deu"), 1, written.offsets.at(Name(0, 0)), {}};
    }
    ~City()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    // The facade exists while the manager is initialised.
    MapReader::CSDKMapReader& Reader() const { return manager->Facade(); }
    Walk::State start;
    bool loaded = false;
};

// Every junction the walk reaches with its steps, by index: steps[first[i]] to steps[first[i + 1]] leave junction i.
struct DecodedGraph
{
    struct Step
    {
        uint32_t to = 0;
        uint32_t road = 0;
    };

    DecodedGraph(MapReader::CSDKMapReader& reader, const Walk::State& start)
    {
        std::map<Walk::State::Key, uint32_t> index{{start.GetKey(), 0}};
        states.push_back(start);
        for (size_t i = 0; i < states.size(); ++i)
        {
            first.push_back(static_cast<uint32_t>(steps.size()));
            for (Walk::Step& step : Walk::NextSteps(reader, states[i], {}))
            {
                const auto [at, added] = index.emplace(step.to.GetKey(), static_cast<uint32_t>(states.size()));
                if (added)
                    states.push_back(std::move(step.to));
                steps.push_back({at->second, step.road});
            }
        }
        first.push_back(static_cast<uint32_t>(steps.size()));
        for (const Walk::State& state : states)
        {
            keys.push_back(state.GetKey());
            enteredBy.push_back(std::get<4>(keys.back()));
        }
    }

    Walk::Walk BreadthFirst() const
    {
        Walk::Walk walk;
        // The same visited set as the walk through the facade, which knows its states by their keys alone.
        Walk::State::Seen seen{keys[0]};
        std::deque<uint32_t> next{0};
        while (!next.empty())
        {
            const uint32_t from = next.front();
            next.pop_front();
            walk.states.push_back(states[from]);
            for (uint32_t i = first[from]; i < first[from + 1]; ++i)
            {
                if (steps[i].road != 0)
                    walk.turns.emplace_back(enteredBy[from], steps[i].road);
                if (seen.insert(keys[steps[i].to]).second)
                    next.push_back(steps[i].to);
            }
        }
        return walk;
    }

    std::vector<Walk::State> states;
    std::vector<Walk::State::Key> keys;
    std::vector<uint32_t> enteredBy;
    std::vector<uint32_t> first;
    std::vector<Step> steps;
};

void Count(benchmark::State& state, bool loaded, const Walk::Walk& walk)
{
    state.counters["states"] = static_cast<double>(walk.states.size());
    state.counters["errors"] = loaded && !walk.states.empty() ? 0 : 1;
}

void WalkThroughFacade(benchmark::State& state, Walk::ERoadListing listing)
{
    City city(static_cast<int>(state.range(0)));
    Walk::Walk walk;
    for (auto _ : state)
    {
        walk = Walk::BreadthFirst(city.Reader(), city.start, {false, listing});
        benchmark::DoNotOptimize(walk);
    }
    Count(state, city.loaded, walk);
}

// The element list of each junction.
void BM_GraphWalkThroughFacade(benchmark::State& state)
{
    WalkThroughFacade(state, Walk::ERoadListing::AdjacentElements);
}
BENCHMARK(BM_GraphWalkThroughFacade)->Arg(12)->Arg(32)->Unit(benchmark::kMillisecond);

// The junction's buffer, which the level links need anyway, filtered road by road.
void BM_GraphWalkThroughFacadeRoadByRoad(benchmark::State& state)
{
    WalkThroughFacade(state, Walk::ERoadListing::GraphElementPerRoad);
}
BENCHMARK(BM_GraphWalkThroughFacadeRoadByRoad)->Arg(12)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_GraphWalkOverDecodedArrays(benchmark::State& state)
{
    City city(static_cast<int>(state.range(0)));
    const DecodedGraph graph(city.Reader(), city.start);
    Walk::Walk walk;
    for (auto _ : state)
    {
        walk = graph.BreadthFirst();
        benchmark::DoNotOptimize(walk);
    }
    Count(state, city.loaded, walk);
}
BENCHMARK(BM_GraphWalkOverDecodedArrays)->Arg(12)->Arg(32)->Unit(benchmark::kMillisecond);
}  // namespace
