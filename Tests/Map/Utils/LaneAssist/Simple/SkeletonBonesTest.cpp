#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using Map::LaneAssistSimple::BuildSkeleton;
using Map::LaneAssistSimple::GenerateBone;
using Map::LaneAssistSimple::InsertBones;
using Map::LaneAssistSimple::SkeletBone;
using MorvaTest::LaneAssistRoad;
using MorvaTest::LaneAssistRoute;

Map::LaneAssistGeneratorSettings AtOrigin(const Library::DOUBLEPOSITION& origin = Library::DOUBLEPOSITION::Null)
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = origin;
    return settings;
}

// The bone's lanes from the left as the road notation gives them: whether each is taken, and whether it ends.
std::string Lanes(const SkeletBone& bone)
{
    std::string text;
    for (auto lane = bone.m_vLanes.rbegin(); lane != bone.m_vLanes.rend(); ++lane)
    {
        text += text.empty() ? "" : "|";
        text += lane->m_bHighlighted ? "true" : "false";
        text += lane->m_bEnding ? ":ending" : (lane->m_bForming ? ":forming" : "");
    }
    return text;
}

// "AB > BX BC": a bone by the names of its end points, then its children's in order.
std::vector<std::string> Tree(const std::vector<SkeletBone>& bones, const std::map<std::pair<int, int>, char>& names)
{
    const auto name = [&](const SkeletBone& bone)
    {
        const auto at = [&](const Point2& p) { return names.at({static_cast<int>(p.x), static_cast<int>(p.y)}); };
        return std::string{at(bone.m_vPoints.front()), at(bone.m_vPoints.back())};
    };
    std::vector<std::string> tree;
    for (const SkeletBone& bone : bones)
    {
        std::string line = name(bone) + " >";
        for (const int32_t child : bone.m_vChildren)
        {
            line += " " + name(bones[child]);
            EXPECT_EQ(&bones[bones[child].m_nParent], &bone) << line;
        }
        tree.push_back(line);
    }
    return tree;
}

TEST(SkeletonBonesTest, RoadPointsMapIntoTheFrameAroundTheOrigin)
{
    const struct
    {
        const char* name;
        Library::DOUBLEPOSITION origin;
        LONGPOSITION point;
        Point2 expected;
    } cases[] = {
        {"the origin itself", {0, 0}, {0, 0}, {0, 0}},
        {"100 units north: y points south", {0, 0}, {0, 100}, {0, -100}},
        {"east at 60 degrees north: half the units", {0, 6000000}, {100, 6000000}, {50, 0}},
        {"near the pole the x scale stays 0.01", {0, 9000000}, {100, 9000000}, {1, 0}},
        {"an origin between map units", {0.5, -0.5}, {10, 10}, {9.5f, -10.5f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::LaneAssistGeneratorSettings settings = AtOrigin(c.origin);
        const LONGPOSITION beyond(c.point.lX + 10, c.point.lY);
        const SkeletBone bone = GenerateBone(settings, LaneAssistRoute({{1, {c.point, beyond}, "through:true"}})[0]);
        EXPECT_NEAR(bone.m_vPoints[0].x, c.expected.x, 1e-4f);
        EXPECT_NEAR(bone.m_vPoints[0].y, c.expected.y, 1e-4f);
        EXPECT_EQ(bone.m_pSettings, &settings);
    }
}

//   A---B          the front direction from the first two points, the back direction from the last two;
//       |          a road whose first two points coincide has no front direction, never a NaN one
//       C
TEST(SkeletonBonesTest, EndDirectionsAreUnitVectorsOfTheEndSegments)
{
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    const SkeletBone bone = GenerateBone(settings, LaneAssistRoute({{1, {{0, 0}, {30, 0}, {30, -40}}, ""}})[0]);
    EXPECT_EQ(bone.m_ptFrontDir, Point2(1, 0));
    EXPECT_EQ(bone.m_ptBackDir, Point2(0, 1));
    EXPECT_EQ(bone.m_nLaneCount, 0);
    EXPECT_TRUE(bone.m_vLanes.empty());

    const SkeletBone stuck =
        GenerateBone(settings, LaneAssistRoute({{1, {{5, 5}, {5, 5}, {9, 5}}, "through:true"}})[0]);
    EXPECT_EQ(stuck.m_ptFrontDir, Point2::Null);
    EXPECT_EQ(stuck.m_ptBackDir, Point2(1, 0));
}

// A highlighted lane that ends hands the route to the nearest lane towards the middle that does not end: lanes
// right of the middle look left, the others look right; none found, the highlight is lost.
TEST(SkeletonBonesTest, AnEndingLaneHandsItsHighlightTowardsTheMiddle)
{
    const struct
    {
        const char* name;
        std::string lanes;
        std::string expected;
    } cases[] = {
        {"right of the middle: to the lane on its left",
         "through:false|through:false|through:true:ending|through:false", "false|true|false:ending|false"},
        {"the lane on its left ends too: one further",
         "through:false|through:false:ending|through:true:ending|through:false",
         "true|false:ending|false:ending|false"},
        {"every lane towards the middle and beyond ends: lost",
         "through:false:ending|through:false:ending|through:true:ending|through:false",
         "false:ending|false:ending|false:ending|false"},
        {"left of the middle: to the lane on its right",
         "through:false|through:true:ending|through:false|through:false", "false|false:ending|true|false"},
        {"the lane on its right ends too: one further",
         "through:false|through:true:ending|through:false:ending|through:false",
         "false|false:ending|false:ending|true"},
        {"a lane handed to from the right is kept", "through:false|through:false|through:false|through:true:ending",
         "false|false|true|false:ending"},
        {"a single ending lane: lost", "through:true:ending", "false:ending"},
        {"forming lanes keep their highlight", "through:true:forming|through:false", "true:forming|false"},
    };
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SkeletBone bone = GenerateBone(settings, LaneAssistRoute({{1, {{0, 0}, {100, 0}}, c.lanes}})[0]);
        EXPECT_EQ(Lanes(bone), c.expected);
        EXPECT_EQ(bone.m_nLaneCount, static_cast<int32_t>(bone.m_vLanes.size()));
    }
}

//          X       Y
//         /       /
//   A----B--E----C----D       route AB, BE (one point), BC, CD; BX leaves at B, CY and CZ (one point) at C
//
// The road of one point makes no bone and leaves no gap; every route bone's children are its leaving roads, then
// the next route bone.
TEST(SkeletonBonesTest, RouteRoadsChainAndLeavingRoadsHangUnderTheirRouteRoad)
{
    const std::map<std::pair<int, int>, char> names{{{0, 0}, 'A'},   {{100, 0}, 'B'},   {{200, 0}, 'C'},
                                                    {{300, 0}, 'D'}, {{130, -30}, 'X'}, {{230, -30}, 'Y'}};
    const std::vector<Navigation::CRouteRoadData> roads =
        LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "through:true", 0},
                         {2, {{150, 0}}, "through:true", 0},
                         {3, {{100, 0}, {200, 0}}, "through:true|through:false", 0},
                         {4, {{200, 0}, {300, 0}}, "through:true", 0}},
                        {{1, {{10, {{100, 0}, {130, 30}}, "right:false"}}},
                         {3, {{11, {{200, 0}, {230, 30}}, "right:false"}, {12, {{200, 0}}, "right:false"}}}},
                        /*complexJunctions=*/true);
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    const std::vector<SkeletBone> bones = BuildSkeleton(settings, roads);

    EXPECT_EQ(Tree(bones, names), (std::vector<std::string>{"AB > BX BC", "BC > CY CD", "CD >", "BX >", "CY >"}));
    EXPECT_EQ(bones[0].m_nParent, -1);
    EXPECT_TRUE(bones[0].m_bComplexJunction);
    EXPECT_TRUE(bones[1].m_bComplexJunction);
    EXPECT_FALSE(bones[2].m_bComplexJunction);
    EXPECT_EQ(Lanes(bones[1]), "true|false");
}

TEST(SkeletonBonesTest, NoUsableRouteRoadMakesNoBone)
{
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    EXPECT_TRUE(BuildSkeleton(settings, {}).empty());
    EXPECT_TRUE(BuildSkeleton(settings, LaneAssistRoute({{1, {{0, 0}}, "through:true"}})).empty());
}

//   A----B----C----D      the tree AB > BC > CD, with BX leaving at B:   X
//                                                                          \ (from B)
// Pieces cut later splice in: one without children continues its parent's end and takes over the parent's children;
// one with children takes its first child's place under that child's parent.
TEST(SkeletonBonesTest, InsertedBonesSpliceIntoTheTree)
{
    const std::map<std::pair<int, int>, char> names{{{0, 0}, 'A'},   {{100, 0}, 'B'},   {{200, 0}, 'C'},
                                                    {{300, 0}, 'D'}, {{130, -30}, 'X'}, {{50, 0}, 'P'},
                                                    {{150, 0}, 'Q'}, {{250, 0}, 'R'},   {{-50, 0}, 'S'}};
    const Map::LaneAssistGeneratorSettings settings = AtOrigin();
    const auto piece = [&](Library::Point2 from, Library::Point2 to, int32_t parent, std::vector<int32_t> children)
    {
        SkeletBone bone;
        bone.m_pSettings = &settings;
        bone.m_vPoints = {from, to};
        bone.m_nParent = parent;
        bone.m_vChildren = std::move(children);
        return bone;
    };
    const struct
    {
        const char* name;
        std::vector<SkeletBone> pieces;
        std::vector<std::string> expected;
        const char* logged;
    } cases[] = {
        {"an end piece of AB takes over AB's children",
         {piece({50, 0}, {100, 0}, 0, {})},
         {"AB > PB", "BC > CD", "CD >", "BX >", "PB > BX BC"},
         nullptr},
        {"a front piece of CD takes CD's place under BC",
         {piece({200, 0}, {250, 0}, -1, {2})},
         {"AB > BX BC", "BC > CR", "CD >", "BX >", "CR > CD"},
         nullptr},
        {"a front piece of the root has no parent",
         {piece({-50, 0}, {0, 0}, -1, {0})},
         {"AB > BX BC", "BC > CD", "CD >", "BX >", "SA > AB"},
         nullptr},
        {"a piece without parent or children stays out; the next still splices in",
         {piece({100, 0}, {150, 0}, -1, {}), piece({150, 0}, {200, 0}, 1, {})},
         {"AB > BX BC", "BC > QC", "CD >", "BX >", "BQ >", "QC > CD"},
         "E LaneAssist: Inserting road without parent"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<SkeletBone> bones =
            BuildSkeleton(settings, LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "through:true"},
                                                     {2, {{100, 0}, {200, 0}}, "through:true"},
                                                     {3, {{200, 0}, {300, 0}}, "through:true"}},
                                                    {{1, {{10, {{100, 0}, {130, 30}}, "right:false"}}}}));
        ASSERT_EQ(Tree(bones, names), (std::vector<std::string>{"AB > BX BC", "BC > CD", "CD >", "BX >"}));
        CLogCapture log;
        InsertBones(bones, std::vector<SkeletBone>(c.pieces));
        EXPECT_EQ(Tree(bones, names), c.expected);
        EXPECT_EQ(log.Lines(), c.logged != nullptr ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    }
}
}  // namespace
