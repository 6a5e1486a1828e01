/*
 * Checks how CutLaneJoinStretches splits pieces off a bone's centre line where lanes form, end or
 * are changed by the route. The line comes from SmoothCentreLine and is handed over separately;
 * afterwards the bone holds the shortened middle and the pieces are appended to the stretches
 * vector, the front one first. The tests then look at lengths, lane flags, dividers, highlights
 * and the links that place each piece before or after the bone.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneJoinStretches.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CentreLineSmoothing.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace
{
using Map::LaneAssistSimple::HighlightInfo;
using Map::LaneAssistSimple::Polyline;
using Map::LaneAssistSimple::SkeletBone;

// Sums the step lengths, the distance of each point from the one before. The start value must be
// 0.0f, because std::accumulate adds in the type of that value and an int 0 would drop the
// fractions at each step.
float LengthOf(const Polyline& line)
{
    return std::accumulate(line.m_vLengths.begin(), line.m_vLengths.end(), 0.0f);
}

// Runs the whole sequence for one straight road and keeps what the cut leaves behind.
struct Cut
{
    // Declared before the bones because they point to their settings: members are destroyed in
    // reverse order, and a copied Cut would hold bones that still point into the source object.
    Map::LaneAssistGeneratorSettings settings;
    std::vector<SkeletBone> bones;
    std::vector<SkeletBone> stretches;

    Cut(int32_t length, const std::string& lanes, bool joins = true)
    {
        // With the origin at zero on the equator one map unit is one unit of the frame, so the
        // lengths in the tables can be read directly from the road's points.
        settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
        settings.m_bGenerateJoins = joins;
        bones = Map::LaneAssistSimple::BuildSkeleton(settings,
                                                     MorvaTest::LaneAssistRoute({{1, {{0, 0}, {length, 0}}, lanes}}));
        Polyline line = Map::LaneAssistSimple::SmoothCentreLine(bones[0]);
        // The index 0 names the bone being cut, and it is also the number that the stretches store
        // as their child or parent.
        Map::LaneAssistSimple::CutLaneJoinStretches(bones, 0, std::move(line), stretches);
    }
};

//   A==============================B      a road of two lanes, width 5: stretches of 13 at its front and back
TEST(LaneJoinStretchesTest, StretchesAreCutWhereLanesFormOrEnd)
{
    const struct
    {
        const char* name;
        int32_t length;
        std::string lanes;
        bool joins;
        std::vector<float> stretchLengths;  // front stretch first
        // What remains of the bone's own line: 30 less two stretches of 13 leaves 4, and less one
        // leaves 17. At 25 the two would need 26, so neither is cut and the bone keeps its full
        // length.
        float rest;
        bool flagsKept;  // the bone's lanes still form or end
    } cases[] = {
        {"a forming and an ending lane", 30, "through:false:forming|through:true:ending", true, {13, 13}, 4, false},
        {"too short for both stretches", 25, "through:false:forming|through:true:ending", true, {}, 25, true},
        {"a forming lane only", 30, "through:false:forming|through:true", true, {13}, 17, false},
        {"an ending lane only", 30, "through:false|through:true:ending", true, {13}, 17, false},
        {"joins off", 30, "through:false:forming|through:true:ending", false, {}, 30, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Cut cut(c.length, c.lanes, c.joins);
        // Must stop the test on a mismatch, since the loop below indexes the expected lengths by
        // stretch.
        ASSERT_EQ(cut.stretches.size(), c.stretchLengths.size());
        for (size_t i = 0; i < cut.stretches.size(); ++i)
        {
            EXPECT_NEAR(LengthOf(cut.stretches[i].m_Polyline), c.stretchLengths[i], 1e-3f) << "stretch " << i;
            EXPECT_TRUE(cut.stretches[i].m_vPoints.empty()) << "a stretch's geometry is its centre line only";
        }
        const SkeletBone& bone = cut.bones[0];
        EXPECT_NEAR(LengthOf(bone.m_Polyline), c.rest, 1e-3f);
        // Lane 0 is the one that may end and lane 1 the one that may form; with the or, a single
        // flag surviving a cut is enough to fail the rows that expect false.
        EXPECT_EQ(bone.m_vLanes[0].m_bEnding || bone.m_vLanes[1].m_bForming, c.flagsKept);
    }
}

//   A=====|====================|=====B    the front stretch hangs before the bone, the end stretch after it; in each,
//   forming      plain lanes      ending   the changing lane and the lane before it lose their dividers
TEST(LaneJoinStretchesTest, TheStretchesCarryTheChangingLanes)
{
    const Cut cut(30, "through:false:forming|through:true:ending|through:true");
    ASSERT_EQ(cut.stretches.size(), 2u);
    const SkeletBone& front = cut.stretches[0];
    const SkeletBone& end = cut.stretches[1];
    // The links are what InsertBones later works from: a piece with children goes in before its
    // first child, while one with only a parent continues that parent's end.
    EXPECT_EQ(front.m_vChildren, std::vector<int32_t>{0});
    EXPECT_EQ(end.m_nParent, 0);
    // Lane 0 is the rightmost; lane 1 ends, lane 2 forms.
    EXPECT_TRUE(front.m_vLanes[2].m_bForming && !front.m_vLanes[1].m_bEnding);
    // Forming lane 2 clears dividers 2 and 1 in the front stretch, and ending lane 1 clears
    // dividers 1 and 0 in the end stretch. The remaining lane of each must keep a non-zero type,
    // which shows that the clearing stops there.
    EXPECT_EQ(front.m_vLanes[2].m_nDividerType, 0u);
    EXPECT_EQ(front.m_vLanes[1].m_nDividerType, 0u);
    EXPECT_NE(front.m_vLanes[0].m_nDividerType, 0u);
    EXPECT_TRUE(end.m_vLanes[1].m_bEnding && !end.m_vLanes[2].m_bForming);
    EXPECT_EQ(end.m_vLanes[1].m_nDividerType, 0u);
    EXPECT_EQ(end.m_vLanes[0].m_nDividerType, 0u);
    EXPECT_NE(end.m_vLanes[2].m_nDividerType, 0u);
    // The cuts meet the bone along the road.
    EXPECT_NEAR(front.m_ptBackDir.x, 1.0f, 1e-4f);
    // The road runs along x, so the direction on either side of a cut must be (1, 0). The bone
    // needs a new front direction too, since its line now starts at the cut.
    EXPECT_NEAR(cut.bones[0].m_ptFrontDir.x, 1.0f, 1e-4f);
    EXPECT_NEAR(end.m_ptFrontDir.x, 1.0f, 1e-4f);
}

//   A==============================B    the highlighted path moves from lane 0 to lane 1 in the road: a front stretch
TEST(LaneJoinStretchesTest, ALaneChangeMakesAFrontStretch)
{
    Map::LaneAssistGeneratorSettings settings;
    settings.m_posOrigin = Library::DOUBLEPOSITION::Null;
    std::vector<SkeletBone> bones = Map::LaneAssistSimple::BuildSkeleton(
        settings, MorvaTest::LaneAssistRoute({{1, {{0, 0}, {30, 0}}, "through:true|through:false"}}));
    // Has to be set before the cut: no lane of this road forms or ends, so the differing entry 0
    // and exit 1 are the only reason for a stretch.
    bones[0].m_vHighlights = {HighlightInfo{0, 1}};
    std::vector<SkeletBone> stretches;
    Map::LaneAssistSimple::CutLaneJoinStretches(bones, 0, Map::LaneAssistSimple::SmoothCentreLine(bones[0]), stretches);
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_EQ(stretches[0].m_vHighlights, (std::vector<HighlightInfo>{{0, 1}}));
    EXPECT_EQ(stretches[0].m_vLanes[0].m_nDividerType, bones[0].m_vLanes[0].m_nDividerType) << "dividers kept";
    EXPECT_NEAR(LengthOf(stretches[0].m_Polyline), 13.0f, 1e-3f);
}
}  // namespace
