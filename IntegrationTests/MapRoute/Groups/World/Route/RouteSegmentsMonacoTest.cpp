// The segments of a route computed on the built Monaco (Tools/DriveReplay), from the A8 down through the town and
// on east: about 14 km, one part.
#include "Map/Source/Map/Groups/World/Route/RouteSegments.h"
#include "MapRoute/Groups/World/Route/TrafficStretch.h"

#include "Support/Engine/RoutePoints.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/FileLayerFixture.h"

#include "DriveReplay/DriveRun.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Map::RouteSegment;

const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kPaulDoumerEast(747433, 4375724);

using MapTest::TrafficStretch;

// The built Monaco in the maps folder of fresh file roots; the route computed by the first test, the same for all.
class RouteSegmentsMonacoTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        if (!s_points.empty())
            return;
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        DriveReplay::CDriveRun run({});
        const std::shared_ptr<Routing::IRoute> route = run.ComputeRoute({kA8West, kPaulDoumerEast});
        ASSERT_NE(route, nullptr) << run.Log().Text();
        // Distances along the route's own points, from its start.
        const CPathGeometryInput along(MorvaTest::RoutePoints(*route));
        for (int i = 0; i < along.GetSize(); ++i)
            s_points.push_back(along.GetPoint(i));
    }

    static std::vector<CPathPoint> s_points;
};

std::vector<CPathPoint> RouteSegmentsMonacoTest::s_points;

struct SegmentsCase
{
    std::string name;
    int lod;
    std::vector<CTrafficRouteData> stretches;
    std::vector<int32_t> jams;          // of the segments in order
    std::vector<double> boundaries;     // metres where one segment ends and the next begins
};

TEST_F(RouteSegmentsMonacoTest, SegmentsPerLevelOfDetailAndTraffic)
{
    ASSERT_GT(s_points.back().distance, 12000.0);
    ASSERT_LT(s_points.back().distance, 15000.0);
    const double length = s_points.back().distance;
    // Level 0 cuts every 5000 m at most: two pieces of the 10-15 km route.
    const std::vector<SegmentsCase> cases = {
        {"flat map without traffic", 0, {}, {0, 0}, {}},
        {"globe without traffic", 1, {}, {0}, {}},
        {"far globe without traffic", 3, {}, {0}, {}},
        {"light traffic on the globe", 1, {TrafficStretch(300, 800, 1)}, {0, 1, 0}, {300, 800}},
        {"a run under 200 m is kept on the flat map", 0, {TrafficStretch(1000, 1150, 3)}, {0, 3, 0, 0}, {1000, 1150}},
        {"and ignored on the globe", 1, {TrafficStretch(1000, 1150, 3)}, {0, 0}, {1150}},
        {"overlapping stretches", 1, {TrafficStretch(1000, 2000, 1), TrafficStretch(1500, 2500, -1)}, {0, 1, 2, 2, 0},
         {1000, 1500, 2000, 2500}},
        {"traffic beyond the route", 1, {TrafficStretch(length + 100, length + 900, 2)}, {0}, {}},
        {"traffic from the start", 1, {TrafficStretch(0, 3000, 2)}, {2, 0}, {3000}},
    };
    for (const SegmentsCase& c : cases)
    {
        const std::vector<RouteSegment> segments =
            Map::GenerateRouteSegments(c.lod, s_points, Map::ComputeTrafficCuts(c.stretches));
        ASSERT_EQ(segments.size(), c.jams.size()) << c.name;
        std::vector<double> boundaries;
        for (size_t i = 0; i < segments.size(); ++i)
        {
            const CPathGeometryInput& input = segments[i].input;
            EXPECT_EQ(segments[i].jam, c.jams[i]) << c.name << " segment " << i;
            EXPECT_EQ(input.GetRoundBegin(), i == 0) << c.name << " segment " << i;
            EXPECT_EQ(input.GetRoundEnd(), i + 1 == segments.size()) << c.name << " segment " << i;
            if (i == 0)
                continue;
            // Joins are seamless: shared end points, and each side's neighbour is the other's real point.
            const CPathGeometryInput& before = segments[i - 1].input;
            EXPECT_EQ(before.GetPoint(before.GetSize() - 1), input.GetPoint(0)) << c.name << " segment " << i;
            EXPECT_EQ(before.GetNextPoint(), input.GetPoint(1)) << c.name << " segment " << i;
            EXPECT_EQ(input.GetPrevPoint(), before.GetPoint(before.GetSize() - 2)) << c.name << " segment " << i;
            boundaries.push_back(input.GetPoint(0).distance);
        }
        EXPECT_EQ(segments.front().input.GetPoint(0).position, s_points.front().position) << c.name;
        EXPECT_EQ(segments.back().input.GetPoint(segments.back().input.GetSize() - 1).position,
                  s_points.back().position)
            << c.name;
        // Every traffic boundary is a segment boundary (the flat map adds the 5000 m pieces between them).
        for (const double expected : c.boundaries)
            EXPECT_TRUE(std::any_of(boundaries.begin(), boundaries.end(),
                                    [expected](double d) { return std::fabs(d - expected) <= 1.0; }))
                << c.name << " boundary " << expected;
        if (c.lod != 0)
            EXPECT_EQ(boundaries.size(), c.boundaries.size()) << c.name;
    }
}

// 12 to 15 km at most 5000 m a piece, truncated: two pieces, splitting the simplified points' indices in halves.
TEST_F(RouteSegmentsMonacoTest, TheFlatMapSplitsALongRunInHalvesOfItsPoints)
{
    const std::vector<RouteSegment> segments = Map::GenerateRouteSegments(0, s_points, {});
    ASSERT_EQ(segments.size(), 2u);
    const int last = segments[0].input.GetSize() + segments[1].input.GetSize() - 2;
    EXPECT_EQ(segments[0].input.GetSize() - 1, last / 2);
}

TEST_F(RouteSegmentsMonacoTest, ALevelOutsideTheTableIsRefused)
{
    EXPECT_THROW(Map::GenerateRouteSegments(4, s_points, {}), std::out_of_range);
    EXPECT_THROW(Map::GenerateRouteSegments(-1, s_points, {}), std::out_of_range);
}
}  // namespace
