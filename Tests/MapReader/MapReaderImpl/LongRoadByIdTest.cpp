#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/BuiltMaps/LongWays.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MorvaTest::BuiltMaps::LongWaysMap;

// A track of 300 points and a ferry of 130, as real extracts have them, built into a map by the map builder:
//
//   street ---- track (300 points, winding) ---- ferry (130 points, out to sea)
//
// Their level-0 records are longer than a kilobyte, yet each road reads back whole by its id.
class LongRoadByIdTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::FileHandlingMapManagerFixture::SetUp();
        Write(m_map.build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    MapReader::CObjectId RoadId(size_t road) const
    {
        return MapReader::CRoadIdImpl::Create(Library::CIso("deu"), m_map.build.roadOffsets[road], MapReader::Lod(0));
    }

    const LongWaysMap m_map = MorvaTest::BuiltMaps::BuildLongWaysMap(
        "deu", IsCompressed() ? MapBuilder::EFileBlocks::Brotli : MapBuilder::EFileBlocks::Plain);
};

TEST_P(LongRoadByIdTest, ALongTrackAndALongFerryReadWholeByTheirIds)
{
    const struct
    {
        const char* what;
        size_t road;
        size_t points;
    } cases[] = {
        {"track", m_map.track, LongWaysMap::kTrackPoints},
        {"ferry", m_map.ferry, LongWaysMap::kFerryPoints},
        {"street", m_map.street, 2},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.what);
        auto read = m_manager->Facade().GetExtendedRoad(RoadId(entry.road));
        ASSERT_TRUE(ResolvesInTime(read));
        ASSERT_FALSE(read.HasException()) << MessageOf(read.GetException());
        const MapReader::IRoadExtended::Ptr road = read.GetValue();
        ASSERT_TRUE(road);
        EXPECT_EQ(road->GetId(), RoadId(entry.road));
        ASSERT_EQ(road->GetGeometry()->size(), entry.points);
        const auto& expected = m_map.network.roads[entry.road].points;
        EXPECT_EQ(road->GetGeometry()->front(), Library::LONGPOSITION(expected.front().x, expected.front().y));
        EXPECT_EQ(road->GetGeometry()->back(), Library::LONGPOSITION(expected.back().x, expected.back().y));
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, LongRoadByIdTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
