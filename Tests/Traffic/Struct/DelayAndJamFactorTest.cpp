/*
 * Checks how a traffic entry's missing delay and jam factor are worked out from its info type, a
 * given speed and its roads. TwoSpeedsMap writes a small map whose TMC locations point at roads of
 * known length and speed, and the fixture loads it. Entry resolves a location to its roads and
 * fills an entry, which CalculateDelayAndJamFactor then changes in place. The tests run under both
 * ways of file handling.
 */
#include "Traffic/Source/Struct/DelayAndJamFactor.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/TmcRoads.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Traffic::EJamFactor;

// TMC locations of the map below, each over the roads that the delay is worked out from.
constexpr uint32_t kTwoSpeeds = 0x1D010001;  // A-B, 1000 m at 60 km/h, then B-C, 1000 m at 95 km/h
// At 8 km/h these 100 m take 45 s, at 30 km/h only 12 s. The difference of -33 s is what the test
// expects to be held at 0.
constexpr uint32_t kSlow = 0x1D010002;       // D-E, 100 m at 8 km/h
constexpr uint32_t kPointLike = 0x1D010003;  // F-F, a road of no length

//   A (100000, 4100000) --cat 4--> B (101018, 4100467) --cat 2--> C (101805, 4101142)
//   D (100000, 4102000) --cat 7--> E (100000, 4102090)      F (100500, 4102000), both ends
MorvaTest::RoadMaps::RoadMap TwoSpeedsMap()
{
    const auto road = [](MapWriter::RoadPoint from, MapWriter::RoadPoint to, uint32_t category, uint32_t offset)
    {
        MapWriter::Level0Road record;
        record.first = from;
        record.points = {to};
        // Roads join where their point offsets are equal: A-B ends at 101 and B-C starts at 101,
        // so both meet in B.
        record.fromPointOffset = offset;
        record.toPointOffset = offset + 1;
        record.attributes = {{MapReader::SpeedCategory, MapWriter::StoredSpeedCategory(category)},
                             {MapWriter::kWideDeltasAttribute, 1}};
        return record;
    };
    MorvaTest::RoadMaps::RoadMap map;
    // The order matters: the details below name these roads by index, 0 for A-B, 1 for B-C, 2 for
    // D-E and 3 for F-F.
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block(
        {road({100000, 4100000}, {101018, 4100467}, 4, 100), road({101018, 4100467}, {101805, 4101142}, 2, 101),
         road({100000, 4102000}, {100000, 4102090}, 7, 200), road({100500, 4102000}, {100500, 4102000}, 4, 300)});
    // Works out each road's offset from the level-0 block already in the map, so it may be called
    // only after that block is set.
    const auto detail = [&map](std::vector<size_t> roads)
    {
        MapWriter::TrafficDetail detail{{100000, 4102090, 101805, 4100000}, {}, {}, {}, {}};
        for (const size_t index : roads)
            detail.roadWords.push_back(
                MapWriter::TrafficRoadWord(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, index), false));
        return detail;
    };
    MapWriter::TrafficFile traffic;
    traffic.locations = {{kTwoSpeeds, 0, 0, detail({0, 1}), {}, {}},
                         {kSlow, 0, 0, detail({2}), {}, {}},
                         {kPointLike, 0, 0, detail({3}), {}, {}}};
    map.traffic = MapWriter::EncodeTrafficFile(traffic);
    return map;
}

class DelayAndJamFactorTest : public MorvaTest::RoadMapFixture
{
protected:
    void SetUp() override
    {
        RoadMapFixture::SetUp();
        Load(TwoSpeedsMap());
    }

    // An entry over the location's roads with the first info type (0 for none) and the given delay and jam factor.
    std::shared_ptr<Traffic::CTrafficEntry> Entry(uint32_t location, int infoType, double delay, EJamFactor jam)
    {
        MapReader::ISDKMapReader& reader = m_manager->Facade();
        Library::CFuture<MapReader::CTmcRoads> roads =
            reader.GetRoadsForTmcFast(reader.RoadIdFromTmc(Library::CIso("deu"), location));
        AwaitInTime(roads);
        auto entry = std::make_shared<Traffic::CTrafficEntry>();
        for (const auto& [road, orientation] : roads.GetValue().m_vecRoads)
            entry->m_lstRoads.push_back(road);
        // Without roads there would be no length or speed to calculate with, so a location that
        // does not resolve shows up here.
        EXPECT_FALSE(entry->m_lstRoads.empty());
        // For 0 the list stays empty, and the test reads an empty list back as 0.
        if (infoType != 0)
            entry->m_vecInfoTypes = {infoType};
        // A delay of -1 and JamUnknown mean "not given"; the calculation fills in just what is not
        // given.
        entry->m_dDelay = delay;
        entry->GetStyle().m_eJamFactor = jam;
        return entry;
    }
};

TEST_P(DelayAndJamFactorTest, TheInfoTypeAndSpeedGiveDelayAndJamFactor)
{
    constexpr unsigned char kNone = TmcProcessor::kNoSpeed;
    // On kTwoSpeeds the average speed is 77.5 km/h and the free-flow time 92.903 s.
    const struct
    {
        const char* what;
        uint32_t location;
        int infoType;
        // With kNone the info type supplies the speed, for example 30 km/h for type 9; a given
        // speed replaces it. 0 is a real speed and differs from kNone: type 38 gives 3600 s with 0
        // and no delay with kNone.
        unsigned char speed;
        double delay;
        EJamFactor jam;
        // The time at the traffic's speed less the free-flow time. At 20 km/h 2000 m take 360 s,
        // and 360 - 92.903 = 267.097. At 200 km/h they take 36 s, and the negative difference
        // becomes 0.
        double expectedDelay;
        EJamFactor expectedJam;
        // The calculation may rewrite the first info type: 9 becomes 43 along with JamLight and 44
        // along with JamFree. It stays 9 when both values were given or the roads have no length.
        int expectedInfoType;
    } cases[] = {
        {"slow traffic: 20 km/h", kTwoSpeeds, 4, kNone, -1, Traffic::JamUnknown, 267.097, Traffic::JamUnknown, 4},
        {"stationary traffic: 10 km/h, hard", kTwoSpeeds, 5, kNone, -1, Traffic::JamUnknown, 627.097, Traffic::JamHard,
         5},
        {"speed row of 30 km/h", kTwoSpeeds, 9, kNone, -1, Traffic::JamUnknown, 147.097, Traffic::JamLight, 43},
        {"speed row with 50 km/h given", kTwoSpeeds, 9, 50, -1, Traffic::JamUnknown, 51.097, Traffic::JamLight, 43},
        {"faster than the roads", kTwoSpeeds, 9, 200, -1, Traffic::JamUnknown, 0, Traffic::JamFree, 44},
        {"standstill", kTwoSpeeds, 38, 0, -1, Traffic::JamUnknown, 3600, Traffic::JamUnknown, 38},
        {"closed", kTwoSpeeds, 18, kNone, -1, Traffic::JamUnknown, 3600, Traffic::JamClosed, 18},
        {"twice the free-flow time", kTwoSpeeds, 42, kNone, -1, Traffic::JamUnknown, 92.903, Traffic::JamUnknown, 42},
        {"no known kind", kTwoSpeeds, 38, kNone, -1, Traffic::JamUnknown, 0, Traffic::JamUnknown, 38},
        {"no info type", kTwoSpeeds, 0, kNone, -1, Traffic::JamUnknown, 0, Traffic::JamUnknown, 0},
        {"both given: nothing changes", kTwoSpeeds, 9, kNone, 120, Traffic::JamHard, 120, Traffic::JamHard, 9},
        {"delay given: only the jam factor", kTwoSpeeds, 9, kNone, 120, Traffic::JamUnknown, 120, Traffic::JamLight,
         43},
        // 30 km/h on roads of 8 km/h would gain time; a delay is never negative.
        {"slower roads than the row", kSlow, 3, kNone, -1, Traffic::JamUnknown, 0, Traffic::JamUnknown, 3},
        // No length, no average speed: left as it is rather than divided by zero.
        {"roads of no length", kPointLike, 9, kNone, -1, Traffic::JamUnknown, -1, Traffic::JamUnknown, 9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new entry for each case, because the calculation changes the one it is given.
        const std::shared_ptr<Traffic::CTrafficEntry> entry = Entry(c.location, c.infoType, c.delay, c.jam);
        TmcProcessor::CalculateDelayAndJamFactor(entry, c.speed);
        // The expected delays are rounded to three decimals, hence the tolerance.
        EXPECT_NEAR(entry->m_dDelay, c.expectedDelay, 0.001);
        EXPECT_EQ(entry->GetStyle().m_eJamFactor, c.expectedJam);
        EXPECT_EQ(entry->m_vecInfoTypes.empty() ? 0 : entry->m_vecInfoTypes.front(), c.expectedInfoType);
    }
}

TEST_P(DelayAndJamFactorTest, ARoadWithoutItsDataLeavesTheEntryAsItIs)
{
    const std::shared_ptr<Traffic::CTrafficEntry> entry = Entry(kTwoSpeeds, 4, -1, Traffic::JamUnknown);
    // The two roads before it are complete, and type 4 would give them a delay of 267.097 s. One
    // null road is enough to leave the whole entry alone, rather than give a delay for part of the
    // way.
    entry->m_lstRoads.push_back(nullptr);
    TmcProcessor::CalculateDelayAndJamFactor(entry, TmcProcessor::kNoSpeed);
    EXPECT_EQ(entry->m_dDelay, -1);
    EXPECT_EQ(entry->GetStyle().m_eJamFactor, Traffic::JamUnknown);
}

// Runs each TEST_P above once for every value in kBothFileHandlings, so the roads must give the
// same figures however the map files are handled.
INSTANTIATE_TEST_SUITE_P(FileHandling, DelayAndJamFactorTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
