// The lane-assist view over the lanes of the junctions of the "monaco-guidance" map, as the engine draws it: the
// lanes navigation reports, the vehicle on the road into the junction, the picture of each generator through the
// engine's frame on Mesa's context. The junctions: exit 56 of the A8 passed by (LaneAssistMonacoLanes.h), exit 58 of
// the A8 taken, and Avenue Princesse Grace into Rond-Point du Portier.
#include "Map/Views/LaneAssist3D/LaneAssist3DMonacoFixture.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace
{
// The skin's highlight blue and road grey, as the lane texture holds them.
constexpr uint32_t kHighlight = 0x2A5CAA;
constexpr uint32_t kAsphalt = 0x505359;

class GLLaneAssist3DMonacoPicture
    : public MorvaTest::LaneAssist3DMonacoFixture,
      public ::testing::WithParamInterface<std::tuple<MorvaTest::LaneAssistJunction, Map::ELaneAssistType>>
{
};

// Every lane of the records drawn, exactly the route's lanes highlighted, as the expected picture shows.
TEST_P(GLLaneAssist3DMonacoPicture, TheLanesOfTheRecordsAreDrawnAndTheRoutesHighlighted)
{
    const auto& [junction, type] = GetParam();
    const std::vector<Navigation::CRouteRoadData> roads = FirstLanes({junction.from, junction.to});
    ASSERT_GE(roads.size(), 2u);
    DriveIntoJunction(roads);
    MakeView(type);
    Report(roads, /*shown=*/true);
    ASSERT_TRUE(m_pView->GeometryValid());
    const MorvaTest::CPicture picture = Frame();
    ASSERT_FALSE(picture.m_vecPixels.empty());
    const std::string name = std::string("monaco-") + junction.name + (type == Map::LatSimple ? "-simple" : "-old");
    EXPECT_TRUE(MorvaTest::MatchesRender(
        picture, MorvaTest::SourceFolder() / "Tests/Map/Views/LaneAssist3D/Pictures" / (name + ".png"),
        "GLLaneAssist3DMonacoPicture." + name));
    // The lanes to take in the skin's blue, the others in road grey (the smallest junction, Portier, covers little).
    EXPECT_GT(MorvaTest::PixelsNear(picture, kHighlight), picture.m_vecPixels.size() / 400);
    EXPECT_GT(MorvaTest::PixelsNear(picture, kAsphalt), picture.m_vecPixels.size() / 250);
}

INSTANTIATE_TEST_SUITE_P(GLJunctions, GLLaneAssist3DMonacoPicture,
                         ::testing::Combine(::testing::ValuesIn(MorvaTest::kLaneAssistJunctions),
                                            ::testing::Values(Map::LatOld, Map::LatSimple)),
                         [](const auto& info)
                         {
                             return MorvaTest::TestNameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Map::LatSimple ? "_simple" : "_old");
                         });
}  // namespace
