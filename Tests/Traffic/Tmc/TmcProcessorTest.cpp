#include "Traffic/Source/Tmc/TmcProcessor.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapWriter/Traffic/TmcEventTable.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/FutureTestHelpers.h"
#include "Support/GeoPrinters.h"
#include "Support/RoadMapFixture.h"
#include "Traffic/Support/FakeTrafficEntries.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Library::LONGPOSITION;
using MapReader::OrientationClear;
using MapReader::OrientationSet;
using Points = std::vector<LONGPOSITION>;

const Library::CIso kGermany("deu");
// D01+12345 with direction bit: TMC country 13, table 1, location 12345.
constexpr uint32_t kChain = 0x1D013039;
constexpr uint32_t kAfterChain = 0x1D01303A;  // the chain's next location: its last road only
constexpr uint32_t kRing = 0x1D01303B;
constexpr uint32_t kNowhere = 0x1D01303C;  // a location without roads
const Traffic::TileId kTile(7, kGermany);

// Four roads around a square, joined end to start: A-B, B-C, C-D, D-A; the first three make a chain.
const Points kCorners = {{100000, 4100000}, {100100, 4100000}, {100100, 4100100}, {100000, 4100100}};

MorvaTest::RoadMaps::RoadMap SquareMap()
{
    MorvaTest::RoadMaps::RoadMap map;
    std::vector<MapWriter::Level0Road> roads;
    for (uint32_t i = 0; i < 4; ++i)
    {
        MapWriter::Level0Road road;
        road.first = {kCorners[i].lX, kCorners[i].lY};
        road.points = {{kCorners[(i + 1) % 4].lX, kCorners[(i + 1) % 4].lY}};
        road.fromPointOffset = 100 + i;
        road.toPointOffset = 100 + (i + 1) % 4;
        road.attributes[MapReader::SpeedCategory] = 4;  // 60 km/h
        roads.push_back(road);
    }
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block(std::move(roads));
    const auto word = [&map](size_t road)
    { return MapWriter::TrafficRoadWord(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, road), false); };
    const auto detail = [](std::vector<uint32_t> words)
    { return MapWriter::TrafficDetail{{100000, 4100100, 100100, 4100000}, std::move(words), {}, {}, {}}; };
    MapWriter::TrafficFile traffic;
    traffic.locations = {
        {kChain, static_cast<int32_t>(MapWriter::TrafficRecordOffset(1)), 0, detail({word(1), word(0), word(2)}), {},
         {}},
        {kAfterChain, 0, 0, detail({word(2)}), {}, {}},
        {kRing, 0, 0, detail({word(0), word(1), word(2), word(3)}), {}, {}},
        {kNowhere, 0, 0, detail({}), {}, {}}};
    map.traffic = MapWriter::EncodeTrafficFile(traffic);
    return map;
}

class TmcProcessorTest : public MorvaTest::RoadMapFixture
{
protected:
    void SetUp() override
    {
        RoadMapFixture::SetUp();
        ASSERT_TRUE(m_pool.TryCreate());
        MapWriter::TmcEventTable table;
        table.events = {{101, "A1", false, 1, 1, "stationary traffic"}, {401, "C1", true, 2, 1, "closed"}};
        table.countries[13][1] = "deu";
        WriteFile("res/data/tmce.xml", MapWriter::EncodeTmcEventTable(table));
        m_pEvents = std::make_unique<Traffic::CTmcMessageParser>();
        Load(SquareMap());
    }
    void TearDown() override
    {
        m_pool.TryInvalidateAndDestroy();
        RoadMapFixture::TearDown();
    }

    Traffic::TrafficServices Services()
    {
        return {*MapReader::ISDKMapReader::SharedInstance(), *m_manager, *m_pEvents, m_entries, m_pool, m_pool};
    }

    static TmcProcessor::MessagePtr Message(uint32_t location, uint16_t event = 101)
    {
        auto message = std::make_shared<Traffic::CTmcMessage>(kTile, kGermany);
        message->m_nDirection = static_cast<uint8_t>((location >> 28) & 1);
        message->m_nCountryCode = static_cast<uint8_t>((location >> 24) & 0xF);
        message->m_nTableNumber = static_cast<uint8_t>((location >> 16) & 0xFF);
        message->m_nLocationCode = static_cast<uint16_t>(location & 0xFFFF);
        message->m_nEventCode = event;
        message->m_nExtent = 1;
        return message;
    }

    TmcProcessor::EntryPtr Decode(const TmcProcessor::MessagePtr& message)
    {
        Library::CFuture<TmcProcessor::EntryPtr> future = TmcProcessor::Decode(Services(), message);
        EXPECT_TRUE(ResolvesInTime(future));
        return future.GetValue();
    }

    MapReader::CTmcRoads Roads(uint32_t location)
    {
        MapReader::ISDKMapReader& reader = *MapReader::ISDKMapReader::SharedInstance();
        Library::CFuture<MapReader::CTmcRoads> future =
            reader.GetRoadsForTmcFast(reader.RoadIdFromTmc(kGermany, location));
        EXPECT_TRUE(ResolvesInTime(future));
        return future.GetValue();
    }

    Library::LFThreadPool m_pool{"Traffic threadpool", 2};
    MorvaTest::FakeTrafficEntries m_entries;
    std::unique_ptr<Traffic::CTmcMessageParser> m_pEvents;
};

double Metres(const LONGPOSITION& a, const LONGPOSITION& b)
{
    return Library::Geometry::HaversineDistance(a, b);
}

TEST_P(TmcProcessorTest, AMessageBecomesTheChainOfItsLocationRunFromItsEnd)
{
    const TmcProcessor::EntryPtr entry = Decode(Message(kChain));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsValid());
    EXPECT_EQ(entry->m_nId, kChain);
    EXPECT_EQ(entry->m_nExtent, 1);
    ASSERT_EQ(entry->m_lstRoads.size(), 3u);
    EXPECT_EQ(entry->m_lstOrientations.size(), 3u);
    // Each junction point once, from D back to A.
    EXPECT_EQ(entry->m_vecPolyline, (Points{kCorners[3], kCorners[2], kCorners[1], kCorners[0]}));
    EXPECT_EQ(entry->m_rcBoundary, Library::LONGRECT(100000, 4100100, 100100, 4100000));
    // Stationary traffic (info type 5): ten km/h through the stretch.
    EXPECT_GT(entry->m_dDelay, 0);
    EXPECT_EQ(entry->m_vecInfoTypes, std::vector<int>{5});
    EXPECT_EQ(entry->GetStyle().m_eJamFactor, Traffic::JamHard);
}

TEST_P(TmcProcessorTest, OffsetsCutWholeRoadsAndThenInsideASegment)
{
    // The entry starts with C-D, the chain's last road.
    double total = 0;
    double frontLength = 0;
    for (const auto& [road, orientation] : Roads(kChain).m_vecRoads)
    {
        total += TmcProcessor::GetRoadLength(road);
        if (road->GetFromPointOffset() == 102)
            frontLength = TmcProcessor::GetRoadLength(road);
    }
    ASSERT_GT(frontLength, 50);

    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nStartOffset = static_cast<int32_t>(frontLength) + 20;
    message->m_nEndOffset = 10;
    const TmcProcessor::EntryPtr entry = Decode(message);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->m_lstRoads.size(), 2u);
    ASSERT_EQ(entry->m_vecPolyline.size(), 3u);
    EXPECT_NEAR(Metres(kCorners[2], entry->m_vecPolyline.front()), message->m_nStartOffset - frontLength, 1.0);
    EXPECT_EQ(entry->m_vecPolyline[1], kCorners[1]);
    EXPECT_NEAR(Metres(kCorners[0], entry->m_vecPolyline.back()), 10, 1.0);
    EXPECT_NEAR(entry->GetLength(), total - message->m_nStartOffset - 10, 2.0);
    // The rectangle is the remaining roads'.
    EXPECT_EQ(entry->m_rcBoundary, Library::LONGRECT(100000, 4100100, 100100, 4100000));
}

TEST_P(TmcProcessorTest, OffsetsLongerThanTheEntryLeaveAtLeastAMetre)
{
    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nStartOffset = 100000;
    message->m_nEndOffset = 100000;
    const TmcProcessor::EntryPtr entry = Decode(message);
    ASSERT_TRUE(entry);
    ASSERT_GE(entry->m_vecPolyline.size(), 2u);
    EXPECT_GE(entry->GetLength(true), 1.0);
}

TEST_P(TmcProcessorTest, ANewerMessageRefreshesOrSupersedesTheEntryOfItsLocation)
{
    const TmcProcessor::EntryPtr first = Decode(Message(kChain));
    ASSERT_TRUE(first);
    m_entries.Put(kTile, first);

    TmcProcessor::MessagePtr closed = Message(kChain, 401);
    const TmcProcessor::EntryPtr refreshed = Decode(closed);
    ASSERT_TRUE(refreshed);
    EXPECT_FALSE(first->IsValid());
    EXPECT_TRUE(refreshed->IsValid());
    EXPECT_TRUE(refreshed->IsAutoAvoid());
    EXPECT_EQ(refreshed->m_vecPolyline, first->m_vecPolyline);
    EXPECT_EQ(refreshed->m_nEventCode, 101);  // the location's entry keeps its event; its values are new

    m_entries.Put(kTile, refreshed);
    closed->m_nEndOffset = 30;
    EXPECT_FALSE(Decode(closed));
    EXPECT_FALSE(refreshed->IsValid());
}

TEST_P(TmcProcessorTest, MessagesTheTableDoesNotKnowGiveNoEntry)
{
    EXPECT_FALSE(Decode(Message(kChain, 999)));
    TmcProcessor::MessagePtr otherTable = Message(kChain);
    otherTable->m_nTableNumber = 2;
    EXPECT_FALSE(Decode(otherTable));
}

TEST_P(TmcProcessorTest, ALocationWithoutRoadsStillGivesItsEntry)
{
    const TmcProcessor::EntryPtr entry = Decode(Message(kNowhere));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->m_lstRoads.empty());
    EXPECT_EQ(entry->m_dDelay, -1.0);
}

TEST_P(TmcProcessorTest, APathExpandsIntoOneMessagePerFurtherLocation)
{
    TmcProcessor::MessagePtr message = Message(kChain);
    message->m_nExtent = 3;
    message->m_nStartOffset = 40;
    message->m_dDelay = 60;
    Library::CFuture<std::vector<TmcProcessor::MessagePtr>> future = TmcProcessor::HandleTmcPath(Services(), message);
    ASSERT_TRUE(ResolvesInTime(future));
    const std::vector<TmcProcessor::MessagePtr> further = future.GetValue();
    ASSERT_EQ(further.size(), 1u);
    EXPECT_EQ(Traffic::CTmcMessageParser::MakeCompositeId(*further[0]), kAfterChain);
    EXPECT_EQ(further[0]->m_nExtent, 1);
    EXPECT_EQ(further[0]->m_nStartOffset, 0);
    EXPECT_EQ(further[0]->m_dDelay, 60);

    Library::CFuture<std::vector<TmcProcessor::MessagePtr>> alone =
        TmcProcessor::HandleTmcPath(Services(), Message(kAfterChain));
    ASSERT_TRUE(ResolvesInTime(alone));
    EXPECT_TRUE(alone.GetValue().empty());
}

TEST_P(TmcProcessorTest, ConnectRoadsRefusesRingsAndTooManyRoads)
{
    MapReader::CTmcRoads ring = Roads(kRing);
    ASSERT_EQ(ring.m_vecRoads.size(), 4u);
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    EXPECT_TRUE(TmcProcessor::ConnectRoads(entry, ring.m_vecRoads));
    EXPECT_TRUE(entry->m_lstRoads.empty());
    EXPECT_TRUE(entry->m_vecPolyline.empty());

    MapReader::CTmcRoads::Roads many(65535, {Roads(kAfterChain).m_vecRoads.at(0).first, OrientationClear});
    EXPECT_FALSE(TmcProcessor::ConnectRoads(entry, many));
    EXPECT_TRUE(entry->m_lstRoads.empty());
}

TEST_P(TmcProcessorTest, ConnectRoadsTurnsARoadThatOnlyFitsTheOtherWay)
{
    MapReader::CTmcRoads chain = Roads(kChain);
    for (auto& [road, orientation] : chain.m_vecRoads)
        if (road->GetFromPointOffset() == 102)
            orientation = OrientationSet;  // C-D stated backwards, after B-C took junction C
    auto entry = std::make_shared<Traffic::CTrafficEntry>();
    ASSERT_TRUE(TmcProcessor::ConnectRoads(entry, chain.m_vecRoads));
    EXPECT_EQ(entry->m_vecPolyline, (Points{kCorners[3], kCorners[2], kCorners[1], kCorners[0]}));
    EXPECT_EQ(std::vector<MapReader::ERoadOrientation>(entry->m_lstOrientations.begin(), entry->m_lstOrientations.end()),
              (std::vector<MapReader::ERoadOrientation>{OrientationClear, OrientationClear, OrientationClear}));
}

TEST(TmcOffsetsTest, PointAlongLineStaysOnTheSegment)
{
    const LONGPOSITION a(100000, 4100000);
    const LONGPOSITION b(100100, 4100000);
    const double length = Metres(a, b);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, 0), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, -3), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, a, 10), a);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, length + 1), b);
    EXPECT_EQ(TmcProcessor::GetPointAlongLine(a, b, length / 2), LONGPOSITION(100050, 4100000));
}

INSTANTIATE_TEST_SUITE_P(FileHandling, TmcProcessorTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
