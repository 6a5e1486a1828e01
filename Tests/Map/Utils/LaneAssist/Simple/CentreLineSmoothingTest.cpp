/*
 * Builds a skeleton bone from a single road and runs SmoothCentreLine on it, once for straight
 * roads and once for a road whose front direction was changed by hand. The first test pins how
 * many inner points a straight span gets and what lengths are stored with them. The second looks
 * at the arc put in where the road's end direction and its first segment differ.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CentreLineSmoothing.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssistSimple::Polyline;
using Map::LaneAssistSimple::SkeletBone;

SkeletBone Bone(const Map::LaneAssistGeneratorSettings& settings, const std::vector<Library::LONGPOSITION>& points,
                const std::string& lanes)
{
    return Map::LaneAssistSimple::GenerateBone(settings, MorvaTest::LaneAssistRoute({{1, points, lanes}})[0]);
}

// vertPerRadians acts as the angle in radians between two points of an arc, so a smaller value
// gives more points; the default is about 10 degrees.
Map::LaneAssistGeneratorSettings Settings(int32_t interpolation, float vertPerRadians = 0.17453289f)
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    settings.m_nLaneInterpolation = interpolation;
    settings.m_fVertPerRadians = vertPerRadians;
    return settings;
}

//   A=================B      straight, the ends along the road: no arc, the inner points evenly spaced on AB
TEST(CentreLineSmoothingTest, AStraightRoadIsSubdividedByItsWidth)
{
    // Two lanes give a half width of 5, and a span gets one step per half width up to the
    // interpolation limit. A span of 20 gives 20 / 5 = 4 steps of 5; a span of 120 would give 24,
    // is cut to 6, and so has steps of 20. A span of 7 is 1.4 half widths, below the 1.5 needed
    // for a split.
    const struct
    {
        const char* name;
        std::vector<Library::LONGPOSITION> points;
        std::string lanes;
        int32_t interpolation;
        std::vector<float> xs;
    } cases[] = {
        {"20 road widths, at most 6 steps",
         {{0, 0}, {120, 0}},
         "through:true|through:true",
         6,
         {0, 20, 40, 60, 80, 100, 120}},
        {"4 half widths: 4 steps", {{0, 0}, {20, 0}}, "through:true|through:true", 6, {0, 5, 10, 15, 20}},
        {"a span below 1.5 half widths: none", {{0, 0}, {7, 0}}, "through:true|through:true", 6, {0, 7}},
        {"interpolation 1 switches it off", {{0, 0}, {120, 0}}, "through:true|through:true", 1, {0, 120}},
        {"a negative interpolation counts as 0", {{0, 0}, {120, 0}}, "through:true|through:true", -3, {0, 120}},
        {"a road without lanes", {{0, 0}, {120, 0}}, "", 6, {0, 120}},
        {"points near the ends are thinned out", {{0, 0}, {0, 0}, {20, 0}, {20, 0}}, "through:true", 0, {0, 20}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::LaneAssistGeneratorSettings settings = Settings(c.interpolation);
        SkeletBone bone = Bone(settings, c.points, c.lanes);
        const Polyline line = Map::LaneAssistSimple::SmoothCentreLine(bone);
        ASSERT_EQ(line.m_vPoints.size(), c.xs.size());
        ASSERT_EQ(line.m_vLengths.size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i)
        {
            EXPECT_NEAR(line.m_vPoints[i].x, c.xs[i], 1e-3f) << i;
            EXPECT_NEAR(line.m_vPoints[i].y, 0.0f, 1e-3f) << i;
        }
        EXPECT_EQ(line.m_vLengths.front(), 0.0f);
        // The lengths are those of the single steps, not running totals: 0 and six times 20 add up
        // to 120, where totals of 0, 20, ... 120 would add up to 420.
        EXPECT_NEAR(std::accumulate(line.m_vLengths.begin(), line.m_vLengths.end(), 0.0f), c.xs.back(), 1e-3f);
        // Smoothing fills points and lengths only; normals and half widths are still to be
        // computed afterwards.
        EXPECT_TRUE(line.m_vNormals.empty() && line.m_vHalfWidths.empty());
        // The bone holds two points more than the road, so indices into one don't fit the other.
        // The thinning shows in the line alone: the road with doubled ends still has 4 + 2 points
        // in its bone.
        EXPECT_EQ(bone.m_vPoints.size(), c.points.size() + 2);
    }
}

//      A                   the front direction, fixed at a joint to point east, disagrees with AB: an arc of the
//       \                  road's half width turns from A onto the line towards B; its points record no length
//        \
//         B
TEST(CentreLineSmoothingTest, AnEndDirectionThatDisagreesGetsAnArc)
{
    // The last value lies above the largest step of 0.785398, an eighth of a turn, and must give
    // the same bound as the second.
    for (const float vertPerRadians : {0.17453289f, 0.785398f, 1.0f})
    {
        SCOPED_TRACE(vertPerRadians);
        // Interpolation 0 keeps subdivision out, so points beyond the road's own three come from
        // arcs.
        const Map::LaneAssistGeneratorSettings settings = Settings(0, vertPerRadians);
        SkeletBone bone = Bone(settings, {{0, 0}, {100, -100}, {200, -100}}, "through:true|through:true");
        // A lone bone has no joint to fix its direction, so the test does it. In the frame the
        // first segment runs 45 degrees to the south-east, which disagrees with east.
        bone.m_ptFrontDir = Point2(1, 0);
        const Polyline line = Map::LaneAssistSimple::SmoothCentreLine(bone);
        ASSERT_GT(line.m_vPoints.size(), 4u);
        EXPECT_NEAR(line.m_vPoints[0].x, 0.0f, 1e-3f);
        EXPECT_NEAR(line.m_vPoints[0].y, 0.0f, 1e-3f);
        EXPECT_EQ(line.m_vLengths[0], 0.0f);
        EXPECT_EQ(line.m_vLengths[1], 0.0f);
        for (const Point2& p : line.m_vPoints)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // The arc's points lie on a circle of the half width around one centre: the first two are one step apart.
        const float chord = (line.m_vPoints[1] - line.m_vPoints[0]).Length();
        const float step = std::min(vertPerRadians, 0.785398f);
        // Two points a step apart on a circle of radius 5 have a chord of 2 * 5 * sin(step / 2):
        // about 0.87 for the default step, 3.83 for the largest. It is an upper bound, since an
        // arc may be divided more finely.
        EXPECT_LE(chord, 2.0f * 5.0f * std::sin(step / 2.0f) + 1e-3f);
    }
}
}  // namespace
