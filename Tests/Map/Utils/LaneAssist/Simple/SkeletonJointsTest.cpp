#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/JunctionPolygons.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssistSimple::SkeletBone;
using Map::LaneAssistSimple::SkeletJoint;
using MorvaTest::LaneAssistRoad;
using MorvaTest::LaneAssistRoute;

void ExpectPoints(const std::vector<Point2>& actual, const std::vector<Point2>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << "point " << i;
    }
}

struct Skeleton
{
    Map::LaneAssistGeneratorSettings settings;
    std::vector<SkeletBone> bones;
    std::vector<SkeletJoint> joints;
    std::vector<SkeletBone> connectors;

    Skeleton(const std::vector<LaneAssistRoad>& route, const std::map<uint32_t, std::vector<LaneAssistRoad>>& leaving,
             bool complexJunctions = false, float junctionThreshold = 0.4f)
    {
        settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
        settings.m_fJunctionThreshold = junctionThreshold;
        bones = Map::LaneAssistSimple::BuildSkeleton(settings, LaneAssistRoute(route, leaving, complexJunctions));
        joints = Map::LaneAssistSimple::BuildJoints(bones);
        connectors = Map::LaneAssistSimple::ConnectRoads(bones, joints);
    }
};

//   A=========B---------C     AB east into BC east, lane width 5
//
// The wider road stays put and the narrower one moves so that lane k of AB continues in lane k − offset of BC;
// equal widths share the move half and half. Only a parent that moves has its end fixed.
TEST(SkeletonJointsTest, AStraightJointLinesTheLanesUp)
{
    const struct
    {
        const char* name;
        std::string abLanes, bcLanes;
        int32_t offset;
        std::vector<Point2> ab, bc;
        bool abLocked;
    } cases[] = {
        {"2 lanes into 3: AB's end moves 2.5 left",
         "through:true|through:true",
         "through:true|through:true|through:true",
         0,
         {{0, 0}, {100, 2.5f}},
         {{100, 0}, {200, 0}},
         true},
        {"equal lanes, offset 1: 2.5 each",
         "through:true|through:true",
         "through:true|through:true",
         1,
         {{0, 0}, {100, 2.5f}},
         {{100, -2.5f}, {200, -2.5f}},
         true},
        {"3 lanes into 2: BC moves half a lane",
         "through:true|through:true|through:true",
         "through:true|through:true",
         0,
         {{0, 0}, {100, 0}},
         {{100, 2.5f}, {200, 2.5f}},
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Skeleton skeleton({{1, {{0, 0}, {100, 0}}, c.abLanes}, {2, {{100, 0}, {200, 0}}, c.bcLanes, c.offset}},
                                {});
        ASSERT_EQ(skeleton.joints.size(), 1u);
        ExpectPoints(skeleton.bones[0].m_vPoints, c.ab);
        ExpectPoints(skeleton.bones[1].m_vPoints, c.bc);
        EXPECT_EQ(skeleton.bones[0].m_bBackLocked, c.abLocked);
        EXPECT_TRUE(skeleton.bones[1].m_bFrontLocked);
        EXPECT_FALSE(skeleton.bones[0].m_bJunction);
        EXPECT_FLOAT_EQ(skeleton.bones[1].m_fFrontFactor, 1.0f);
        EXPECT_TRUE(skeleton.connectors.empty());
    }
}

//       C                 BC turns back so sharply that the mean direction of AB and BC is square to BC:
//        \                no phantom control point can be scaled along it, and both keep their plain scale
//   A=====B
TEST(SkeletonJointsTest, ASquareMeanDirectionLeavesThePhantomScalesPlain)
{
    const Skeleton skeleton({{1, {{0, 0}, {100, 0}}, "through:true"}, {2, {{100, 0}, {50, -50}}, "through:true"}}, {},
                            false, /*junctionThreshold=*/-1.0f);
    ASSERT_FALSE(skeleton.bones[0].m_bJunction);
    EXPECT_FLOAT_EQ(skeleton.bones[1].m_fFrontFactor, 1.0f);
    EXPECT_TRUE(std::isfinite(skeleton.bones[0].m_fBackFactor));
}

//   A=========B---------C
//              \                BX leaves at B: 60 east, 80 south (its dot with AB is 0.6)
//               X
TEST(SkeletonJointsTest, AJointIsAJunctionWhenAFollowingRoadTurnsBelowTheThreshold)
{
    const struct
    {
        const char* name;
        float threshold;
        bool junction;
    } cases[] = {
        {"below the threshold", 0.61f, true},
        {"exactly at it", 0.6f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Skeleton skeleton({{1, {{0, 0}, {100, 0}}, "through:true"}, {2, {{100, 0}, {200, 0}}, "through:true"}},
                                {{1, {{10, {{100, 0}, {160, -80}}, "right:false"}}}}, false, c.threshold);
        EXPECT_EQ(skeleton.bones[0].m_bJunction, c.junction);
        EXPECT_EQ(skeleton.bones[0].m_vJunctionPolygon.empty(), !c.junction);
    }
}

//   A=========B=========C     a complex junction at B; CY leaves the route at C, where BC ends
//                        \
//                         Y
TEST(SkeletonJointsTest, OnAComplexJunctionARoadFromTheNextEndJoinsItsJoint)
{
    const Skeleton skeleton({{1, {{0, 0}, {100, 0}}, "through:true"}, {2, {{100, 0}, {200, 0}}, "through:true"}},
                            {{1, {{10, {{200, 0}, {230, -30}}, "right:false"}}}}, /*complexJunctions=*/true);
    ASSERT_EQ(skeleton.joints.size(), 2u);
    EXPECT_EQ(skeleton.joints[0].m_nParent, 0);
    EXPECT_EQ(skeleton.joints[0].m_vChildren, (std::vector<int32_t>{1}));
    EXPECT_EQ(skeleton.joints[1].m_nParent, 1);
    EXPECT_EQ(skeleton.joints[1].m_vChildren, (std::vector<int32_t>{2}));
    EXPECT_FALSE(skeleton.bones[0].m_bJunction);
}

//   A=========B---------C     AB's right lane turns into BX at right angles; a junction polygon joins the three
//             |               road ends, and a connector carries the highlighted lane across it into BX
//             X
TEST(SkeletonJointsTest, AJunctionPullsTheEndsBackAndConnectsTheHighlightedLanes)
{
    const Skeleton skeleton(
        {{1, {{0, 0}, {100, 0}}, "through:false|right:true"}, {2, {{100, 0}, {200, 0}}, "through:false|through:false"}},
        {{1, {{10, {{100, 0}, {100, -100}}, "right:true:forming"}}}});
    const SkeletBone& ab = skeleton.bones[0];
    ASSERT_TRUE(ab.m_bJunction);
    EXPECT_GE(ab.m_vJunctionPolygon.size(), 3u);
    EXPECT_LT(ab.m_vPoints.back().x, 100.0f);
    EXPECT_GT(skeleton.bones[1].m_vPoints.front().x, 100.0f);
    EXPECT_GT(skeleton.bones[2].m_vPoints.front().y, 0.0f);
    EXPECT_FALSE(skeleton.bones[2].m_vLanes[0].m_bForming);

    ASSERT_EQ(skeleton.connectors.size(), 1u);
    const SkeletBone& connector = skeleton.connectors[0];
    EXPECT_TRUE(connector.m_bIntersectionInternal);
    EXPECT_EQ(connector.m_nLaneCount, 1);
    EXPECT_EQ(connector.m_vChildren, (std::vector<int32_t>{2}));
    EXPECT_EQ(connector.m_vHighlights, (std::vector<Map::LaneAssistSimple::HighlightInfo>{{0, 0}}));
    for (const Point2& p : connector.m_vPoints)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(connector.m_fFrontFactor) && std::isfinite(connector.m_fBackFactor));
}

//   S====T====U              a move of one end falls off along its direction and stops at twice its length;
//                            a bone moved whole carries it on into the bone beyond
TEST(SkeletonJointsTest, MovingAnEndFallsOffAndCarriesOnIntoTheNextBone)
{
    const struct
    {
        const char* name;
        std::vector<Point2> bone, next;
        Point2 offset;
        bool atBack;
        std::vector<Point2> movedBone, movedNext;
    } cases[] = {
        {"the front, stopping at the first point out of reach",
         {{0, 0}, {1, 0}, {2, 0}, {5, 0}},
         {{5, 0}, {9, 0}},
         {1, 0},
         false,
         {{1, 0}, {1.5f, 0}, {2, 0}, {5, 0}},
         {{5, 0}, {9, 0}}},
        {"the front of a short bone, on into its child",
         {{0, 0}, {1, 0}},
         {{1, 0}, {3, 0}},
         {1, 0},
         false,
         {{1, 0}, {1.5f, 0}},
         {{1.5f, 0}, {3, 0}}},
        {"the back, on into its parent",
         {{-1, 0}, {0, 0}},
         {{-3, 0}, {-1, 0}},
         {-1, 0},
         true,
         {{-1.5f, 0}, {-1, 0}},
         {{-3, 0}, {-1.5f, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<SkeletBone> bones(2);
        bones[0].m_vPoints = c.bone;
        bones[1].m_vPoints = c.next;
        if (c.atBack)
            bones[0].m_nParent = 1;
        else
            bones[0].m_vChildren = {1};
        Map::LaneAssistSimple::MoveSkeletBone(bones, bones[0], c.offset, c.atBack);
        ExpectPoints(bones[0].m_vPoints, c.movedBone);
        ExpectPoints(bones[1].m_vPoints, c.movedNext);
    }
}
}  // namespace
