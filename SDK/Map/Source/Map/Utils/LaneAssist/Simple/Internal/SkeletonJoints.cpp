/*
 * Turns the bone tree into joints and then lines up the roads at each of them. BuildJoints has to
 * run first, because it fixes which children belong to which joint and sets the highlights;
 * ConnectRoads then works through the joints in the order it is given, moving points of the bones
 * in place. Joints refer to bones by index, so the bone vector must not be reordered between the
 * two calls. New connector bones are collected in a separate vector and handed back instead of
 * being added to the tree here.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/JunctionPolygons.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/LaneHighlights.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>
#include <tuple>

namespace Map::LaneAssistSimple
{
namespace
{
bool SamePoint(const Library::Point2& a, const Library::Point2& b)
{
    // Exact comparison without a tolerance: points that differ by rounding count as separate.
    return a.x == b.x && a.y == b.y;
}

float LaneWidth(const SkeletBone& bone)
{
    return bone.m_pSettings->m_fLaneWidth;
}

SkeletJoint MakeJoint(std::vector<SkeletBone>& bones, int32_t parent)
{
    SkeletJoint joint;
    joint.m_nParent = parent;
    SkeletBone& b = bones[parent];
    // The parent must have children. Its last child never moves to another joint, so the joint
    // always has at least one child.
    const int32_t last = b.m_vChildren.back();
    for (const int32_t child : std::vector<int32_t>(b.m_vChildren))
    {
        // With children 1, 2, 3 where 1 starts at the end of 3, bone 3 gains child 1 and this
        // joint keeps 2 and 3. Child 1 also stays in the parent's own list.
        if (b.m_bComplexJunction && child != last &&
            SamePoint(bones[last].m_vPoints.back(), bones[child].m_vPoints.front()))
            bones[last].m_vChildren.push_back(child);
        else
            joint.m_vChildren.push_back(child);
    }
    b.m_bJunction = b.m_bComplexJunction && joint.m_vChildren.size() > 1;
    for (const int32_t child : b.m_vChildren)
        bones[child].m_vHighlights =
            ComputeHighlights(b, bones[child], std::move(bones[child].m_vHighlights), /*mapIntoTo=*/true);
    // Only the joint's list is sorted; the parent's list keeps its order. Equal lane counts stay
    // in input order.
    std::stable_sort(joint.m_vChildren.begin(), joint.m_vChildren.end(),
                     [&](int32_t x, int32_t y) { return bones[x].m_nLaneCount > bones[y].m_nLaneCount; });
    joint.m_nKey = bones[joint.m_vChildren.front()].m_nLaneCount;
    return joint;
}

// Lines the straight child s up with the parent's end; returns the direction the children start along and the
// part of the shift the parent took.
std::pair<Library::Point2, float> AlignStraightPair(SkeletBone& p, SkeletBone& s, bool junction)
{
    // For a parent of 2 lanes and a child of 3 with offset 0, the shift is -0.5 lane widths. The
    // parent takes it all, and the returned +0.5 cancels the child's own shift in ShiftChild.
    const float shift = LaneShift(p, s);
    if (p.m_nLaneCount < s.m_nLaneCount)
    {
        p.LockBack(shift, s.m_ptFrontDir, !junction);
        return {s.m_ptFrontDir, -shift};
    }
    if (p.m_nLaneCount > s.m_nLaneCount)
        return {p.m_ptBackDir, 0.0f};
    // Equal lane counts share the shift half and half. Segments of length 4 and 2 in one line give
    // factors 6 / 8 = 0.75 and 6 / 4 = 1.5, so both scaled segments reach 3 along u. Both bones
    // need two points.
    const Library::Point2 a = p.m_vPoints.back() - p.m_vPoints[p.m_vPoints.size() - 2];
    const Library::Point2 b = s.m_vPoints[1] - s.m_vPoints[0];
    const Library::Point2 u = LaneAssist::Unit(a + b);
    s.m_fFrontFactor = PhantomFactor((a + b).Length(), b.Dot(u));
    p.m_fBackFactor = PhantomFactor((a + b).Length(), a.Dot(u));
    p.LockBack(shift * 0.5f, u, !junction);
    return {u, -shift * 0.5f};
}

void ShiftChild(const SkeletBone& p, SkeletBone& c, const Library::Point2& end, const Library::Point2& dir, float extra)
{
    if (p.m_bJunction && !SamePoint(c.m_vPoints.front(), end))
        return;
    if (!p.m_bJunction)
        c.m_vPoints.front() = end;
    // Left and right swap for a child that points against the parent, so its shift changes sign.
    // This must be read before the front direction is overwritten below.
    const float side = c.m_ptFrontDir.Dot(p.m_ptBackDir) < 0.0f ? -1.0f : 1.0f;
    const Library::Point2 move = LeftOf(dir) * (LaneShift(p, c) * side + extra);
    c.m_bFrontLocked = true;
    if (!p.m_bJunction)
        c.m_ptFrontDir = dir;
    // A childless bone moves as a whole and keeps its shape; otherwise only the front moves, as
    // the far end belongs to the bone's own joint.
    if (c.m_vChildren.empty())
    {
        for (Library::Point2& point : c.m_vPoints)
            point += move;
        return;
    }
    c.m_vPoints.front() += move;
    // Moving one end of a two-point bone turns its only segment, so an unlocked back direction has
    // to follow.
    if (c.m_vPoints.size() == 2 && !c.m_bBackLocked && c.m_ptBackDir.LengthSquared() > 0.1f)
        c.m_ptBackDir = LaneAssist::Unit(c.m_vPoints[1] - c.m_vPoints[0]);
}

void ConnectJoint(std::vector<SkeletBone>& bones, const SkeletJoint& joint, std::vector<SkeletBone>& connectors)
{
    SkeletBone& p = bones[joint.m_nParent];
    const LaneAssistGeneratorSettings& settings = *p.m_pSettings;
    float maxDot = -1.0f;
    float minDot = 1.0f;
    int32_t straight = joint.m_vChildren.front();
    for (const int32_t child : joint.m_vChildren)
    {
        const float dot = bones[child].m_ptFrontDir.Dot(p.m_ptBackDir);
        // On a tie the earlier child wins, which has at least as many lanes.
        if (dot > maxDot)
        {
            maxDot = dot;
            straight = child;
        }
        minDot = std::min(minDot, dot);
    }
    p.m_bJunction = p.m_bJunction || minDot < settings.m_fJunctionThreshold;
    SkeletBone& s = bones[straight];
    // A copy, so the children are compared with the parent's end as it was before the alignment.
    const Library::Point2 end = p.m_vPoints.back();
    Library::Point2 dir = p.m_ptBackDir;
    float extra = 0.0f;
    if (!p.m_bJunction || (maxDot > settings.m_fStraightThreshold && SamePoint(s.m_vPoints.front(), end)) ||
        s.m_bIntersectionInternal)
        std::tie(dir, extra) = AlignStraightPair(p, s, p.m_bJunction);
    for (const int32_t child : joint.m_vChildren)
        ShiftChild(p, bones[child], end, dir, extra);
    if (p.m_bJunction && settings.m_bGenerateJunctions)
        connectors = GenerateJunction(bones, joint, std::move(connectors));
}
}  // namespace

float LaneShift(const SkeletBone& a, const SkeletBone& b)
{
    // For 3 lanes against 1, offset 0 gives +1 lane width, offset 1 gives 0 and offset 2 gives -1.
    return static_cast<float>((a.m_nLaneCount - b.m_nLaneCount) - 2 * b.m_nLaneOffset) * 0.5f * LaneWidth(a);
}

float PhantomFactor(float reach, float projection)
{
    return std::abs(projection) > FLT_EPSILON ? reach / (2.0f * projection) : 1.0f;
}

std::vector<SkeletJoint> BuildJoints(std::vector<SkeletBone>& bones)
{
    std::vector<SkeletJoint> joints;
    const auto root = std::find_if(bones.begin(), bones.end(), [](const SkeletBone& b) { return b.m_nParent == -1; });
    if (root == bones.end())
        return joints;
    std::deque<int32_t> queue{static_cast<int32_t>(root - bones.begin())};
    while (!queue.empty())
    {
        const int32_t b = queue.front();
        queue.pop_front();
        if (bones[b].m_vChildren.empty())
            continue;
        joints.push_back(MakeJoint(bones, b));
        // Children are queued after MakeJoint, so a last child has received its extra children
        // before its own turn comes.
        queue.insert(queue.end(), bones[b].m_vChildren.begin(), bones[b].m_vChildren.end());
    }
    std::stable_sort(joints.begin(), joints.end(),
                     [](const SkeletJoint& x, const SkeletJoint& y) { return x.m_nKey > y.m_nKey; });
    return joints;
}

std::vector<SkeletBone> ConnectRoads(std::vector<SkeletBone>& bones, const std::vector<SkeletJoint>& joints)
{
    std::vector<SkeletBone> connectors;
    for (const SkeletJoint& joint : joints)
        ConnectJoint(bones, joint, connectors);
    return connectors;
}
}  // namespace Map::LaneAssistSimple
