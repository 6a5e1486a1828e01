// Where the lane-assist camera looks, by camera mode, in the frame around the anchor position.
#include "Map/Source/Map/Views/LaneAssist3D/LaneAssistCameraPose.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Navigation::CRouteRoadData;

const Library::DOUBLEPOSITION kAnchor(100000.0, 50000.0);
constexpr float kCorrection = 0.5f;
constexpr float kTilt = -30.0f;

CRouteRoadData Road(std::vector<LONGPOSITION> points)
{
    CRouteRoadData road;
    road.m_geometry = std::move(points);
    return road;
}

TEST(LaneAssistCameraPose, RouteRoadLooksFromItsFirstPointTowardsTheNextRoad)
{
    // Road 0 from (100000, 50000) north to road 1, which starts 20 east and 20 north of it; road 1 is the last.
    const std::vector<CRouteRoadData> roads{Road({{100000, 50000}, {100000, 50020}}),
                                            Road({{100040, 50020}, {100080, 50020}}), Road({})};
    struct Case
    {
        size_t index;
        size_t clamped;
        bool placed;
        float x, y, yaw;
    };
    const Case cases[] = {
        // target (0, 0); the next road's first point is (40 × 0.5, 20) away: yaw -atan2(20, 20).
        {0, 0, true, 0.0f, 0.0f, -0.78539816f},
        // The next road has no points: the camera stays.
        {2, 2, false, 0, 0, 0},
        // Past the last road: clamped to it, and it has no points.
        {7, 2, false, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "road " << c.index);
        size_t index = c.index;
        const auto pose = Map::RouteRoadCameraPose(roads, index, kAnchor, kCorrection, kTilt);
        EXPECT_EQ(index, c.clamped);
        ASSERT_EQ(pose.has_value(), c.placed);
        if (!pose)
            continue;
        EXPECT_FLOAT_EQ(static_cast<float>(pose->target.x), c.x);
        EXPECT_FLOAT_EQ(static_cast<float>(pose->target.y), c.y);
        EXPECT_EQ(pose->target.z, 0.0);
        EXPECT_NEAR(pose->rotation.y, c.yaw, 1e-6f);
        EXPECT_NEAR(pose->rotation.x, -30.0f * 3.141592f / 180.0f, 1e-7f);
        EXPECT_EQ(pose->rotation.z, 0.0f);
    }
}

TEST(LaneAssistCameraPose, TheLastRoadLooksNorthAndARoadWithoutNextPointsTowardsItsEnd)
{
    // The last road: yaw 0 at its first point, (20 × 0.5, 10).
    std::vector<CRouteRoadData> roads{Road({{100020, 50010}, {100020, 50030}})};
    size_t index = 5;
    auto pose = Map::RouteRoadCameraPose(roads, index, kAnchor, kCorrection, kTilt);
    ASSERT_TRUE(pose);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(pose->rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pose->target.x), 10.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pose->target.y), 10.0f);
    // A next road without points: towards the chosen road's own end, due east.
    roads = {Road({{100000, 50000}, {100040, 50000}}), Road({})};
    index = 0;
    pose = Map::RouteRoadCameraPose(roads, index, kAnchor, kCorrection, kTilt);
    ASSERT_TRUE(pose);
    EXPECT_NEAR(pose->rotation.y, -1.5707963f, 1e-6f);
    // No roads: the camera stays.
    roads.clear();
    EXPECT_FALSE(Map::RouteRoadCameraPose(roads, index, kAnchor, kCorrection, kTilt));
}

TEST(LaneAssistCameraPose, VehicleLooksAtItsPositionAlongItsCourse)
{
    struct Case
    {
        float course;
        float yaw;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{90.0f, -1.570796f}, Case{270.0f, -4.712388f}})
    {
        SCOPED_TRACE(c.course);
        Position::CLocation location(Library::DOUBLEPOSITION(100010.0, 49990.0));
        location.m_course = Library::Heading(c.course);
        const auto pose = Map::VehicleCameraPose(location, kAnchor, kCorrection, kTilt);
        ASSERT_TRUE(pose);
        EXPECT_NEAR(pose->rotation.y, c.yaw, 1e-6f);
        EXPECT_FLOAT_EQ(static_cast<float>(pose->target.x), 5.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(pose->target.y), -10.0f);
    }
    // Invalid within the relative tolerance: no pose.
    Position::CLocation lost(Library::DOUBLEPOSITION(-DBL_MAX * (1 - DBL_EPSILON / 2), -DBL_MAX));
    EXPECT_FALSE(Map::VehicleCameraPose(lost, kAnchor, kCorrection, kTilt));
}

TEST(LaneAssistCameraPose, LocalCoordinatesNarrowTheDifferencesBeforeScaling)
{
    // Near the antimeridian the difference is exact in double, then rounded to float, then scaled.
    const Library::DOUBLEPOSITION anchor(17999999.5, 4373110.25);
    const Library::Point2 local =
        Map::LaneAssistLocal(Library::DOUBLEPOSITION(18000010.0, 4373100.0), anchor, 0.72259203f);
    EXPECT_EQ(local.x, 10.5f * 0.72259203f);
    EXPECT_EQ(local.y, -10.25f);
}
}  // namespace
