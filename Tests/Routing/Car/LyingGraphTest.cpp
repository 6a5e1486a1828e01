#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"

#include "MapReader/Source/MapReaderSettings.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using Routing::CComputeStatus;

// The only way from AB to CD passes C, whose level-0 junction record in ".g0" the map is made to lie about.
//
//   A->-B-------C->-D
//       |       |
//       E-------F
constexpr const char* kPicture = R"(
A->-B-------C->-D
    |       |
    E-------F
)";

// The junction record on level 0: the 8-byte position, then the flags and road count, the offsets the flags say
// are present (prohibited manoeuvres: bit 6, up level: bit 7, 4 bytes each), then the roads' entries.
constexpr size_t kPositionSize = 8;
constexpr uint8_t kCountBits = 0x0F;
constexpr uint8_t kProhibitedBit = 0x40;
constexpr uint8_t kUpLevelBit = 0x80;

using Lie = void (*)(MapWriter::Bytes& g0, size_t junction);

void MoreRoadsThanTheRecordHolds(MapWriter::Bytes& g0, size_t junction)
{
    const size_t at = junction + kPositionSize;
    MapWriter::PutLittleEndian<uint8_t>(g0, at, static_cast<uint8_t>(g0.at(at) | kCountBits));
}

void ARoadPastTheEndOfTheElementFile(MapWriter::Bytes& g0, size_t junction)
{
    const uint8_t flags = g0.at(junction + kPositionSize);
    const size_t firstEntry =
        junction + kPositionSize + 1 + ((flags & kProhibitedBit) ? 4 : 0) + ((flags & kUpLevelBit) ? 4 : 0);
    MapWriter::PutLittleEndian<uint32_t>(g0, firstEntry, 0xFFFFFFFEu);
}

// The map's files are stored plain, so that the lie is where the record is, and opened so.
class LyingGraph : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        FileHandling() = MapReader::CMapReaderSettings::UnCompressed;
        RoutingTest::LegSearch::SetUp();
    }
    void TearDown() override
    {
        RoutingTest::LegSearch::TearDown();
        FileHandling() = MapReader::CMapReaderSettings::Compressed;
    }

    static MapReader::CMapReaderSettings::EFileHandling& FileHandling()
    {
        return Root::CSingleton<MapReader::CMapReaderSettings>::ref().mFileHandling;
    }

    void LoadLying(Lie lie)
    {
        LoadAlteredPicture(
            RoutingTest::ClassedPicture(kPicture), [lie](MorvaTest::BuiltMaps::PictureMap& map)
            { lie(map.build.folder.files.files.at(MapWriter::EMapFileKind::Graph0), map.junctionOffsets.at('C')[0]); });
        m_provider.emplace();
    }
};

struct LieCase
{
    const char* name;
    Lie lie;
    bool computed;
    const char* path;
    CComputeStatus::EResult result;
};

class LyingGraphTest : public LyingGraph, public ::testing::WithParamInterface<LieCase>
{
protected:
    RoutingTest::LegOutcome DriveOver(Lie lie)
    {
        LoadLying(lie);
        const Routing::CComputeRequest start = RequestOn("AB");
        return Search<RouteCompute::Car::CRoutingCar>(start, RequestOn("CD"), false, RouteCompute::RecomputeRoute(),
                                                      static_cast<int>(start.GetStartTime()),
                                                      RoutingTest::NoTrafficAvoids());
    }
};

// A junction whose record cannot be read is absent: at the target it leaves the search nothing to set up around,
// which the status tells. A road the record names that cannot be read is left out, and the others still lead on.
TEST_P(LyingGraphTest, TheSearchEndsWithTheCodeOfWhatTheLieLeaves)
{
    const LieCase& c = GetParam();
    const RoutingTest::LegOutcome outcome = DriveOver(c.lie);
    EXPECT_EQ(outcome.computed, c.computed);
    EXPECT_EQ(outcome.path, c.path);
    EXPECT_EQ(outcome.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Lies, LyingGraphTest,
                         ::testing::Values(LieCase{"MoreRoadsThanTheRecordHolds", MoreRoadsThanTheRecordHolds, false,
                                                   "", CComputeStatus::csEGeneral},
                                           LieCase{"ARoadPastTheEndOfTheElementFile", ARoadPastTheEndOfTheElementFile,
                                                   true, "BC", CComputeStatus::csESuccess}),
                         [](const ::testing::TestParamInfo<LieCase>& info) { return std::string(info.param.name); });

// The walking search sets itself up around the same target junction, and ends the same way.
TEST_F(LyingGraph, AWalkToAJunctionThatCannotBeReadEndsWithItsCode)
{
    LoadLying(MoreRoadsThanTheRecordHolds);
    UseVehicle(Routing::Pedestrian, Routing::Shortest);
    const RoutingTest::LegOutcome outcome = Search<RouteCompute::Pedestrian::CRoutingPedestrian>(
        RequestOn("AB", Routing::Pedestrian), RequestOn("CD", Routing::Pedestrian), RoutingTest::NoTrafficAvoids());
    EXPECT_FALSE(outcome.computed);
    EXPECT_EQ(outcome.result, CComputeStatus::csEGeneral);
}
}  // namespace
