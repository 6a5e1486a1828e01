/*
 * Checks which speed a graph element reports for a given time. RushHourProfiles writes a small
 * profile file, ProfiledRoad builds a map whose one road refers to it, and the fixture loads that
 * map and reads the road's two end points. An element starting at one end or the other picks the
 * direction and with it the profile; the time and the offset in minutes pick the share of free
 * flow. When no profile can be used, the answer has to be the element's average speed, without a
 * free-flow speed.
 */
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadById.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileElement.h"
#include "MapWriter/SpeedProfiles/SpeedProfileFile.h"
#include "Support/Environment/EngineTime.h"
#include "Support/MapFixtures/RoadGraphElement.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by the test's expectations through the type's namespace.
static void PrintTo(const CGraphElement::SpeedAtTime& speed, std::ostream* out)
{
    *out << "speed " << int{speed.speed} << ", free flow " << speed.freeFlowSpeed;
}

namespace
{
using MorvaTest::RoadMaps::RoadMap;
using Speed = CGraphElement::SpeedAtTime;

// Set on the elements by Element, so this is the speed to expect when no profile applies. It
// differs from the profile results 57, 80 and 115.
constexpr uint8_t kAverage = 40;
constexpr uint16_t kNoFreeFlow = Speed::kNoFreeFlow;

// Monday 6 January 2025, 07:00 UTC: 08:00 an hour east, in the morning rush of the rush-hour curve.
const uint32_t kSevenUtc = static_cast<uint32_t>(MorvaTest::UtcEngineTime(2025, 1, 6, 7));

// Curve 0 flat at 100 %, curve 1 at 50 % from 08:00 to 10:00. Element 0: free flow 115 on curve 1; element 1:
// free flow 80 on curve 0.
MapWriter::WrittenSpeedProfileFile RushHourProfiles()
{
    MapWriter::SpeedProfileFile file;
    MapWriter::SpeedProfileCurveRecord rush{12, MapWriter::SpeedProfileShares(100)};
    // There is one share per quarter of an hour: indices 32 to 39 cover 08:00 up to, but not
    // including, 10:00.
    for (int quarter = 8 * 4; quarter < 10 * 4; ++quarter)
        rush.shares[quarter] = 50;
    file.curves = {{11, MapWriter::SpeedProfileShares(100)}, rush};
    file.elements = {{115, {1, 1, 1, 1, 1, 1, 1}}, {80, {0, 0, 0, 0, 0, 0, 0}}};
    return MapWriter::EncodeSpeedProfileFile(file);
}

// One road whose record refers to element 0 along its geometry and to element 1 against it, when withProfiles.
RoadMap ProfiledRoad(const MapWriter::WrittenSpeedProfileFile& profiles, bool withProfiles)
{
    RoadMap map;
    MapWriter::Level0Road road = MorvaTest::RoadMaps::ShortRoad();
    // Without profiles the road gets neither the attribute nor the references, while the map still
    // carries the profile file.
    if (withProfiles)
    {
        road.attributes = {{MapReader::SpeedProfileFlag, 1}};
        road.speedProfiles = {profiles.references[0], profiles.references[1]};
    }
    map.level0[0] = MorvaTest::RoadMaps::UnitedLevel0Block({road});
    map.speedProfiles = profiles.content;
    return map;
}

class GraphElementSpeedAtTimeTest : public MorvaTest::RoadMapFixture
{
protected:
    void SetUp() override
    {
        RoadMapFixture::SetUp();
        m_map = ProfiledRoad(m_profiles, true);
        Load(m_map);
        const MapReader::CObjectId id = MapReader::CRoadIdImpl::Create(
            Library::CIso("deu"), MorvaTest::RoadMaps::Level0RoadOffset(m_map, 0, 0), MapReader::Lod(0));
        const std::shared_ptr<MapReader::CRoad> road =
            MapReader::RoadReader::ReadLevel0RoadSimple(m_manager, id).GetValue();
        // A fatal failure ends SetUp before the null road is used, and gtest then skips the test
        // body.
        ASSERT_TRUE(road);
        m_first = road->GetGeometry()->front();
        m_last = road->GetGeometry()->back();
    }

    // A level-0 element of the road of map (its profile is the road's), starting at from.
    static CGraphElement Element(const RoadMap& map, const Library::LONGPOSITION& from, bool profiled = true)
    {
        // Starting at m_first, the element runs along the road's geometry; starting at m_last, it
        // runs against it.
        CGraphElement element = MorvaTest::Level0GraphElement(map, from, MapReader::SpeedProfileFlag, profiled ? 1 : 0);
        element.SetSpeed(kAverage);
        return element;
    }

    const MapWriter::WrittenSpeedProfileFile m_profiles = RushHourProfiles();
    RoadMap m_map;
    Library::LONGPOSITION m_first;
    Library::LONGPOSITION m_last;
};

TEST_P(GraphElementSpeedAtTimeTest, TheProfileOfTheElementsDirectionAtTheRoadsLocalTime)
{
    // Runs against the road, whose backward profile would give 80. The 57 expected below can
    // therefore come from the element's own reference alone.
    CGraphElement ownProfile = Element(m_map, m_last);
    ownProfile.m_nSpeedProfilePositive = m_profiles.references[0];
    // The road's profile would give 57 here. The average is expected instead, so a bad reference
    // on the element does not fall back to the road's.
    CGraphElement pastTheFile = Element(m_map, m_first);
    pastTheFile.m_nSpeedProfilePositive = 100000;
    struct Case
    {
        const char* name;
        CGraphElement element;
        uint32_t time;
        double offsetMinutes;
        bool useProfiles;
        Speed expected;
    };
    // With 60 minutes added, 07:00 UTC becomes 08:00 local, where curve 1 stands at 50 %: 115 x
    // 0.5 = 57.5, cut to 57. With 0 minutes it stays 07:00, at 100 %. Against the road the flat
    // curve 0 leaves the full 80. A time of 0 counts as no time given.
    const Case cases[] = {
        {"along the road, 08:00 local: half of 115", Element(m_map, m_first), kSevenUtc, 60, true, {57, 0, 115}},
        {"along the road, 07:00 local", Element(m_map, m_first), kSevenUtc, 0, true, {115, 0, 115}},
        {"against the road: its backward profile", Element(m_map, m_last), kSevenUtc, 60, true, {80, 0, 80}},
        {"the element's own profile before the road's", ownProfile, kSevenUtc, 60, true, {57, 0, 115}},
        {"an unreadable profile", pastTheFile, kSevenUtc, 60, true, {kAverage, 0, kNoFreeFlow}},
        {"no time", Element(m_map, m_first), 0, 60, true, {kAverage, 0, kNoFreeFlow}},
        {"profiles not asked for", Element(m_map, m_first), kSevenUtc, 60, false, {kAverage, 0, kNoFreeFlow}},
        {"an element without profiles", Element(m_map, m_first, false), kSevenUtc, 60, true,
         {kAverage, 0, kNoFreeFlow}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.element.GetSpeedAtTime(m_manager, c.time, c.offsetMinutes, c.useProfiles), c.expected);
    }
}

TEST_P(GraphElementSpeedAtTimeTest, WithoutARoadProfileOrItsMapTheAverageSpeed)
{
    RoadMap bare = ProfiledRoad(m_profiles, false);
    // A code of its own lets this map be loaded beside deu.
    bare.code = "aut";
    Load(bare);
    MapReader::SpeedProfileElement profile;
    EXPECT_FLOAT_EQ(Element(bare, m_first).GetSpeedAtTimeRoadFerry(m_manager, kSevenUtc, 60, profile), kAverage);
    // The element claims a profile through its attribute, but the road's record has none to offer.
    EXPECT_EQ(Element(bare, m_first).GetSpeedAtTime(m_manager, kSevenUtc, 60, true), (Speed{kAverage, 0, kNoFreeFlow}));

    // Now the element's road does have profiles, but its map is gone, so the road can no longer be
    // read.
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    EXPECT_FLOAT_EQ(Element(m_map, m_first).GetSpeedAtTimeRoadFerry(m_manager, kSevenUtc, 60, profile), kAverage);
}

// Runs the tests above once for each of the two ways of file handling.
INSTANTIATE_TEST_SUITE_P(FileHandling, GraphElementSpeedAtTimeTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
