#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace RectangleMaps = MorvaTest::RectangleMaps;

class TimeZoneQueriesTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    // "{code} {hours}:{minutes}[ dst]" of each time zone found, in result order.
    std::vector<std::string> Zones(int lod, const Library::LONGRECT& box)
    {
        auto query = m_manager->Facade().GetTimeZones(box, MapReader::Lod(lod));
        AwaitInTime(query);
        std::vector<std::string> zones;
        for (const MapReader::ITimeZone::Ptr& zone : MorvaTest::Items(query.GetValue()))
        {
            zones.push_back(std::string(zone->GetIso().GetText()) + " " + std::to_string(zone->GetHoursOffsetFromUtc())
                            + ":" + std::to_string(zone->GetMinutesOffsetFromUtc()) + (zone->UseDst() ? " dst" : ""));
        }
        return zones;
    }
};

TEST_P(TimeZoneQueriesTest, EachDistinctTimeZoneOfTheLevelAndAreaRectanglesComesOnceInTheOrderOfItsFirstRectangle)
{
    // No map loaded: nothing, and no failure.
    EXPECT_TRUE(Zones(0, {0, 5000000, 1000000, 4000000}).empty());
    auto roads = m_manager->Facade().GetRoads({0, 5000000, 1000000, 4000000}, MapReader::Lod(0),
                                              MapReader::TElementType::Railway);
    ASSERT_TRUE(ResolvesInTime(roads));
    EXPECT_EQ(roads.GetValue()->GetCount(), 0u);

    Write(RectangleMaps::Folder(RectangleMaps::Germany(), IsCompressed()));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    // The level-0 rectangles WS0 and WS1 (type bytes 0x80 and 0x81: codes 0 and 1 with daylight saving), then
    // the area cells c0r0, c1r0 and c0r1, all of byte 0: one zone.
    EXPECT_EQ(Zones(0, {200000, 4300000, 400000, 4200000}),
              (std::vector<std::string>{"deu -12:0 dst", "deu -11:-45 dst", "deu -12:0"}));
    EXPECT_EQ(Zones(0, {5000000, 100000, 5100000, -100000}), std::vector<std::string>{});

    const auto lods = std::make_pair(MapReader::Lod::FromNew(0), MapReader::Lod::FromNew(3));
    EXPECT_EQ(m_manager->Facade().GetRoadLodRange(), lods);
    EXPECT_EQ(m_manager->Facade().GetBorderLodRange(), lods);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, TimeZoneQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
