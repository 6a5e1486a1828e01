/*
 * Checks how roads and graph elements apply rules that hold only at certain times: directions in
 * time and conditional speeds. OneRoad writes a map with a single road whose side data points at
 * time texts in the name file; LoadRoad loads it and fetches the road through the manager.
 * Directions in time are judged in the road's own zone, while speeds take the offset as an
 * argument. A graph element then views the road's direction from the end it starts at. Answers
 * arrive as futures, so failures show when the value is taken.
 */
#include "MapReader/Source/MapReader/Road/Road.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Graph/GraphElementImpl.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Rectangles/LevelHeader.h"
#include "MapWriter/Roads/LogisticRecord.h"
#include "MapWriter/Roads/SideData.h"
#include "Support/Environment/EngineTime.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadGraphElement.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace
{
using MapReader::ConditionSpeed;
using MapReader::DirInTime;
using MapReader::IRoadExtended;
using MorvaTest::RoadMaps::RoadMap;

// Monday 6 January 2025 at an hour of UTC, from which directions in time and conditional speeds count the road's
// own local time.
uint32_t OnMondayUtc(int hour, int minute = 0)
{
    return static_cast<uint32_t>(MorvaTest::UtcEngineTime(2025, 1, 6, hour, minute));
}

using MorvaTest::RoadMaps::kBogotaZone;
using MorvaTest::RoadMaps::kTokyoZone;
using MorvaTest::RoadMaps::kUtcZone;

// The values are indexes into the name records that OneRoad writes, so the two lists must keep the
// same order.
enum ETimeDomain : size_t
{
    MorningRush,   // 08:00-10:00
    EveningRush,   // 20:00-22:00
    EarlyHours,    // 02:00-04:00
    FuzzyDomain22  // a fuzzy domain that holds at 03:00
};

// A time word: the name record of its text (past the name file's end when beyond its records) and its code.
struct TimeWord
{
    size_t record;
    uint8_t code;
};

// One road, static direction along its geometry, with the time words given.
RoadMap OneRoad(const std::vector<TimeWord>& directions, const std::vector<TimeWord>& speeds, bool timedDirections,
                bool inTime = true)
{
    RoadMap map;
    map.timeZone = kUtcZone;
    MapWriter::NameFile names;
    names.records = {{7, "[(h8){h2}]"}, {7, "[(h20){h2}]"}, {7, "[(h2){h2}]"}, {7, "[(z1){z51}]"}};
    names.languages = {{"eng", 1, {0, 1, 2, 3}}};
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
    map.names = written.content;
    // Turns a record index into its place in the name file. An index beyond the four records gives
    // a place 1000 bytes past the content, which makes a text that cannot be read.
    const auto offsetOf = [&written](size_t record)
    {
        return record < written.recordOffsets.size() ? written.recordOffsets[record]
                                                     : static_cast<uint32_t>(written.content.size() + 1000);
    };
    std::vector<MapWriter::SideDataWord> words;
    // Speeds go before directions because their tag is the lower one, and a tag lower than the one
    // before it ends a side-data record.
    for (const TimeWord& speed : speeds)
        words.push_back(MapWriter::ConditionalSpeedWord(offsetOf(speed.record), speed.code));
    for (const TimeWord& direction : directions)
        words.push_back(MapWriter::DirectionInTimeWord(offsetOf(direction.record), direction.code));
    // Directions in time need both this feature of the map and the attribute set on the road
    // below; without either, the words are ignored.
    map.level2Features = timedDirections ? MapWriter::LevelHeaderLayout::kTimeDependentDirectionsBit : 0;
    MapWriter::Level0Road road = MorvaTest::RoadMaps::ShortRoad();
    road.attributes = {{MapReader::DirectionTraffic, 1}, {MapReader::DirectionTrafficInTime, inTime ? 1u : 0u}};
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block({road});
    map.unitedSideData = MapWriter::EncodeSideDataRecord(words);
    // Asked for last, since the place of the side data is worked out from the map as filled in so
    // far.
    map.level0[0].roads[0].complexOffset = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
    return map;
}

// The level-0 graph element of the map's one road, starting at first, with or without time-dependent directions.
CGraphElement ElementOfTheRoad(const RoadMap& map, const Library::LONGPOSITION& first, bool timed)
{
    return MorvaTest::Level0GraphElement(map, first, MapReader::DirectionTrafficInTime, timed ? 1 : 0);
}

class RoadTimeRulesTest : public MorvaTest::RoadMapFixture
{
protected:
    // The id is made from the code and record offset of the same map description that was loaded,
    // so a test must finish changing the map before it calls this. The result can be null, which
    // is why the tests assert it.
    IRoadExtended::Ptr LoadRoad(const RoadMap& map)
    {
        Load(map);
        const MapReader::CObjectId id = MapReader::CRoadIdImpl::Create(
            Library::CIso(map.code.c_str()), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), MapReader::Lod(0));
        return TakeInTime(m_manager->Facade().GetExtendedRoad(id));
    }

    static MapReader::ERoadDirection DirectionAt(const IRoadExtended& road, uint32_t time)
    {
        return TakeInTime(road.GetRoadDirection(std::chrono::seconds(time)));
    }

    // Keeps just the conditions, in the order returned. The offset is in minutes.
    static std::vector<uint32_t> Conditions(const IRoadExtended& road, uint32_t time, bool useDst, double offset)
    {
        std::vector<uint32_t> conditions;
        for (const ConditionSpeed& speed : TakeInTime(road.GetSpeedRestrictionInTime(time, useDst, offset)))
            conditions.push_back(speed.m_eCondition);
        return conditions;
    }
};

TEST_P(RoadTimeRulesTest, TheFirstDirectionThatHoldsOverridesTheStaticOne)
{
    // The road itself is one-way along its geometry, so closed and against can only come from the
    // time words.
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({{MorningRush, 3}, {EveningRush, 2}}, {}, true));
    ASSERT_TRUE(road);
    const auto& extended = dynamic_cast<const MapReader::CRoad&>(*road);

    // Time 0 stands for no time: both words come back, in stored order, whether they hold or not.
    const std::vector<DirInTime> all = TakeInTime(extended.GetDirectionInTime(0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].m_nDirection, 3);
    EXPECT_EQ(all[0].m_timeDomain, Root::CString("[(h8){h2}]"));
    EXPECT_EQ(all[1].m_nDirection, 2);
    // At 21:00 only the evening word holds, so the morning one is filtered out.
    ASSERT_EQ(TakeInTime(extended.GetDirectionInTime(OnMondayUtc(21))).size(), 1u);

    EXPECT_EQ(DirectionAt(*road, OnMondayUtc(9)), MapReader::Closed);
    EXPECT_EQ(DirectionAt(*road, OnMondayUtc(21)), MapReader::AgainstGeometry);
    // No word holds at noon, so the static direction applies, as it does without a time on the
    // next line.
    EXPECT_EQ(DirectionAt(*road, OnMondayUtc(12)), MapReader::AlongGeometry);
    EXPECT_EQ(DirectionAt(*road, 0), MapReader::AlongGeometry);
}

TEST_P(RoadTimeRulesTest, DirectionsInTimeHoldInTheRoadsZoneWhateverTheHosts)
{
    struct Case
    {
        const char* code;
        uint8_t zone;
        uint32_t closed;  // UTC times at which it is 09:00 on the road, and 12:00
        uint32_t open;
    };
    // Tokyo is 9 hours ahead of UTC, so 00:00 UTC is 09:00 there and falls within 08:00-10:00.
    // Bogota is 5 hours behind, so the same local hour comes at 14:00 UTC. Using the host's zone
    // would get at least two of the three wrong.
    const Case cases[] = {
        {"jpn", kTokyoZone, OnMondayUtc(0), OnMondayUtc(3)},
        {"col", kBogotaZone, OnMondayUtc(14), OnMondayUtc(17)},
        {"gbr", kUtcZone, OnMondayUtc(9), OnMondayUtc(12)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        RoadMap map = OneRoad({{MorningRush, 3}}, {}, true);
        map.code = c.code;
        map.timeZone = c.zone;
        const IRoadExtended::Ptr road = LoadRoad(map);
        ASSERT_TRUE(road);
        EXPECT_EQ(DirectionAt(*road, c.closed), MapReader::Closed);
        EXPECT_EQ(DirectionAt(*road, c.open), MapReader::AlongGeometry);
    }
}

TEST_P(RoadTimeRulesTest, DirectionsStayStaticWithoutTheMapsFeatureTheAttributeOrAnyWord)
{
    const std::vector<TimeWord> closedInTheMorning = {{MorningRush, 3}};
    struct Case
    {
        const char* code;
        RoadMap map;
    };
    // Each case takes away one of the three things a direction in time needs: the map's feature,
    // the road's attribute or the word itself.
    const Case cases[] = {
        {"deu", OneRoad(closedInTheMorning, {}, false)},        // no level-2 feature
        {"aut", OneRoad(closedInTheMorning, {}, true, false)},  // no attribute 15
        {"che", OneRoad({}, {}, true)},
    };
    // Copied, because the code is written into the map, and the cases are const.
    for (Case c : cases)
    {
        SCOPED_TRACE(c.code);
        c.map.code = c.code;
        const IRoadExtended::Ptr road = LoadRoad(c.map);
        ASSERT_TRUE(road);
        // Time 0 would list each word whether it holds or not, so an empty list shows that the
        // words were not used at all.
        EXPECT_TRUE(TakeInTime(dynamic_cast<const MapReader::CRoad&>(*road).GetDirectionInTime(0)).empty());
        EXPECT_EQ(DirectionAt(*road, OnMondayUtc(9)), MapReader::AlongGeometry);
    }
}

TEST_P(RoadTimeRulesTest, ConditionalSpeedsThatHoldAtLocalTimeComeOrderedByCondition)
{
    // Stored with the fuzzy domain first, while the result below has the plain time domain first:
    // the order comes from the condition, not from the record.
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({}, {{FuzzyDomain22, 10}, {EarlyHours, 26}}, true));
    ASSERT_TRUE(road);

    const std::vector<ConditionSpeed> speeds = TakeInTime(road->GetSpeedRestrictionInTime(OnMondayUtc(3), false, 0));
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0].m_eCondition, ConditionSpeed::TimeDomain);
    EXPECT_NEAR(speeds[0].m_speed.value(), 130 / 3.6, 1e-9);
    // A fuzzy domain is reported as a number counted from FirstFuzzyDomain, here 22, while a plain
    // time span is reported as TimeDomain.
    EXPECT_EQ(speeds[1].m_eCondition, ConditionSpeed::FirstFuzzyDomain + 22);
    EXPECT_NEAR(speeds[1].m_speed.value(), 50 / 3.6, 1e-9);

    // 01:30 UTC holds 02:00-04:00 only with the road's offset of an hour, on a host in any zone.
    const auto holdsEarlyHours = [](const std::vector<uint32_t>& conditions)
    { return std::find(conditions.begin(), conditions.end(), ConditionSpeed::TimeDomain) != conditions.end(); };
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMondayUtc(1, 30), false, 0)));
    // 01:30 plus 60 minutes is 02:30, inside the span. The next lines test its edges: 00:59
    // becomes 01:59, just too early; 03:00 becomes 04:00, which still holds; 03:01 becomes 04:01,
    // which does not.
    EXPECT_TRUE(holdsEarlyHours(Conditions(*road, OnMondayUtc(1, 30), false, 60)));
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMondayUtc(0, 59), false, 60)));
    EXPECT_TRUE(holdsEarlyHours(Conditions(*road, OnMondayUtc(3), false, 60)));
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMondayUtc(3, 1), false, 60)));
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMondayUtc(12), false, 0)));
}

TEST_P(RoadTimeRulesTest, UnreadableTextsFailAndAMissingMapFailsWithNoMap)
{
    // Any index from 4 up would do, as the name file has four records.
    constexpr uint32_t kPastTheNameFile = 100;
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({{kPastTheNameFile, 3}}, {{kPastTheNameFile, 10}}, true));
    ASSERT_TRUE(road);
    Library::CFuture<MapReader::ERoadDirection> direction =
        road->GetRoadDirection(std::chrono::seconds(OnMondayUtc(9)));
    // The call itself does not throw. The future has to resolve first, and the error comes out
    // when its value is taken.
    ASSERT_TRUE(ResolvesInTime(direction));
    EXPECT_THROW(direction.GetValue(), Library::CFile::read_error);
    Library::CFuture<std::vector<ConditionSpeed>> speeds = road->GetSpeedRestrictionInTime(OnMondayUtc(9), false, 0);
    ASSERT_TRUE(ResolvesInTime(speeds));
    EXPECT_TRUE(speeds.HasException());

    // The road object outlives its map, so it can still be asked afterwards.
    ASSERT_TRUE(m_manager->UnloadMaps({road->GetIso()}));
    Library::CFuture<std::vector<ConditionSpeed>> unloaded = road->GetSpeedRestrictionInTime(OnMondayUtc(9), false, 0);
    ASSERT_TRUE(ResolvesInTime(unloaded));
    EXPECT_THROW(unloaded.GetValue(), MapReader::IMapManager::no_map);
    // Unlike the speeds, the direction does not fail without the map: it falls back to the static
    // one kept in the road.
    EXPECT_EQ(DirectionAt(*road, OnMondayUtc(9)), MapReader::AlongGeometry);
}

// An element runs along its road when it starts at the road's first point; against it, the road's one-way
// directions swap and the others stay.
TEST_P(RoadTimeRulesTest, GraphElementsSeeTheirRoadsDirectionFromTheirOwnSide)
{
    RoadMap map = OneRoad({{MorningRush, 3}, {EveningRush, 2}}, {}, true);
    // Sixteen bytes of padding put the record at offset 16, the value given to the element that
    // has logistic data.
    map.logistics = MapWriter::Bytes(16, 0);
    MapWriter::AppendBytes(map.logistics, MapWriter::EncodeLogisticRecord({/*flags: delivery=*/1, {}, {}}));
    const IRoadExtended::Ptr road = LoadRoad(map);
    ASSERT_TRUE(road);
    const auto element = [&](const Library::LONGPOSITION& first, bool timed, uint32_t logisticOffset)
    {
        CGraphElement graph = ElementOfTheRoad(map, first, timed);
        graph.m_nLogisticOffset = logisticOffset;
        // The element's own direction is BothWays, which the road never has in this test. An
        // answer of BothWays therefore shows that the road's rules were not applied.
        return MapReader::GraphElementImpl(m_manager, graph, MapReader::BothWays, -1);
    };
    const MapReader::GraphElementImpl along = element(road->GetGeometry()->front(), true, CGraphElement::kNoOffset);
    const MapReader::GraphElementImpl against = element(road->GetGeometry()->back(), true, 16);

    EXPECT_EQ(TakeInTime(along.GetRoadDirection(static_cast<int32_t>(OnMondayUtc(21)))), MapReader::AgainstGeometry);
    // At 21:00 the road runs against its geometry, which is forwards for an element that starts at
    // the road's last point.
    EXPECT_EQ(TakeInTime(against.GetRoadDirection(static_cast<int32_t>(OnMondayUtc(21)))), MapReader::AlongGeometry);
    // The swap also covers the static direction: at noon the road runs along its geometry, so this
    // element sees it as against.
    EXPECT_EQ(TakeInTime(against.GetRoadDirection(static_cast<int32_t>(OnMondayUtc(12)))), MapReader::AgainstGeometry);
    EXPECT_EQ(TakeInTime(against.GetRoadDirection(static_cast<int32_t>(OnMondayUtc(9)))), MapReader::Closed);
    // A negative time means no time, so the element answers with its own direction.
    EXPECT_EQ(TakeInTime(against.GetRoadDirection(-1)), MapReader::BothWays);
    const MapReader::GraphElementImpl untimed = element(road->GetGeometry()->front(), false, CGraphElement::kNoOffset);
    EXPECT_EQ(TakeInTime(untimed.GetRoadDirection(static_cast<int32_t>(OnMondayUtc(21)))), MapReader::BothWays);

    Library::CFuture<std::shared_ptr<MapReader::ILogisticInfo>> none = along.GetLogisticInfo();
    // Without an offset there is nothing to read: the future is ready at once and holds null.
    EXPECT_TRUE(none.IsReady());
    EXPECT_FALSE(none.GetValue());
    const std::shared_ptr<MapReader::ILogisticInfo> info = TakeInTime(against.GetLogisticInfo());
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsDelivery());
}

// The road is one-way along its geometry, closed 08:00-10:00 and one-way against it 20:00-22:00.
TEST_P(RoadTimeRulesTest, AGraphElementToldHowItsDirectionChangesAtATime)
{
    const RoadMap map = OneRoad({{MorningRush, 3}, {EveningRush, 2}}, {}, true);
    const IRoadExtended::Ptr road = LoadRoad(map);
    ASSERT_TRUE(road);
    const CGraphElement along = ElementOfTheRoad(map, road->GetGeometry()->front(), true);
    const CGraphElement against = ElementOfTheRoad(map, road->GetGeometry()->back(), true);
    using Change = CGraphElement::DirectionChange;
    struct Case
    {
        const char* name;
        const CGraphElement& element;
        uint32_t time;
        Change expected;
    };
    // The first flag says that the direction differs from the usual one; the other two say whether
    // the element can then be passed in its own sense and in the opposite one. In the evening the
    // road runs against its geometry, which gives {true, false, true} for the element along it and
    // {true, true, false} for the one against it. Closed looks the same from both ends.
    const Case cases[] = {
        {"usual direction at noon", along, OnMondayUtc(12), {}},
        {"closed in the morning", along, OnMondayUtc(9), {true, false, false}},
        {"closed, seen from the other end", against, OnMondayUtc(9), {true, false, false}},
        {"reversed in the evening", along, OnMondayUtc(21), {true, false, true}},
        {"reversed, seen from the other end", against, OnMondayUtc(21), {true, true, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TakeInTime(c.element.GetDirectionAtTime(m_manager, c.time)), c.expected);
    }

    // No time, or no time-dependent directions: answered at once, without the road.
    ASSERT_TRUE(m_manager->UnloadMaps({road->GetIso()}));
    for (const Library::CFuture<Change>& ready :
         {along.GetDirectionAtTime(m_manager, 0),
          ElementOfTheRoad(map, road->GetGeometry()->front(), false).GetDirectionAtTime(m_manager, OnMondayUtc(9))})
    {
        ASSERT_TRUE(ready.IsReady());
        // The elements of the list are const, so the value is taken from a copy of the future.
        EXPECT_EQ(Library::CFuture<Change>(ready).GetValue(), Change{});
    }
    // With a time and time-dependent directions the road is needed, so the missing map now shows.
    Library::CFuture<Change> unloaded = along.GetDirectionAtTime(m_manager, OnMondayUtc(9));
    ASSERT_TRUE(ResolvesInTime(unloaded));
    EXPECT_THROW(unloaded.GetValue(), MapReader::IMapManager::no_map);
}

// Runs each test once for each way of handling files, since time texts and side data are read from
// the map on demand.
INSTANTIATE_TEST_SUITE_P(FileHandling, RoadTimeRulesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
