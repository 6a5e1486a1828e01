// Both lane-assist generators over the lanes of the junctions of the "monaco-guidance" map: exit 56 of the A8 passed
// by (LaneAssistMonacoLanes.h), exit 58 taken and Avenue Princesse Grace into Rond-Point du Portier. The picture must
// highlight, road for road, exactly the lanes the computation highlighted, and draw every lane of each record and
// no more.
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Map/Utils/LaneAssist/LaneAssistMonacoLanes.h"
#include "Support/Lanes/LaneAssistMeshes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace
{
using Navigation::CRouteRoadData;

constexpr float kLaneWidth = 5.0f;

// The generator of each lane-assist type.
std::unique_ptr<Map::ILaneAssistGenerator> MakeGenerator(const std::string& type)
{
    if (type == "simple")
        return std::make_unique<Map::LaneAssistGeneratorSimple>();
    return std::make_unique<Map::LaneAssistGeneratorOld>();
}

class LaneAssistMonacoGuidance
    : public MorvaTest::LaneAssistMonacoLanes,
      public ::testing::WithParamInterface<std::tuple<MorvaTest::LaneAssistJunction, std::string>>
{
};

TEST_P(LaneAssistMonacoGuidance, ThePictureHighlightsTheLanesOfTheRecords)
{
    const auto& [junction, generator] = GetParam();
    const std::vector<CRouteRoadData> roads = FirstLanes({junction.from, junction.to});
    ASSERT_GE(roads.size(), 2u);
    const Library::LONGPOSITION origin = roads.front().m_geometry.back();
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION(origin.lX, origin.lY);
    ASSERT_EQ(settings.m_fLaneWidth, kLaneWidth);
    const auto picture = MakeGenerator(generator)->Generate(settings, roads);
    ASSERT_NE(picture, nullptr);
    const MorvaTest::LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);

    EXPECT_EQ(MorvaTest::DrawnLanes(mesh, roads, settings.m_posOrigin, kLaneWidth), MorvaTest::RecordedLanes(roads));
    EXPECT_NE(MorvaTest::RecordedLanes(roads).front().find('*'), std::string::npos) << "the junction has lanes to take";
}

INSTANTIATE_TEST_SUITE_P(Junctions, LaneAssistMonacoGuidance,
                         ::testing::Combine(::testing::ValuesIn(MorvaTest::kLaneAssistJunctions),
                                            ::testing::Values("old", "simple")),
                         [](const auto& info)
                         { return MorvaTest::TestNameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param); });
}  // namespace
