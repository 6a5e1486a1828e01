// Both lane-assist generators over the lanes of a real junction: the "monaco-guidance" map's A8, whose three lanes
// part at exit 56 (lane 1 the rightmost):
//
//   A8 west ===(lanes 3 2 1)===> exit 56 ===(lanes 3 2 1)===> exit 57 ===> A8 east
//                                    \\==(lane 1)==> exit road
//
// The lane computation reads the junctions ahead as navigation does; the picture must highlight, road for road,
// exactly the lanes the computation highlighted, and draw every lane of each record.
#include "Map/Source/Map/Utils/LaneAssist/Old/LaneAssistGeneratorOld.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/LaneAssistGeneratorSimple.h"

#include "Navigation/Source/Analyzers/Lanes/LanesAnalyzerCompute.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Lanes/LaneAssistMeshes.h"
#include "Support/Lanes/LaneParts.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
using MorvaTest::LaneAssistMesh;
using Navigation::CRouteRoadData;
using Navigation::LanesAnalyzerCompute;

const Library::LONGPOSITION kA8West(734906, 4374413);   // where the extract's A8 begins
const Library::LONGPOSITION kAfter57(737831, 4374367);  // past junction 57, by exit 57's ramp

constexpr float kLaneWidth = 5.0f;

// The generator of each lane-assist type.
std::unique_ptr<Map::ILaneAssistGenerator> MakeGenerator(const std::string& type)
{
    if (type == "simple")
        return std::make_unique<Map::LaneAssistGeneratorSimple>();
    return std::make_unique<Map::LaneAssistGeneratorOld>();
}

class LaneAssistMonacoGuidance : public PositionTest::MonacoOfflineRoutes,
                                 public ::testing::WithParamInterface<std::string>
{
protected:
    std::filesystem::path MapsFolder() const override { return MorvaTest::GuidanceMapsFolder(); }

    // The route roads of the first junction ahead whose lanes the computation reads, driving in 10 m steps.
    std::vector<CRouteRoadData> FirstLanes(const std::vector<Library::LONGPOSITION>& stops)
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute(stops);
        if (!route)
            return {};
        const std::shared_ptr<Position::ITrajectory> trajectory = TakeInTime(Trajectories().Create(
            Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
        LanesAnalyzerCompute compute(&Facade(), m_manager.get());
        LanesAnalyzerCompute::LanesVector parts;
        for (double distance = 0; distance < trajectory->Length().value(); distance += 10)
        {
            std::shared_ptr<Position::ITrajectory> vehicle = trajectory->Clone();
            vehicle->SetPosition(units::length::meter_t(distance));
            const int32_t count = compute._ReadData(vehicle, parts);
            if (count <= 0)
                continue;
            std::vector<CRouteRoadData> roads;
            compute.ComputeFromParts(MorvaTest::CopyLaneParts({parts.begin(), parts.begin() + count}), roads);
            if (!roads.empty())
                return roads;
        }
        return {};
    }
};

// The frame point of a map position around the origin, as the generators place it.
Library::Point2 InFrame(const Library::LONGPOSITION& position, const Library::LONGPOSITION& origin)
{
    const float scale = std::max(std::cos(static_cast<float>(origin.lY / 100000.0) * 3.141592f / 180.0f), 0.01f);
    return {static_cast<float>(position.lX - origin.lX) * scale, static_cast<float>(origin.lY - position.lY)};
}

TEST_P(LaneAssistMonacoGuidance, ThePictureHighlightsTheLanesOfTheRecordsAtExit56)
{
    const std::vector<CRouteRoadData> roads = FirstLanes({kA8West, kAfter57});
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
