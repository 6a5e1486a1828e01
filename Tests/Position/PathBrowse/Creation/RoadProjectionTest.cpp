/*
 * Checks ProjectOntoRoad, which finds the point of a road nearest to a position and returns the
 * segment, the fraction t on it, the distance to it and the length along the road up to it. Roads
 * are short point lists placed around kAt, so the expected values follow from simple differences
 * of coordinates. One test covers the choice of segment, the other what happens past the ends.
 */
#include "Position/Source/PathBrowse/Creation/RoadProjection.h"

#include "Position/Source/PathBrowse/Trajectory/TrajectoryViewImpl.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

namespace
{
using Position::Trajectory::ProjectOntoRoad;

const Library::LONGPOSITION kAt(742000, 4373000);

// Mend: at Monaco's latitude 25 units of longitude are 20 m and 20 units of latitude 22 m. Measured in position
// units the east-west offset looks larger and the farther segment wins; in metres the nearer one does.
TEST(RoadProjection, TheNearestSegmentInMetresWins)
{
    const Position::TrajectoryViewImpl road({{742025, 4372980}, {742025, 4373020}, {741975, 4373020}});
    const auto inUnits = Library::Geometry::PolyProject(road.begin(), road.end(), kAt.d(), true);
    EXPECT_EQ(inUnits.index, 1u) << "the planar projection the fix replaces";

    const auto onRoad = ProjectOntoRoad(road, kAt.d(), /*clampEnds=*/true);
    // The foot is (742025, 4373000), halfway up the first segment: t is 0.5 and along is half that
    // segment's length.
    EXPECT_EQ(onRoad.segment, 0u);
    EXPECT_NEAR(onRoad.t, 0.5, 1e-9);
    EXPECT_NEAR(onRoad.distance, Library::Geometry::HaversineDistance(kAt, Library::LONGPOSITION(742025, 4373000)),
                1e-6);
    EXPECT_NEAR(onRoad.along,
                Library::Geometry::HaversineDistance(Library::LONGPOSITION(742025, 4372980),
                                                     Library::LONGPOSITION(742025, 4373000)),
                1e-6);
}

TEST(RoadProjection, OpenEndsLetThePositionFallBeyondTheRoad)
{
    const Position::TrajectoryViewImpl road({{741900, 4373000}, {741950, 4373000}, {741980, 4373000}});
    struct Case
    {
        bool clampEnds;
        double t;
        size_t segment;
    };
    // The position is 20 units past the end of a last segment 30 units long. Clamped, t stops at
    // 1; open, it runs on to 50 / 30, about 1.667, still on segment 1.
    for (const Case c : {Case{true, 1.0, 1}, Case{false, 20.0 / 30.0 + 1.0, 1}})
    {
        const auto onRoad = ProjectOntoRoad(road, kAt.d(), c.clampEnds);
        EXPECT_EQ(onRoad.segment, c.segment);
        EXPECT_NEAR(onRoad.t, c.t, 1e-9);
    }
    const Position::TrajectoryViewImpl single({{741900, 4373000}});
    // One point makes no segment to project onto. The negative distance says so, and a caller has
    // to test for it before using the rest.
    EXPECT_LT(ProjectOntoRoad(single, kAt.d(), true).distance, 0.0);
}
}  // namespace
