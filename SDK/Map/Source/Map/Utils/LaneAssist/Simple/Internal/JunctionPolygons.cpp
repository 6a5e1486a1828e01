/*
 * Clears the space where a parent road meets its children, and bridges it for highlighted lanes.
 * CutEnds measures how far the road edges run into each other, PullEndsBack builds the polygon
 * from those edges and moves the ends, and MakeConnector then spans the gap between the moved
 * ends. The order matters: cuts and polygon corners come from the positions before the move,
 * connectors from those after it. Moves spread into neighbouring bones through MoveSkeletBone.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/JunctionPolygons.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace Map::LaneAssistSimple
{
namespace
{
// Farthest a road end is pulled back from its junction.
constexpr float kMaxCut = 10.0f;
// Room left between a pulled-back end and the polygon's edge.
constexpr float kCutMargin = 0.4f;
constexpr float kPolygonMargin = 0.1f;
constexpr uint32_t kCrossingColour = 0xff32f08c;
constexpr uint32_t kPullBackColour = 0xff96f0f0;
constexpr float kDebugWidth = 0.05f;

struct Line
{
    Library::Point2 m_ptPoint;
    Library::Point2 m_ptDir;
};

struct JunctionEnd
{
    // Points into the caller's bone vector, which must not grow while ends are held; connectors
    // are therefore collected in a separate vector.
    SkeletBone* m_pBone = nullptr;
    bool m_bAtBack = false;
    float m_fCut = 0.0f;
    Line m_lineRight;
    Line m_lineLeft;
};

JunctionEnd MakeEnd(SkeletBone& bone, bool atBack)
{
    const Library::Point2 point = atBack ? bone.m_vPoints.back() : bone.m_vPoints.front();
    const Library::Point2 along = atBack ? bone.m_ptBackDir : bone.m_ptFrontDir;
    const float halfWidth = static_cast<float>(bone.m_nLaneCount) * bone.m_pSettings->m_fLaneWidth * 0.5f;
    // Cuts are measured into the road, away from the junction: backwards from a parent's last
    // point, forwards from a child's first. Right and left still follow the bone's own direction.
    const Library::Point2 away = atBack ? -along : along;
    return {&bone, atBack, 0.0f, {point + RightOf(along) * halfWidth, away}, {point + LeftOf(along) * halfWidth, away}};
}

// Two road edges that cross raise both ends' cuts to the crossing; edges about parallel never do, and edges at an
// angle only when they cross ahead of both ends.
void CutAtCrossing(const LaneAssistGeneratorSettings& settings, JunctionEnd& endA, const Line& a, JunctionEnd& endB,
                   const Line& b)
{
    const auto [found, t] = LaneAssist::StraightLineIntersection(a.m_ptPoint, a.m_ptDir, b.m_ptPoint, b.m_ptDir);
    const float dot = a.m_ptDir.Dot(b.m_ptDir);
    // Edges within about 11.5 degrees of a right angle count even when they cross behind an end.
    // Others need a positive distance on both edges and a dot product below 0.9, about 26 degrees
    // apart.
    const bool usable = std::abs(dot) < 0.2f || (dot < 0.9f && t.x > 0.0f && t.y > 0.0f);
    if (!found || !usable)
        return;
    if (settings.m_ptrDebugObject != nullptr)
    {
        settings.m_ptrDebugObject->AddLineDir(a.m_ptPoint, a.m_ptDir * (t.x + 1.0f), kCrossingColour, kDebugWidth);
        settings.m_ptrDebugObject->AddLineDir(b.m_ptPoint, b.m_ptDir * (t.y + 1.0f), kCrossingColour, kDebugWidth);
    }
    // The largest crossing wins, up to the limit: crossings at 3 and then 12 give cuts of 3 and
    // then 10. As cuts start at 0, a negative distance never lowers them.
    endA.m_fCut = std::min(std::max(t.x, endA.m_fCut), kMaxCut);
    endB.m_fCut = std::min(std::max(t.y, endB.m_fCut), kMaxCut);
}

std::vector<JunctionEnd> CutEnds(std::vector<SkeletBone>& bones, const SkeletJoint& joint)
{
    SkeletBone& p = bones[joint.m_nParent];
    std::vector<JunctionEnd> ends{MakeEnd(p, /*atBack=*/true)};
    for (const int32_t child : joint.m_vChildren)
        ends.push_back(MakeEnd(bones[child], /*atBack=*/false));
    // Every pair of ends is compared once, each edge of one against each edge of the other: a
    // parent with two children makes 3 pairs and 12 tests.
    for (size_t i = 0; i + 1 < ends.size(); ++i)
        for (size_t j = i + 1; j < ends.size(); ++j)
        {
            JunctionEnd& x = ends[i];
            JunctionEnd& y = ends[j];
            CutAtCrossing(*p.m_pSettings, x, x.m_lineRight, y, y.m_lineRight);
            CutAtCrossing(*p.m_pSettings, x, x.m_lineRight, y, y.m_lineLeft);
            CutAtCrossing(*p.m_pSettings, x, x.m_lineLeft, y, y.m_lineRight);
            CutAtCrossing(*p.m_pSettings, x, x.m_lineLeft, y, y.m_lineLeft);
        }
    return ends;
}

void PullEndsBack(std::vector<SkeletBone>& bones, SkeletBone& p, const std::vector<JunctionEnd>& ends)
{
    for (const JunctionEnd& end : ends)
    {
        const Library::Point2& d = end.m_lineRight.m_ptDir;
        // For a cut of 3 the road end moves by 3.4 while the polygon's corners sit 3.5 from the
        // old end, so the polygon reaches 0.1 into the road.
        const float ext = end.m_fCut + kCutMargin;
        p.m_vJunctionPolygon.push_back(end.m_lineRight.m_ptPoint + d * (ext + kPolygonMargin));
        p.m_vJunctionPolygon.push_back(end.m_lineLeft.m_ptPoint + d * (ext + kPolygonMargin));
        const Library::Point2 offset = d * ext;
        // A zero direction gives a zero offset, by whose length MovePointsInReach would divide.
        if ((offset * 2.0f).LengthSquared() <= 0.0f)
            continue;
        const std::vector<Library::Point2>& points = end.m_pBone->m_vPoints;
        if (p.m_pSettings->m_ptrDebugObject != nullptr)
            p.m_pSettings->m_ptrDebugObject->AddLineDir(end.m_bAtBack ? points.back() : points.front(), offset,
                                                        kPullBackColour, kDebugWidth);
        MoveSkeletBone(bones, *end.m_pBone, offset, end.m_bAtBack);
    }
    auto [made, hull] = LaneAssist::MakeConvexHull(std::move(p.m_vJunctionPolygon));
    if (!made)
        MORVA_LOG(Warn) << "LaneAssist: Could not create convex hull.";
    p.m_vJunctionPolygon = std::move(hull);
}

// A bone across the junction polygon from the parent's highlighted lanes into the child's.
SkeletBone MakeConnector(const SkeletBone& p, std::vector<SkeletBone>& bones, int32_t child,
                         std::vector<HighlightInfo>&& pairs)
{
    SkeletBone& c = bones[child];
    SkeletBone k;
    k.m_pSettings = p.m_pSettings;
    k.m_bIntersectionInternal = true;
    k.m_vPoints = {p.m_vPoints.back(), c.m_vPoints.front()};
    k.m_vHighlights = std::move(pairs);
    const int32_t entry = k.m_vHighlights.front().m_nEntryLane;
    const int32_t exit = k.m_vHighlights.front().m_nExitLane;
    // The connector holds just the parent's highlighted lanes, renumbered from 0, so the child's
    // offset must be counted from the connector instead of the parent. With lanes 1 and 2
    // highlighted, the pairs {1, 1} and {2, 2} become {0, 0} and {1, 1}, and a child offset of 2
    // becomes 1. The pair list must not be empty.
    k.m_nLaneOffset = entry;
    c.m_nLaneOffset -= exit;
    for (HighlightInfo& h : k.m_vHighlights)
    {
        // The lane is copied while the entry still counts in the parent's lanes; the subtraction
        // below changes it to the connector's.
        SkeletLane lane = p.m_vLanes[h.m_nEntryLane];
        lane.m_bForming = false;
        lane.m_bEnding = false;
        k.m_vLanes.push_back(lane);
        h.m_nEntryLane -= entry;
        h.m_nExitLane -= exit;
    }
    k.m_nLaneCount = static_cast<int32_t>(k.m_vLanes.size());
    k.m_vChildren = {child};
    k.m_ptFrontDir = p.m_ptBackDir;
    k.m_bFrontLocked = true;
    k.m_vPoints.front() += LeftOf(p.m_ptBackDir) * LaneShift(p, k);
    k.m_ptBackDir = c.m_ptFrontDir;
    k.m_bBackLocked = true;
    k.m_vPoints.back() -= LeftOf(c.m_ptFrontDir) * LaneShift(k, c);
    // The segments beside the connector enter the end factors too, so parent and child need at
    // least two points each.
    const Library::Point2 a = p.m_vPoints.back() - p.m_vPoints[p.m_vPoints.size() - 2];
    const Library::Point2 m = k.m_vPoints.back() - k.m_vPoints.front();
    const Library::Point2 b = c.m_vPoints[1] - c.m_vPoints[0];
    k.m_fFrontFactor = PhantomFactor((a + m).Dot(p.m_ptBackDir), m.Dot(p.m_ptBackDir));
    k.m_fBackFactor = PhantomFactor((m + b).Dot(c.m_ptFrontDir), m.Dot(c.m_ptFrontDir));
    // Comes after the connector's lanes and the child's new offset are set, because the mapping
    // reads both.
    c.m_vHighlights = ComputeHighlights(k, c, {}, /*mapIntoTo=*/true);
    return k;
}

// Walks one bone from the moved end; false when a point out of reach ended the walk.
bool MovePointsInReach(std::vector<Library::Point2>& points, const Library::Point2& anchor,
                       const Library::Point2& delta, const Library::Point2& offset, bool atBack)
{
    const float length = offset.Length();
    const Library::Point2 u = offset * (1.0f / length);
    const float reachSquared = (2.0f * length) * (2.0f * length);
    for (size_t n = 0; n < points.size(); ++n)
    {
        Library::Point2& point = points[atBack ? points.size() - 1 - n : n];
        // Only the part of q along the offset weakens the move. With an offset of length 4, a
        // point 2 ahead moves by 3 and one 6 ahead by 1, landing at 5 and 7, so their order holds.
        // At distance 8 the walk stops.
        const Library::Point2 q = point - anchor + delta;
        if (q.LengthSquared() >= reachSquared)
            return false;
        point += offset - u * (q.Dot(u) * 0.5f);
    }
    return true;
}
}  // namespace

std::vector<SkeletBone> GenerateJunction(std::vector<SkeletBone>& bones, const SkeletJoint& joint,
                                         std::vector<SkeletBone>&& connectors)
{
    SkeletBone& p = bones[joint.m_nParent];
    PullEndsBack(bones, p, CutEnds(bones, joint));
    for (const int32_t child : joint.m_vChildren)
    {
        SkeletBone& c = bones[child];
        for (SkeletLane& lane : c.m_vLanes)
            lane.m_bForming = false;
        if (c.m_vHighlights.empty())
            continue;
        // Matching the parent with itself pairs each highlighted lane with the same lane. The list
        // is rebuilt for each child since MakeConnector takes it over.
        std::vector<HighlightInfo> pairs = ComputeHighlights(p, p, {}, /*mapIntoTo=*/false);
        if (!pairs.empty())
            connectors.push_back(MakeConnector(p, bones, child, std::move(pairs)));
    }
    return std::move(connectors);
}

void MoveSkeletBone(std::vector<SkeletBone>& bones, SkeletBone& bone, const Library::Point2& offset, bool atBack)
{
    struct MoveBoneInfo
    {
        SkeletBone* m_pBone;
        Library::Point2 m_ptDelta;
    };
    // A copy, because the first step moves this very point while later distances are measured from
    // its old place.
    const Library::Point2 anchor = atBack ? bone.m_vPoints.back() : bone.m_vPoints.front();
    std::deque<MoveBoneInfo> queue{{&bone, Library::Point2::Null}};
    while (!queue.empty())
    {
        const MoveBoneInfo next = queue.front();
        queue.pop_front();
        SkeletBone& b = *next.m_pBone;
        // Both ends are saved before the walk shifts them. Their gap to the next bone's end is
        // passed on as its delta, so distances there are measured as if the two bones touched.
        const Library::Point2 oldFirst = b.m_vPoints.front();
        const Library::Point2 oldLast = b.m_vPoints.back();
        if (!MovePointsInReach(b.m_vPoints, anchor, next.m_ptDelta, offset, atBack))
            continue;
        if (!atBack)
        {
            for (const int32_t child : b.m_vChildren)
                queue.push_back({&bones[child], oldLast - bones[child].m_vPoints.front()});
        }
        else if (b.m_nParent != -1)
            queue.push_back({&bones[b.m_nParent], oldFirst - bones[b.m_nParent].m_vPoints.back()});
    }
}
}  // namespace Map::LaneAssistSimple
