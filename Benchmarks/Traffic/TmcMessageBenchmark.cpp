// TMC messages decoded onto a map's roads (each location's roads read through the facade, joined into a chain,
// trimmed by the offsets, with delay and jam factor), beside the baseline of the map read alone: the same locations'
// roads asked for through the facade, which every message needs before its processing.
//
// The map: a road of 3 x 64 stretches along a parallel, each stretch bent once; TMC location k covers stretches
// 3k to 3k + 2. One message per location, with offsets at both ends.

#include "LoadedMap.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Traffic/TmcEventTable.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/WriterFixtures/RoadMaps.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Struct/TrafficTile.h"
#include "Traffic/Source/Tmc/TmcProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr uint32_t kLocations = 64;
constexpr uint32_t kRoadsPerLocation = 3;
// The location code is the low 16 bits. Adding k up to 63 ends at 0x1D010040, so direction,
// country and table stay the same for every location.
constexpr uint32_t kFirstLocation = 0x1D010001;  // direction 1, TMC country 13, table 1
const Library::CIso kGermany("deu");

// Builds the roads first and the traffic file second, since the traffic file refers to roads by
// their offsets in the finished level 0 block.
MapWriter::MapFolder StretchMap()
{
    MorvaTest::RoadMaps::RoadMap map;
    std::vector<MapWriter::Level0Road> roads;
    for (uint32_t i = 0; i < kLocations * kRoadsPerLocation; ++i)
    {
        MapWriter::Level0Road road;
        // Each stretch begins where the one before it ends: stretch 0 runs from 100000 to 100200,
        // and stretch 1 starts at 100200.
        const auto x = static_cast<int32_t>(100000 + 200 * i);
        road.first = {x, 4100000};
        road.points = {{x + 100, 4100050}, {x + 200, 4100000}};
        // Neighbours share a point number as well as a position: stretch 0 ends at point 1001,
        // where stretch 1 starts. This makes the stretches one connected road.
        road.fromPointOffset = 1000 + i;
        road.toPointOffset = 1001 + i;
        road.attributes[MapReader::SpeedCategory] = MapWriter::StoredSpeedCategory(3);
        roads.push_back(road);
    }
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block(std::move(roads));
    MapWriter::TrafficFile traffic;
    for (uint32_t k = 0; k < kLocations; ++k)
    {
        // The box spans the location's three stretches and the height of their bends. For k = 1 it
        // runs from 100600 to 101200, which is stretches 3 to 5.
        const auto left = static_cast<int32_t>(100000 + 200 * kRoadsPerLocation * k);
        MapWriter::TrafficDetail detail{{left, 4100050, left + 200 * static_cast<int32_t>(kRoadsPerLocation), 4100000},
                                        {}, {}, {}, {}};
        for (uint32_t r = 0; r < kRoadsPerLocation; ++r)
            detail.roadWords.push_back(MapWriter::TrafficRoadWord(
                MorvaTest::RoadMaps::Level0RoadOffset(map, 0, kRoadsPerLocation * k + r), false));
        traffic.locations.push_back({kFirstLocation + k, 0, 0, detail, {}, {}});
    }
    map.traffic = MapWriter::EncodeTrafficFile(traffic);
    return MorvaTest::RoadMaps::Folder(map, /*compressed=*/true);
}

// No entries decoded before: every message makes a new one.
class NoEntries : public Traffic::ITrafficEntries
{
public:
    std::shared_ptr<Traffic::CTrafficEntry> GetEntry(uint32_t, const Traffic::TileId&, bool) override { return nullptr; }
};

// What both benchmarks run on: the loaded map, the event table and one message per location. The
// map is the first member, so it is loaded before the constructor's body runs and destroyed after
// everything else here.
struct TmcSession
{
    TmcSession()
    {
        // The table has to agree with the messages below: event 101, and country 13 with table 1
        // mapped to the map's own code.
        MapWriter::TmcEventTable table;
        table.events = {{101, "A1", false, 1, 1, "stationary traffic"}};
        table.countries[13][1] = "deu";
        map.roots.Folder().WriteFile("bundle/res/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
        // Made only after the table file is written, which is why events is a pointer filled in
        // here and not a plain member built before the body.
        events = std::make_unique<Traffic::CTmcMessageParser>();
        for (uint32_t k = 0; k < kLocations; ++k)
        {
            auto message = std::make_shared<Traffic::CTmcMessage>(Traffic::TileId(7, kGermany), kGermany);
            message->m_nDirection = 1;
            message->m_nCountryCode = 13;
            message->m_nTableNumber = 1;
            // Keeps the location code alone: for k = 5, 0x1D010006 becomes 6. The direction,
            // country and table set above repeat the upper part of kFirstLocation, so the message
            // names a location that the map has.
            message->m_nLocationCode = static_cast<uint16_t>((kFirstLocation + k) & 0xFFFF);
            message->m_nEventCode = 101;
            message->m_nExtent = 1;
            // Both offsets are non-zero, so the trimming at either end is part of the measured
            // work.
            message->m_nStartOffset = 30;
            message->m_nEndOffset = 20;
            messages.push_back(message);
        }
    }

    // Dereferences events, so it can be called only once the constructor is done. The benchmark
    // declares its session before the services, and so the session outlives them.
    Traffic::TrafficServices Services()
    {
        return {map.manager->Facade(), *map.manager, *events, entries, map.trafficPool, map.commonPool};
    }

    LoadedMap map{StretchMap(), "deu"};
    std::unique_ptr<Traffic::CTmcMessageParser> events;
    NoEntries entries;
    std::vector<TmcProcessor::MessagePtr> messages;
};

// Waits for the futures in turn and gives up at the first late one. The 30 seconds hold for each
// future, not for the whole list. As the callers start all the work beforehand, waiting in order
// costs about as much as the slowest item, not the sum.
template <class T> bool AllResolve(std::vector<Library::CFuture<T>>& futures)
{
    for (Library::CFuture<T>& future : futures)
        if (future.WaitFor(30s) != Library::EFutureStatus::Ready)
            return false;
    return true;
}

void BM_TmcMessages(benchmark::State& state)
{
    TmcSession session;  // the map loaded for this case alone
    if (!session.map.loaded)
        return state.SkipWithError("the map did not load");
    const Traffic::TrafficServices services = session.Services();
    for (auto _ : state)
    {
        // All messages are started before the first wait, so their processing can overlap on the
        // two pools. One iteration is thus the whole batch of 64.
        std::vector<Library::CFuture<TmcProcessor::EntryPtr>> entries;
        for (const TmcProcessor::MessagePtr& message : session.messages)
            entries.push_back(TmcProcessor::Decode(services, message));
        if (!AllResolve(entries))
            return state.SkipWithError("a message was not decoded in time");
        // Stops the case if decoding ends without roads, as the time of an empty result would say
        // nothing about the work.
        const TmcProcessor::EntryPtr first = entries.front().GetValue();
        if (!first || first->m_lstRoads.empty())
            return state.SkipWithError("a message gave no entry on its roads");
    }
    state.SetItemsProcessed(state.iterations() * kLocations);
}
// Real time, because the decoding is handed to pool threads, whose work the CPU time of the
// benchmark's own thread would not include.
BENCHMARK(BM_TmcMessages)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Uses the same session, messages and waiting as BM_TmcMessages, so the difference between the two
// times is roughly what processing adds to the reads.
void BM_TmcLocationReadsOnly(benchmark::State& state)
{
    TmcSession session;  // the map loaded for this case alone
    if (!session.map.loaded)
        return state.SkipWithError("the map did not load");
    MapReader::ISDKMapReader& reader = session.map.manager->Facade();
    for (auto _ : state)
    {
        std::vector<Library::CFuture<MapReader::CTmcRoads>> roads;
        // The message's fields are packed into a composite id, turned into a road id for the
        // country, and that id's roads are requested. All requests go out before the wait, as in
        // the full decode.
        for (const TmcProcessor::MessagePtr& message : session.messages)
            roads.push_back(reader.GetRoadsForTmcFast(
                reader.RoadIdFromTmc(kGermany, Traffic::CTmcMessageParser::MakeCompositeId(*message))));
        if (!AllResolve(roads))
            return state.SkipWithError("a location read did not end");
    }
    // Counts locations, 64 per iteration, so the rate compares directly with the messages per
    // second of the other case.
    state.SetItemsProcessed(state.iterations() * kLocations);
}
BENCHMARK(BM_TmcLocationReadsOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace
