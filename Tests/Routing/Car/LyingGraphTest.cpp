#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"

#include "MapWriter/Graph/JunctionRecord.h"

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

using Lie = void (*)(MapWriter::JunctionRecord& record);

void MoreRoadsThanTheRecordHolds(MapWriter::JunctionRecord& record)
{
    record.roadCount = static_cast<uint8_t>(MapWriter::JunctionRecordLayout::kMaxRoads);
}

void ARoadPastTheEndOfTheElementFile(MapWriter::JunctionRecord& record)
{
    // Far past the end of a picture map's element file.
    record.roads.front().offset = 1u << 30;
}

class LyingGraph : public RoutingTest::LegSearch
{
protected:
    void LoadLying(Lie lie)
    {
        LoadLyingPicture(RoutingTest::ClassedPicture(kPicture), {{'C', lie}});
        m_provider.emplace(RoutingMaps());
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
                                                   true, "BC CD", CComputeStatus::csESuccess}),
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
