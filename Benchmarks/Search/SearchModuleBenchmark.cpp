#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Verify/EngineSession.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/CMapGeocoder.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"
#include "Search/Source/Search/Module/CGeocoder.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"
#include "Support/Samples/OsmBlobs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The search module on the maps the build makes of the eight extracts of Data/osm, loaded through the map manager:
// text queries of Monaco's real street names through the geocoder front, and the same on the calling thread alone,
// beside the exact trie lookups of their words alone in every map; and the road at a position through the reverse
// geocoder beside a brute-force nearest level-0 road over every road of Monaco's map, read through the same facade.
// Each case loads the maps and starts the module before its timed loop and stops them after it; the text queries' CPU
// column is the whole process's, the search's workers included.
namespace
{
using namespace std::chrono_literals;

// The extracts whose built maps are loaded (Apps/CMakeLists.txt builds them).
const char* const kExtracts[] = {
    "monaco", "andorra", "krems", "north-bayreuth", "liechtenstein", "baltimore", "singapore-bayfront", "moscow"};

template <class T> T Await(Library::CFuture<T> future)
{
    if (future.WaitFor(30s) != Library::EFutureStatus::Ready)
        throw std::runtime_error("no answer within 30 s");
    return future.GetValue();
}

// The names of Monaco's streets as the builder keeps them, each once, in a shuffled order: read once.
const std::vector<std::string>& MonacoStreetNames()
{
    static const std::vector<std::string> names = []
    {
        MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
        MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        MapBuilder::KeepStorableNames(network, extract.cityCentres, extract.skipped);
        std::set<std::string> unique;
        for (const MapBuilder::Road& road : network.roads)
        {
            if (!road.names.empty())
                unique.insert(road.names.front().text);
        }
        std::vector<std::string> shuffled(unique.begin(), unique.end());
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
        return shuffled;
    }();
    return names;
}

// The built maps (their country folders, not the world map of borders nor the speed cameras' folder beside them)
// loaded and the search module over them, for one case.
struct World
{
    World()
    {
        std::vector<Library::CIso> codes;
        for (const char* extract : kExtracts)
        {
            for (const auto& folder : std::filesystem::directory_iterator(MorvaTest::ExtractMapsFolder(extract)))
            {
                // A country map's folder is "{CODE}.osm.{YYYY}.{MM}".
                const std::string name = folder.path().filename().string();
                if (!folder.is_directory() || name.find(".osm.") != 3 || name.starts_with("wcl"))
                    continue;
                const std::filesystem::path copy = std::filesystem::path(storage.Path()) / "maps" / name;
                std::filesystem::create_directories(copy);
                std::filesystem::copy(folder.path(), copy, std::filesystem::copy_options::recursive);
                codes.emplace_back(name.substr(0, 3).c_str());
            }
        }
        engine = std::make_unique<MapBuilder::EngineSession>(storage.Path(),
                                                             std::vector<Context::EModule>{Context::EModule::Search});
        if (!engine->Manager().LoadMaps(codes))
            throw std::runtime_error("the maps do not load");
        search = &engine->Engine().Search();
        monacoBox = engine->Manager().GetMap(Library::CIso("mco"))->GetMapRectangle();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    MorvaTest::TempFolder storage;
    std::unique_ptr<MapBuilder::EngineSession> engine;
    Search::CSDKSearch* search = nullptr;
    Library::LONGRECT monacoBox;
};

// The timed loop of the text queries: each of Monaco's street names in turn through the geocoder front, waited for.
void AskEachStreetName(benchmark::State& state, Search::CGeocoder& geocoder)
{
    const std::vector<std::string>& queries = MonacoStreetNames();
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state)
        found += Await(geocoder.Search(Search::CSearchRequest(Root::CString(queries[next++ % queries.size()]))))
                     .m_results.size();
    state.SetLabel(std::to_string(std::size(kExtracts)) + " maps, " + std::to_string(queries.size()) + " queries, " +
                   std::to_string(found / std::max<size_t>(next, 1)) + " results each");
}

void TextQuery(benchmark::State& state)
{
    const World world;
    AskEachStreetName(state, *world.search->GetGeocoder());
}
BENCHMARK(TextQuery)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same queries through a geocoder front of its own on the inline executor: each search runs whole on the calling
// thread, without the pool's hand-offs or a waiter's spin, so its work alone beside the case above. The map reader's
// own reads (the roads of a street some queries place house numbers on) still run on the engine's pool.
void TextQueryOnTheCallingThread(benchmark::State& state)
{
    const World world;
    Search::CGeocoder geocoder(world.engine->Manager(), Library::InlineExecutor());
    geocoder.Initialize(world.engine->Facade());
    AskEachStreetName(state, geocoder);
    geocoder.Deinitialize();
}
BENCHMARK(TextQueryOnTheCallingThread)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Baseline: the exact trie lookups of the same queries' words in every map, nothing joined, ranked or built.
void TextQueryWordLookupsAlone(benchmark::State& state)
{
    const World world;
    const Search::SearchMaps maps = world.search->GetGeocoder()->GetMapGeocoder()->GetMaps();
    std::vector<std::vector<Root::CString>> queries;
    for (const std::string& query : MonacoStreetNames())
        queries.push_back(Search::CFTSearchTask::Tokens(Root::CString(query)));
    const std::atomic<bool> running{false};
    size_t next = 0;
    for (auto _ : state)
    {
        for (const auto& map : maps)
        {
            for (const Root::CString& word : queries[next % queries.size()])
            {
                Search::TrieResultMap results;
                Search::ExactSearchMethod::GetWordsStartingWith(map->trie(), map->pack(), word, true, running, results);
                benchmark::DoNotOptimize(results);
            }
        }
        ++next;
    }
    state.SetLabel(std::to_string(maps.size()) + " maps, " + std::to_string(queries.size()) + " queries");
}
BENCHMARK(TextQueryWordLookupsAlone)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Positions inside Monaco's box, the same in both cases.
std::vector<Library::LONGPOSITION> Positions(const Library::LONGRECT& box)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> x(box.lLeft, box.lRight);
    std::uniform_int_distribution<int32_t> y(box.lBottom, box.lTop);
    std::vector<Library::LONGPOSITION> positions;
    for (int i = 0; i < 256; ++i)
        positions.emplace_back(x(random), y(random));
    return positions;
}

void ReverseGeocoding(benchmark::State& state)
{
    const World world;
    Search::CReverseGeocoder& reverse = *world.search->GetReverseGeocoder();
    const std::vector<Library::LONGPOSITION> positions = Positions(world.monacoBox);
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Await(reverse.GetSelectionAsync(positions[next++ % positions.size()])));
}
BENCHMARK(ReverseGeocoding)->Unit(benchmark::kMicrosecond);

// Squared distance of p from the segment a-b, in 1e-5 degree with longitude scaled to latitude.
double SquaredDistance(const Library::LONGPOSITION& p, const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                       double scale)
{
    const double ax = (a.lX - p.lX) * scale, ay = a.lY - p.lY;
    const double dx = (b.lX - a.lX) * scale, dy = b.lY - a.lY;
    const double squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(-(ax * dx + ay * dy) / squared, 0.0, 1.0) : 0;
    return (ax + t * dx) * (ax + t * dx) + (ay + t * dy) * (ay + t * dy);
}

// Baseline: every level-0 road of the map read through the facade, the nearest by its geometry.
void ReverseBruteForceNearestRoad(benchmark::State& state)
{
    const World world;
    const Library::LONGRECT box = world.monacoBox;
    const std::vector<Library::LONGPOSITION> positions = Positions(box);
    MapReader::ISDKMapReader* const reader = &world.engine->Facade();
    size_t next = 0;
    size_t roads = 0;
    for (auto _ : state)
    {
        const Library::LONGPOSITION& position = positions[next++ % positions.size()];
        const double scale = std::cos(position.lY / 1e5 * 3.14159265358979 / 180.0);
        double best = std::numeric_limits<double>::max();
        MapReader::IRoadExtended::Ptr nearest;
        roads = 0;
        MapReader::ISDKMapReader::RoadTiles tiles =
            Await(reader->GetRoads(box, MapReader::Lod::FromNew(0), MapReader::TElementType::RoadClass4));
        while (tiles)
        {
            const std::shared_ptr<MapReader::IRoadTile> tile = tiles->GetNext();
            if (!tile)
                break;
            MapReader::RoadEnumerator enumerator = Await(tile->GetData(static_cast<MapReader::ERoadType>(2047)));
            while (enumerator)
            {
                MapReader::IRoadExtended::Ptr road = enumerator->GetNext();
                if (!road)
                    break;
                ++roads;
                const std::shared_ptr<const MapReader::RoadGeometry> points = road->GetGeometry();
                for (size_t i = 1; points && i < points->size(); ++i)
                {
                    const double distance = SquaredDistance(position, (*points)[i - 1], (*points)[i], scale);
                    if (distance < best)
                    {
                        best = distance;
                        nearest = road;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
    state.SetLabel(std::to_string(roads) + " roads");
}
BENCHMARK(ReverseBruteForceNearestRoad)->Unit(benchmark::kMicrosecond);
}  // namespace
