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
#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Library/FutureTestHelpers.h"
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

// Engine time (seconds since 2001-01-01 UTC) of 6 January 2025 at a UTC hour and minute.
uint32_t OnMonday(int hour, int minute = 0)
{
    using namespace std::chrono;
    const sys_seconds when = sys_days(year(2025) / January / 6) + hours(hour) + minutes(minute);
    return static_cast<uint32_t>(when.time_since_epoch().count() - 978307200);
}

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
    MapWriter::NameFile names;
    names.records = {{7, "[(h8){h2}]"}, {7, "[(h20){h2}]"}, {7, "[(h2){h2}]"}, {7, "[(z1){z51}]"}};
    names.languages = {{"eng", 1, {0, 1, 2, 3}}};
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
    map.names = written.content;
    const auto offsetOf = [&written](size_t record)
    {
        return record < written.recordOffsets.size() ? written.recordOffsets[record]
                                                     : static_cast<uint32_t>(written.content.size() + 1000);
    };
    std::vector<MapWriter::SideDataWord> words;
    for (const TimeWord& speed : speeds)
        words.push_back(MapWriter::ConditionalSpeedWord(offsetOf(speed.record), speed.code));
    for (const TimeWord& direction : directions)
        words.push_back(MapWriter::DirectionInTimeWord(offsetOf(direction.record), direction.code));
    map.level2Features = timedDirections ? MapWriter::LevelHeaderLayout::kTimeDependentDirectionsBit : 0;
    MapWriter::Level0Road road = MorvaTest::RoadMaps::ShortRoad();
    road.attributes = {{MapReader::DirectionTraffic, 1}, {MapReader::DirectionTrafficInTime, inTime ? 1u : 0u}};
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block({road});
    map.unitedSideData = MapWriter::EncodeSideDataRecord(words);
    map.level0[0].roads[0].complexOffset = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
    return map;
}

class RoadTimeRulesTest : public MorvaTest::RoadMapFixture
{
protected:
    IRoadExtended::Ptr LoadRoad(const RoadMap& map)
    {
        Load(map);
        const MapReader::CObjectId id = MapReader::CRoadIdImpl::Create(
            Library::CIso(map.code.c_str()), MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), MapReader::Lod(0));
        return Take(MapReader::CSDKMapReader::SharedPrivateInstance()->GetExtendedRoad(id));
    }

    template <class T> static T Take(Library::CFuture<T> future)
    {
        EXPECT_TRUE(ResolvesInTime(future));
        return future.GetValue();
    }

    static MapReader::ERoadDirection DirectionAt(const IRoadExtended& road, uint32_t time)
    {
        return Take(road.GetRoadDirection(std::chrono::seconds(time)));
    }

    static std::vector<uint32_t> Conditions(const IRoadExtended& road, uint32_t time, bool useDst, double offset)
    {
        std::vector<uint32_t> conditions;
        for (const ConditionSpeed& speed : Take(road.GetSpeedRestrictionInTime(time, useDst, offset)))
            conditions.push_back(speed.m_eCondition);
        return conditions;
    }

    MorvaTest::ScopedTimeZone m_zone{"UTC"};
};

TEST_P(RoadTimeRulesTest, TheFirstDirectionThatHoldsOverridesTheStaticOne)
{
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({{MorningRush, 3}, {EveningRush, 2}}, {}, true));
    ASSERT_TRUE(road);
    const auto& extended = dynamic_cast<const MapReader::CRoad&>(*road);

    const std::vector<DirInTime> all = Take(extended.GetDirectionInTime(0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].m_nDirection, 3);
    EXPECT_EQ(all[0].m_timeDomain, Root::CString("[(h8){h2}]"));
    EXPECT_EQ(all[1].m_nDirection, 2);
    ASSERT_EQ(Take(extended.GetDirectionInTime(OnMonday(21))).size(), 1u);

    EXPECT_EQ(DirectionAt(*road, OnMonday(9)), MapReader::Closed);
    EXPECT_EQ(DirectionAt(*road, OnMonday(21)), MapReader::AgainstGeometry);
    EXPECT_EQ(DirectionAt(*road, OnMonday(12)), MapReader::AlongGeometry);
    EXPECT_EQ(DirectionAt(*road, 0), MapReader::AlongGeometry);
}

TEST_P(RoadTimeRulesTest, DirectionsStayStaticWithoutTheMapsFeatureTheAttributeOrAnyWord)
{
    const std::vector<TimeWord> closedInTheMorning = {{MorningRush, 3}};
    struct Case
    {
        const char* code;
        RoadMap map;
    };
    const Case cases[] = {
        {"deu", OneRoad(closedInTheMorning, {}, false)},        // no level-2 feature
        {"aut", OneRoad(closedInTheMorning, {}, true, false)},  // no attribute 15
        {"che", OneRoad({}, {}, true)},
    };
    for (Case c : cases)
    {
        SCOPED_TRACE(c.code);
        c.map.code = c.code;
        const IRoadExtended::Ptr road = LoadRoad(c.map);
        ASSERT_TRUE(road);
        EXPECT_TRUE(Take(dynamic_cast<const MapReader::CRoad&>(*road).GetDirectionInTime(0)).empty());
        EXPECT_EQ(DirectionAt(*road, OnMonday(9)), MapReader::AlongGeometry);
    }
}

TEST_P(RoadTimeRulesTest, ConditionalSpeedsThatHoldAtLocalTimeComeOrderedByCondition)
{
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({}, {{FuzzyDomain22, 10}, {EarlyHours, 26}}, true));
    ASSERT_TRUE(road);

    const std::vector<ConditionSpeed> speeds = Take(road->GetSpeedRestrictionInTime(OnMonday(3), false, 0));
    ASSERT_EQ(speeds.size(), 2u);
    EXPECT_EQ(speeds[0].m_eCondition, ConditionSpeed::TimeDomain);
    EXPECT_NEAR(speeds[0].m_speed.value(), 130 / 3.6, 1e-9);
    EXPECT_EQ(speeds[1].m_eCondition, ConditionSpeed::FirstFuzzyDomain + 22);
    EXPECT_NEAR(speeds[1].m_speed.value(), 50 / 3.6, 1e-9);

    // 01:30 holds 02:00-04:00 only with the road's offset of an hour.
    const auto holdsEarlyHours = [](const std::vector<uint32_t>& conditions)
    { return std::find(conditions.begin(), conditions.end(), ConditionSpeed::TimeDomain) != conditions.end(); };
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMonday(1, 30), false, 0)));
    EXPECT_TRUE(holdsEarlyHours(Conditions(*road, OnMonday(1, 30), false, 60)));
    EXPECT_FALSE(holdsEarlyHours(Conditions(*road, OnMonday(12), false, 0)));
}

TEST_P(RoadTimeRulesTest, UnreadableTextsFailAndAMissingMapFailsWithNoMap)
{
    constexpr uint32_t kPastTheNameFile = 100;
    const IRoadExtended::Ptr road = LoadRoad(OneRoad({{kPastTheNameFile, 3}}, {{kPastTheNameFile, 10}}, true));
    ASSERT_TRUE(road);
    Library::CFuture<MapReader::ERoadDirection> direction = road->GetRoadDirection(std::chrono::seconds(OnMonday(9)));
    ASSERT_TRUE(ResolvesInTime(direction));
    EXPECT_THROW(direction.GetValue(), Library::CFile::read_error);
    Library::CFuture<std::vector<ConditionSpeed>> speeds = road->GetSpeedRestrictionInTime(OnMonday(9), false, 0);
    ASSERT_TRUE(ResolvesInTime(speeds));
    EXPECT_TRUE(speeds.HasException());

    ASSERT_TRUE(m_manager->UnloadMaps({road->GetIso()}));
    Library::CFuture<std::vector<ConditionSpeed>> unloaded = road->GetSpeedRestrictionInTime(OnMonday(9), false, 0);
    ASSERT_TRUE(ResolvesInTime(unloaded));
    EXPECT_THROW(unloaded.GetValue(), MapReader::IMapManager::no_map);
    EXPECT_EQ(DirectionAt(*road, OnMonday(9)), MapReader::AlongGeometry);
}

// An element runs along its road when it starts at the road's first point; against it, the road's one-way
// directions swap and the others stay.
TEST_P(RoadTimeRulesTest, GraphElementsSeeTheirRoadsDirectionFromTheirOwnSide)
{
    RoadMap map = OneRoad({{MorningRush, 3}, {EveningRush, 2}}, {}, true);
    map.logistics = MapWriter::Bytes(16, 0);
    MapWriter::AppendBytes(map.logistics, MapWriter::EncodeLogisticRecord({/*flags: delivery=*/1, {}, {}}));
    const IRoadExtended::Ptr road = LoadRoad(map);
    ASSERT_TRUE(road);
    const auto element = [&](const Library::LONGPOSITION& first, bool timed, uint32_t logisticOffset)
    {
        CGraphElement graph;
        graph.SetMapIso(Library::CIso("deu"));
        graph.m_nRoadOffset = MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0);
        graph.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
        graph.m_attributes.SetAttribute2(0, 0);
        graph.m_attributes.SetAttributeValue(MapReader::DirectionTrafficInTime, timed ? 1 : 0);
        graph.SetFromPosition({first, 0});
        graph.m_nLogisticOffset = logisticOffset;
        return MapReader::GraphElementImpl(m_manager, graph, MapReader::BothWays, -1);
    };
    const MapReader::GraphElementImpl along = element(road->GetGeometry()->front(), true, CGraphElement::kNoOffset);
    const MapReader::GraphElementImpl against = element(road->GetGeometry()->back(), true, 16);

    EXPECT_EQ(Take(along.GetRoadDirection(static_cast<int32_t>(OnMonday(21)))), MapReader::AgainstGeometry);
    EXPECT_EQ(Take(against.GetRoadDirection(static_cast<int32_t>(OnMonday(21)))), MapReader::AlongGeometry);
    EXPECT_EQ(Take(against.GetRoadDirection(static_cast<int32_t>(OnMonday(12)))), MapReader::AgainstGeometry);
    EXPECT_EQ(Take(against.GetRoadDirection(static_cast<int32_t>(OnMonday(9)))), MapReader::Closed);
    EXPECT_EQ(Take(against.GetRoadDirection(-1)), MapReader::BothWays);
    const MapReader::GraphElementImpl untimed = element(road->GetGeometry()->front(), false, CGraphElement::kNoOffset);
    EXPECT_EQ(Take(untimed.GetRoadDirection(static_cast<int32_t>(OnMonday(21)))), MapReader::BothWays);

    Library::CFuture<std::shared_ptr<MapReader::ILogisticInfo>> none = along.GetLogisticInfo();
    EXPECT_TRUE(none.IsReady());
    EXPECT_FALSE(none.GetValue());
    const std::shared_ptr<MapReader::ILogisticInfo> info = Take(against.GetLogisticInfo());
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsDelivery());
}

INSTANTIATE_TEST_SUITE_P(FileHandling, RoadTimeRulesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
