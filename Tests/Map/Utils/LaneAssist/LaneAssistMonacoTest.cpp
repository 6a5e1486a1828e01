// Both lane-assist generators over the lanes of exit 56 of the A8 (LaneAssistMonacoLanes.h): the picture must
// highlight, road for road, exactly the lanes the computation highlighted, and draw every lane of each record.
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Map/Utils/LaneAssist/LaneAssistMonacoLanes.h"
#include "Support/Lanes/LaneAssistMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
using MorvaTest::LaneAssistMesh;
using Navigation::CRouteRoadData;

constexpr float kLaneWidth = 5.0f;

// The generator of each lane-assist type.
std::unique_ptr<Map::ILaneAssistGenerator> MakeGenerator(const std::string& type)
{
    if (type == "simple")
        return std::make_unique<Map::LaneAssistGeneratorSimple>();
    return std::make_unique<Map::LaneAssistGeneratorOld>();
}

class LaneAssistMonacoGuidance : public MorvaTest::LaneAssistMonacoLanes,
                                 public ::testing::WithParamInterface<std::string>
{
};

// The frame point of a map position around the origin, as the generators place it.
Library::Point2 InFrame(const Library::LONGPOSITION& position, const Library::LONGPOSITION& origin)
{
    const float scale = std::max(std::cos(static_cast<float>(origin.lY / 100000.0) * 3.141592f / 180.0f), 0.01f);
    return {static_cast<float>(position.lX - origin.lX) * scale, static_cast<float>(origin.lY - position.lY)};
}

TEST_P(LaneAssistMonacoGuidance, ThePictureHighlightsTheLanesOfTheRecordsAtExit56)
{
    const std::vector<CRouteRoadData> roads = FirstLanes({MorvaTest::kA8West, MorvaTest::kAfter57});
    ASSERT_GE(roads.size(), 2u);
    const Library::LONGPOSITION origin = roads.front().m_geometry.back();
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION(origin.lX, origin.lY);
    const auto picture = MakeGenerator(GetParam())->Generate(settings, roads);
    ASSERT_NE(picture, nullptr);
    const LaneAssistMesh mesh = MorvaTest::SoundLaneAssistMesh(*picture);

    size_t highlighted = 0;
    for (size_t k = 0; k < roads.size(); ++k)
    {
        SCOPED_TRACE(::testing::Message() << "route road " << k);
        const std::vector<Library::LONGPOSITION>& points = roads[k].m_geometry;
        ASSERT_GE(points.size(), 2u);
        // Across the middle of the road's last segment, which preparation never moves: lane i (0 the rightmost)
        // has its centre (i + 0.5 − lanes / 2) lane widths along the segment's normal.
        const Library::Point2 p = InFrame(points[points.size() - 2], origin);
        const Library::Point2 q = InFrame(points.back(), origin);
        const Library::Point2 n = Library::Point2(q.y - p.y, p.x - q.x) / (q - p).Length();
        const Library::Point2 middle = (p + q) * 0.5f;
        const size_t lanes = std::max<size_t>(1, roads[k].m_lanes.size());
        for (size_t i = 0; i < lanes; ++i)
        {
            const Library::Point2 centre =
                middle + n * ((static_cast<float>(i) + 0.5f - static_cast<float>(lanes) * 0.5f) * kLaneWidth);
            const bool expected = i < roads[k].m_lanes.size() && roads[k].m_lanes[i].IsHighlighted();
            EXPECT_TRUE(mesh.Covers(centre, LaneAssistMesh::Any)) << "lane " << i << " drawn";
            EXPECT_EQ(mesh.Covers(centre, LaneAssistMesh::Highlight), expected) << "lane " << i;
            highlighted += expected ? 1 : 0;
        }
    }
    EXPECT_GT(highlighted, 0u) << "the junction has lanes to take";
}

INSTANTIATE_TEST_SUITE_P(Generators, LaneAssistMonacoGuidance, ::testing::Values("old", "simple"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
}  // namespace
