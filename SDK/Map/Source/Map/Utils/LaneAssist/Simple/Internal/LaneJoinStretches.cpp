/*
 * Splits a bone into an optional front stretch, a plain middle and an optional end stretch, so
 * that lane changes happen in bones of their own. CutLaneJoinStretches works on the line as it
 * shrinks: the front cut hands its remainder to the end cut, and what is left after both becomes
 * the bone's line. Each stretch takes over the outer end of the bone, with its direction, lock and
 * factor, while the inner ends share a direction computed from both sides of the cut. The bone's
 * highlights and lanes are replaced last, because both stretches are built from the old ones.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneJoinStretches.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/PolylineCut.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonBones.h"

#include <algorithm>
#include <numeric>

namespace Map::LaneAssistSimple
{
namespace
{
constexpr float kStretchLanes = 2.5999999f;

bool ChangesLanes(const SkeletBone& bone)
{
    // A single highlighted path that leaves on another lane than it entered is enough to ask for a
    // front stretch.
    return std::any_of(bone.m_vHighlights.begin(), bone.m_vHighlights.end(),
                       [](const HighlightInfo& pair) { return pair.m_nEntryLane != pair.m_nExitLane; });
}

bool AnyLane(const SkeletBone& bone, bool SkeletLane::*flag)
{
    return std::any_of(bone.m_vLanes.begin(), bone.m_vLanes.end(),
                       [flag](const SkeletLane& lane) { return lane.*flag; });
}

// The lanes of a stretch where the lanes with `flag` change width: those lanes and the lane before each lose their
// divider, and the other flag is cleared everywhere.
std::vector<SkeletLane> StretchLanes(const std::vector<SkeletLane>& lanes, bool SkeletLane::*flag,
                                     bool SkeletLane::*other)
{
    // Works on a copy, so the bone's flags are still there for the other stretch. A lane that both
    // forms and ends therefore forms in the front stretch and ends in the end stretch.
    std::vector<SkeletLane> stretch = lanes;
    for (size_t i = 0; i < stretch.size(); ++i)
    {
        stretch[i].*other = false;
        if (stretch[i].*flag)
        {
            stretch[i].m_nDividerType = 0;
            if (i > 0)
                stretch[i - 1].m_nDividerType = 0;
        }
    }
    return stretch;
}

// Parent, children, directions and line keep their defaults here; the caller fills in those that
// its end of the bone needs.
SkeletBone Stretch(const SkeletBone& bone, std::vector<SkeletLane> lanes)
{
    SkeletBone stretch;
    stretch.m_pSettings = bone.m_pSettings;
    stretch.m_vLanes = std::move(lanes);
    stretch.m_nLaneCount = static_cast<int32_t>(stretch.m_vLanes.size());
    return stretch;
}

// The direction across a cut: the mean of the segments that meet there.
Library::Point2 AcrossCut(const Polyline& before, const Polyline& after)
{
    // Reads the last two points before the cut and the first two after it, so neither line may
    // have fewer than two.
    const std::vector<Library::Point2>& a = before.m_vPoints;
    const std::vector<Library::Point2>& b = after.m_vPoints;
    return LaneAssist::Unit((a[a.size() - 1] - a[a.size() - 2]) + (b[1] - b[0]));
}
}  // namespace

void CutLaneJoinStretches(std::vector<SkeletBone>& bones, int32_t index, Polyline&& line,
                          std::vector<SkeletBone>& stretches)
{
    SkeletBone& bone = bones[static_cast<size_t>(index)];
    if (!bone.m_pSettings->m_bGenerateJoins)
    {
        // Without joins the bone keeps its lane flags and the whole line.
        bone.m_Polyline = std::move(line);
        return;
    }
    const bool front = ChangesLanes(bone) || AnyLane(bone, &SkeletLane::m_bForming);
    const bool end = AnyLane(bone, &SkeletLane::m_bEnding);
    const float stretchLength = bone.m_pSettings->m_fLaneWidth * kStretchLanes;
    const float minCut = bone.m_pSettings->m_fPolylineMinCutLength;
    float total = std::accumulate(line.m_vLengths.begin(), line.m_vLengths.end(), 0.0f);
    const int32_t count = (front ? 1 : 0) + (end ? 1 : 0);
    if (count == 0 || total <= static_cast<float>(count) * stretchLength)
    {
        bone.m_Polyline = std::move(line);
        return;
    }
    std::vector<SkeletBone> made;
    if (front)
    {
        SkeletBone stretch =
            Stretch(bone, StretchLanes(bone.m_vLanes, &SkeletLane::m_bForming, &SkeletLane::m_bEnding));
        stretch.m_vHighlights = bone.m_vHighlights;
        auto [cut, rest] = FrontCutPolyLine(std::move(line), stretchLength, minCut);
        const Library::Point2 u = AcrossCut(cut, rest);
        stretch.m_Polyline = std::move(cut);
        line = std::move(rest);
        stretch.m_vChildren = {index};
        stretch.m_ptFrontDir = bone.m_ptFrontDir;
        stretch.m_bFrontLocked = bone.m_bFrontLocked;
        stretch.m_fFrontFactor = bone.m_fFrontFactor;
        stretch.m_ptBackDir = u;
        stretch.m_nLaneOffset = bone.m_nLaneOffset;
        bone.m_nLaneOffset = 0;
        bone.m_ptFrontDir = u;
        // Keeps total in step with the shortened line, since the end cut is measured from the
        // line's new start.
        total -= stretchLength;
        made.push_back(std::move(stretch));
    }
    if (end)
    {
        SkeletBone stretch =
            Stretch(bone, StretchLanes(bone.m_vLanes, &SkeletLane::m_bEnding, &SkeletLane::m_bForming));
        // Has to come before the bone's highlights and lanes are replaced below.
        stretch.m_vHighlights = ComputeHighlights(bone, stretch, {}, /*mapIntoTo=*/true);
        auto [rest, cut] = FrontCutPolyLine(std::move(line), total - stretchLength, minCut);
        const Library::Point2 u = AcrossCut(rest, cut);
        line = std::move(rest);
        stretch.m_Polyline = std::move(cut);
        // A parent without children tells InsertBones to put the stretch behind the bone, where it
        // adopts the bone's children.
        stretch.m_nParent = index;
        stretch.m_ptBackDir = bone.m_ptBackDir;
        stretch.m_bBackLocked = bone.m_bBackLocked;
        stretch.m_fBackFactor = bone.m_fBackFactor;
        stretch.m_ptFrontDir = u;
        bone.m_ptBackDir = u;
        made.push_back(std::move(stretch));
    }
    SkeletBone plain = bone;
    for (SkeletLane& lane : plain.m_vLanes)
    {
        lane.m_bForming = false;
        lane.m_bEnding = false;
    }
    bone.m_vHighlights = ComputeHighlights(bone, plain, {}, /*mapIntoTo=*/true);
    bone.m_vLanes = std::move(plain.m_vLanes);
    bone.m_nLaneCount = static_cast<int32_t>(bone.m_vLanes.size());
    // Appending may move the elements of stretches, which would leave the bone reference dangling
    // if stretches were the same vector as bones.
    MoveAppend(stretches, made);
    bone.m_Polyline = std::move(line);
}
}  // namespace Map::LaneAssistSimple
