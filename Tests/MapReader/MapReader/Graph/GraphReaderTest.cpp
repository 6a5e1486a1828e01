/*
 * Drives CGraphReader over graph files that the tests assemble record by record, and watches what
 * it reads, keeps and forgets. The fixture prepares the bytes of one graph file and a key for its
 * junction but binds no map, so each test decides when a map appears. Two things tell a cached
 * answer from a fresh one: pointer equality of the returned buffers, and m_elements->m_nCalls,
 * which grows when road elements are fetched. Binding a map emits no signal; tests emit the map
 * signals by hand when the caches have to be emptied.
 */
#include "MapReader/Source/MapReader/Graph/GraphReader.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GatedFile.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/GraphMapFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
using MapReader::AdjacentBufferPtr;
using MapReader::CGraphReader;

// Holds one reader wired to signals the test can emit. A test has to call BindGraphMap before a
// request can find a junction; without it the reader answers as for a map that is not loaded.
class GraphReaderTest : public MorvaTest::GraphMapFixture
{
protected:
    void SetUp() override
    {
        GraphMapFixture::SetUp();
        MapWriter::GraphHeader header = FiveLevels();
        header.flags = 0x1;
        MapWriter::GraphFile g0 = GraphFileWithHeader(header);
        MapWriter::ProhibitedManeuverBlock block;
        block.records = {{4, 5}};
        // The manoeuvre block goes in before the junction, because the junction record stores the
        // block's offset and Append only reveals that offset once the block is written.
        const uint32_t prohibited = g0.Append(MapWriter::EncodeProhibitedManeuvers(block));
        MapWriter::JunctionRecord junction;
        junction.prohibitedOffset = prohibited;
        m_junctionProhibitedOffset = static_cast<int>(prohibited);
        junction.roads = {{100, false}, {200, true}};
        m_key.m_iso = Library::CIso("deu");
        // Append returns where the record starts in the file, and that offset is the junction's
        // address in every later request. Anything appended earlier would move it, so it is taken
        // from here and not written as a constant.
        m_key.m_nOffset = static_cast<int32_t>(g0.Append(MapWriter::EncodeJunctionRecord(junction)));
        m_g0 = g0.Content();
        m_reader.Initialize(m_services, m_signals, m_elements);
    }

    // Asks for a junction that must be answered before the call returns. The readiness check
    // matters because these tests run without a pool, so a future still pending here would have
    // nobody to complete it.
    AdjacentBufferPtr Get(const MapReader::CAdjacentBufferStart& key,
                          CGraphReader::ECache cache = CGraphReader::ECache::Use)
    {
        Library::CFuture<AdjacentBufferPtr> future = m_reader.GetAdjacentElements(key, cache);
        EXPECT_TRUE(future.IsReady());
        return future.GetValue();
    }

    MapWriter::Bytes m_g0;
    // Lets a test ask for the manoeuvres directly, without reading the junction first to learn
    // their offset.
    int m_junctionProhibitedOffset = 0;
    MapReader::CAdjacentBufferStart m_key;
    MapReader::MapSignals m_signals;
    // Declared after m_signals, so it is destroyed first, while the signals it was initialized
    // with still exist.
    CGraphReader m_reader;
};

TEST_F(GraphReaderTest, SecondRequestIsAnsweredFromTheCacheAndDistinctKeysAreDistinctEntries)
{
    BindGraphMap("deu", {{0, m_g0}});
    const AdjacentBufferPtr first = Get(m_key);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetRoadsCount(), 2);
    const int calls = m_elements->m_nCalls;
    // Equal pointers mean the very same buffer came back, and the unchanged call count that no
    // road element was fetched for it.
    EXPECT_EQ(Get(m_key), first);
    EXPECT_EQ(m_elements->m_nCalls, calls);

    // The direction setting is part of the cache key: the same junction asked for with it makes a
    // second entry beside the first, hence the count of 2.
    MapReader::CAdjacentBufferStart ignoring = m_key;
    ignoring.m_bIgnoreDirection = true;
    EXPECT_NE(Get(ignoring), first);
    EXPECT_EQ(m_reader.GetCachedCount(), 2u);
}

TEST_F(GraphReaderTest, JunctionEnteredByAnotherRoadIsNotReadAgain)
{
    BindGraphMap("deu", {{0, m_g0}});
    const AdjacentBufferPtr first = Get(m_key);
    ASSERT_TRUE(first);
    const int calls = m_elements->m_nCalls;
    MapReader::CAdjacentBufferStart entered = m_key;
    entered.m_roadId = MapReader::CRoadIdImpl::Create(m_key.m_iso, 100, MapReader::Lod(0));
    const AdjacentBufferPtr second = Get(entered);
    ASSERT_TRUE(second);
    // The entering road gives the request its own buffer and its own entry, yet the call count
    // below stays put: the second buffer is made from the junction already read, not from the
    // file.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetRoadsCount(), first->GetRoadsCount());
    EXPECT_EQ(second->GetProhibitedOffset(), first->GetProhibitedOffset());
    EXPECT_EQ(m_elements->m_nCalls, calls);
    EXPECT_EQ(Get(entered), second);
    EXPECT_EQ(m_reader.GetCachedCount(), 2u);

    // After a change of maps the junction is read again.
    m_signals.MapsLoaded.emit({{Library::CIso("deu"), false}});
    entered.m_nDirectionFilter = 2;
    EXPECT_TRUE(Get(entered));
    EXPECT_GT(m_elements->m_nCalls, calls);
}

TEST_F(GraphReaderTest, MapSignalsEmptyTheCache)
{
    BindGraphMap("deu", {{0, m_g0}});
    const MapReader::MapList maps{{Library::CIso("deu"), false}};
    // Each round begins with a filled cache, since the last Get of the round before stored its
    // answer. Holding on to the old buffer in before keeps its address from being reused, so the
    // inequality really shows a new buffer.
    for (auto* signal : {&m_signals.MapsLoaded, &m_signals.MapsWillRelease, &m_signals.MapsDidRelease})
    {
        const AdjacentBufferPtr before = Get(m_key);
        signal->emit(maps);
        EXPECT_EQ(m_reader.GetCachedCount(), 0u);
        EXPECT_NE(Get(m_key), before);
    }
    m_reader.Deinitialize();
    m_signals.MapsLoaded.emit(maps);
    // The one entry is the junction stored by the last Get of the loop. It survives because a
    // deinitialized reader no longer reacts to the signal.
    EXPECT_EQ(m_reader.GetCachedCount(), 1u);
}

TEST_F(GraphReaderTest, BypassingTheCacheReadsAndLeavesItAsItWas)
{
    BindGraphMap("deu", {{0, m_g0}});
    EXPECT_TRUE(Get(m_key, CGraphReader::ECache::Bypass));
    MapReader::CAdjacentBufferStart lying = m_key;
    lying.m_nGraphLevel = 3;  // no graph file: nothing to read
    // A level without a file gives a null junction and not an exception. Neither this empty answer
    // nor the good one above leaves an entry behind.
    EXPECT_FALSE(Get(lying, CGraphReader::ECache::Bypass));
    EXPECT_EQ(m_reader.GetCachedCount(), 0u);
}

TEST_F(GraphReaderTest, MapNotLoadedGivesNoJunctionAndNoManoeuvres)
{
    // SetUp binds no map, so every query must still complete, with null or false as its answer.
    EXPECT_FALSE(Get(m_key));
    EXPECT_FALSE(m_reader.GetAdjacentElementsForMap(m_key).GetValue());
    EXPECT_FALSE(m_reader.GetGraphFileLevel0(m_key.m_iso));
    const MapReader::CObjectId road = MapReader::CRoadIdImpl::Create(m_key.m_iso, 5, MapReader::Lod(0));
    EXPECT_FALSE(m_reader.GetProhibitedManeuver(10, m_key.m_iso, road, false).GetValue());
    EXPECT_FALSE(m_reader.IsLogistic(m_key.m_iso).GetValue());
    EXPECT_FALSE(m_reader.HaveMapTaxiInfo(m_key.m_iso).GetValue());
}

TEST_F(GraphReaderTest, TaxiInfoIsTheMapsTaxiFeature)
{
    BindGraphMap("deu", {{0, m_g0}}, "x", "taxi");
    BindGraphMap("aut", {{0, m_g0}}, "x", "");
    // The feature alone is not enough: che names taxi just as deu does, but without a graph the
    // answer is false.
    BindGraphMap("che", {}, "x", "taxi");  // no graph
    EXPECT_TRUE(m_reader.HaveMapTaxiInfo(Library::CIso("deu")).GetValue());
    EXPECT_FALSE(m_reader.HaveMapTaxiInfo(Library::CIso("aut")).GetValue());
    EXPECT_FALSE(m_reader.HaveMapTaxiInfo(Library::CIso("che")).GetValue());
}

TEST_F(GraphReaderTest, ManoeuvresAndLogisticFlagOfALoadedMap)
{
    BindGraphMap("deu", {{0, m_g0}});
    const AdjacentBufferPtr junction = Get(m_key);
    ASSERT_TRUE(junction && junction->IsProhibited());
    const MapReader::CObjectId road = MapReader::CRoadIdImpl::Create(m_key.m_iso, 5, MapReader::Lod(0));
    const MapReader::ProhibitedManeuver::Ptr maneuvers =
        m_reader.GetProhibitedManeuver(junction->GetProhibitedOffset(), m_key.m_iso, road, false).GetValue();
    ASSERT_TRUE(maneuvers);
    // The block written in SetUp holds the single record {4, 5}. Asked for by road 5, it yields
    // both of its roads.
    EXPECT_EQ(maneuvers->roadIds.size(), 2u);
    EXPECT_TRUE(m_reader.IsLogistic(m_key.m_iso).GetValue());
    EXPECT_TRUE(m_reader.GetGraphFileLevel0(m_key.m_iso));
}

TEST_F(GraphReaderTest, SharedManoeuvresAreKeptUntilMapsChangeAndNothingMissingIsKept)
{
    const MapReader::CObjectId road = MapReader::CRoadIdImpl::Create(m_key.m_iso, 5, MapReader::Lod(0));
    const auto shared = [&](const MapReader::CObjectId& by, bool inverse)
    { return m_reader.GetSharedProhibitedManeuver(m_junctionProhibitedOffset, m_key.m_iso, by, inverse).GetValue(); };
    // The null answer must not be remembered, or the same request would still fail after the map
    // is bound below.
    EXPECT_FALSE(shared(road, false));  // no map yet

    BindGraphMap("deu", {{0, m_g0}});
    const auto first = shared(road, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->roadIds.size(), 2u);
    EXPECT_EQ(shared(road, false), first);
    // The inverse flag is part of what is remembered, so the record {4, 5} found for road 5 is not
    // returned here. Inverse by road 5 and plain by road 4 match nothing, and give an object with
    // an empty list, not null.
    const auto inverse = shared(road, true);
    ASSERT_TRUE(inverse);
    EXPECT_NE(inverse, first);
    EXPECT_TRUE(inverse->roadIds.empty());
    EXPECT_TRUE(shared(MapReader::CRoadIdImpl::Create(m_key.m_iso, 4, MapReader::Lod(0)), false)->roadIds.empty());

    m_signals.MapsDidRelease.emit({{Library::CIso("deu"), false}});
    const auto again = shared(road, false);
    ASSERT_TRUE(again);
    // first is still held, so a different pointer proves a new read; the equal lists show that the
    // content did not change.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->roadIds, first->roadIds);
}

// deu and aut join where both list a border junction at (100, 1); a map without it joins neither.
TEST_F(GraphReaderTest, MapsFoundJoinedAreKnownSoUntilMapsChange)
{
    const MorvaTest::ScopedCommonPool pool;  // the maps' reader pool answers the search
    m_mapHeader.width = 1000;
    m_mapHeader.height = 1000;
    // Builds a level 0 file that lists one border junction at (100, 1) with the given offset. The
    // two maps below use 16 and 24, so what joins them is the common position and not the offset.
    const auto border = [](int32_t junction) {
        return GraphFileWithConnections(0, {{{100, 1, 0, junction}}, {}}).Content();
    };
    const MapWriter::Bytes none = GraphFileWithHeader().Content();
    const auto joined = [&]
    { return TakeInTime(m_reader.ExistOfflineMapConnection(Library::CIso("deu"), Library::CIso("aut"))); };
    BindGraphMap("deu", {{0, border(16)}});
    BindGraphMap("aut", {{0, none}});
    EXPECT_FALSE(joined());

    BindGraphMap("aut", {{0, border(24)}});  // as a map read again without a signal: a "no" is asked again
    EXPECT_TRUE(joined());
    // Only the yes is kept: aut has stopped listing the junction, but the answer stays true until
    // a signal clears it, after which the search runs again and finds no join.
    BindGraphMap("aut", {{0, none}});
    EXPECT_TRUE(joined());

    m_signals.MapsDidRelease.emit({{Library::CIso("aut"), false}});
    EXPECT_FALSE(joined());
}

TEST_F(GraphReaderTest, JunctionReadLaterReplacesAnEmptyEntry)
{
    BindGraphMap("deu", {{0, m_g0}});
    // Removed after binding, so the map is bound but its side file cannot be found when the
    // junction is read.
    std::filesystem::remove(m_roots.Writable(MapPath("deu.cof")));
    EXPECT_FALSE(Get(m_key));
    // The failed read does leave an entry, but an empty one, which counts here and yet does not
    // stop the next request from reading again.
    EXPECT_EQ(m_reader.GetCachedCount(), 1u);

    WriteMapFile("deu.cof", "side data");  // looked for again on the next request
    const AdjacentBufferPtr read = Get(m_key);
    ASSERT_TRUE(read);
    const int calls = m_elements->m_nCalls;
    EXPECT_EQ(Get(m_key), read);
    EXPECT_EQ(m_elements->m_nCalls, calls);
}

// deu's junction J at (100, 1) continues in aut, whose own junction at J holds two more roads and a walkway;
// aut is an OpenStreetMap-based map, and the neighbour's walkways stay out whatever the key says:
//
//   deu 100 --- J --- 500 aut
//   deu 101 ---/|\--- 501 aut
//               502 aut, a walkway
TEST_F(GraphReaderTest, BorderJunctionGetsTheRoadsOfTheNeighbourThatIsLoaded)
{
    m_mapHeader.width = 1000;
    m_mapHeader.height = 1000;
    MapWriter::JunctionRecord own;
    own.continuesInOtherMap = true;
    own.prohibitedOffset = 7;
    // The junction takes its position from its first road, and the test elements place road 100 at
    // (100, 1), the point that aut lists below.
    own.roads = {{100, false}, {101, false}};
    MapWriter::GraphFile deu = GraphFileWithHeader();
    m_key.m_nOffset = static_cast<int32_t>(deu.Append(MapWriter::EncodeJunctionRecord(own)));
    BindGraphMap("deu", {{0, deu.Content()}});
    // Bypassing keeps this answer, made without aut, out of the cache. Although the record says it
    // continues elsewhere, no loaded neighbour means two roads and no connection.
    const AdjacentBufferPtr alone = Get(m_key, CGraphReader::ECache::Bypass);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->GetRoadsCount(), 2);
    EXPECT_FALSE(alone->IsConnectedToOtherMap());
    EXPECT_TRUE(alone->IsProhibited());

    MapWriter::JunctionRecord neighbour;
    neighbour.continuesInOtherMap = true;
    neighbour.roads = {{500, false}, {501, false}, {502, false}};
    // aut's junction follows its header and its block of one record.
    const auto autJunction = static_cast<uint32_t>(MapWriter::EncodeGraphHeader(FiveLevels()).size() + 4 + 12);
    MapWriter::GraphFile aut = GraphFileWithConnections(0, {{{100, 1, 0, static_cast<int32_t>(autJunction)}}, {}});
    ASSERT_EQ(aut.Append(MapWriter::EncodeJunctionRecord(neighbour)), autJunction);
    BindGraphMap("aut", {{0, aut.Content()}}, "os");
    m_elements->m_walkways = {502};
    m_key.m_bExcludeWalkways = false;
    const AdjacentBufferPtr joined = Get(m_key);
    ASSERT_TRUE(joined);
    std::vector<uint32_t> roads;
    for (unsigned char i = 0; i < joined->GetRoadsCount(); ++i)
        roads.push_back(joined->GetRawElements()[i].m_nRoadOffset);
    // The junction's own roads come first and the neighbour's follow in record order, without
    // walkway 502. deu lists no connections of its own; its record's continuation flag and aut's
    // list are enough.
    EXPECT_EQ(roads, (std::vector<uint32_t>{100, 101, 500, 501}));
    EXPECT_TRUE(joined->IsConnectedToOtherMap());
    // On its own the junction was prohibited through offset 7; once joined it no longer reports
    // so.
    EXPECT_FALSE(joined->IsProhibited());
    EXPECT_EQ(Get(m_key), joined);

    // An element's connection id is its own map's border junction at its start, as its own map's block lists it:
    // aut lists J, deu lists nothing.
    CGraphElement startingAtJ;
    startingAtJ.SetFromPosition(joined->GetPosition());
    startingAtJ.SetMapIso(Library::CIso("aut"));
    EXPECT_EQ(m_reader.GetIDOfConnectionWithMap(startingAtJ, Library::CIso("deu")).GetValue(),
              static_cast<int32_t>(autJunction));
    startingAtJ.SetMapIso(Library::CIso("deu"));
    EXPECT_EQ(m_reader.GetIDOfConnectionWithMap(startingAtJ, Library::CIso("aut")).GetValue(), -1);
}

TEST_F(GraphReaderTest, ReadRacingAClearIsNotCached)
{
    std::shared_ptr<MorvaTest::GatedFile> gated;
    // Puts a gate on the graph file so that the test decides when each read completes; other files
    // open plainly. It is installed before the map is bound, so no open of the .g0 file can slip
    // past it.
    m_services.m_open = [&gated](const Root::CFilePath& path, bool) -> std::shared_ptr<Library::CFile>
    {
        if (std::filesystem::path(path.GetBuffer()).extension() != ".g0")
            return MorvaTest::TestMapServices::OpenPlain(path);
        gated = std::make_shared<MorvaTest::GatedFile>();
        if (!gated->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
            return nullptr;
        return gated;
    };
    BindGraphMap("deu", {{0, m_g0}});
    Library::CFuture<AdjacentBufferPtr> pending = m_reader.GetAdjacentElements(m_key);
    // The pre-header and the header come in; the junction record is still on its way when the maps change.
    gated->OpenGate(false);
    gated->OpenGate(false);
    ASSERT_FALSE(pending.IsReady());
    // The change falls between the start of the read and its end. The caller still gets the
    // junction, but storing it would bring back data from before the clear, so the cache must stay
    // empty.
    m_signals.MapsWillRelease.emit({{Library::CIso("deu"), false}});
    gated->OpenGate(false);
    ASSERT_TRUE(pending.IsReady());
    EXPECT_TRUE(pending.GetValue());
    EXPECT_EQ(m_reader.GetCachedCount(), 0u);
}
}  // namespace
