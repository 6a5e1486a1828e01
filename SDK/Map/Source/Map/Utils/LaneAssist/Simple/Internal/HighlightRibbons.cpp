/*
 * Turns each highlight pair of a bone into a textured strip of vertex pairs, left vertex first,
 * appended to the mesh. A pair that stays on its lane follows the lane's edges directly. A lane
 * change first builds a middle path, thins it near the ends, moves the ends to the tangent points
 * of their arcs and then emits front fan, rows and back fan in that order. Triangle indices are
 * worked out from that order, so vertices must not be added in between or in another sequence.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/HighlightRibbons.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/BonePreparation.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CentreLineSmoothing.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CircleJoins.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include <cmath>

namespace Map::LaneAssistSimple
{
namespace
{
using LaneAssist::kHighlightU0;
using LaneAssist::kHighlightU1;

constexpr uint32_t kFanColour = 0xff1428cd;
constexpr float kDebugWidth = 0.05f;

// The ribbon's rows along the path C, half a lane to each side, widened by the miter at inner points.
void AddRows(const std::vector<Library::Point2>& c, float halfLane, LaneAssist::CMesh& mesh)
{
    const size_t n = c.size();
    for (size_t i = 0; i < n; ++i)
    {
        Library::Point2 across;
        if (i == 0 || i + 1 == n)
            across = LeftOf(i == 0 ? LaneAssist::Unit(c[1] - c[0]) : LaneAssist::Unit(c[n - 1] - c[n - 2])) * halfLane;
        else
        {
            // Dividing by the cosine keeps the strip's width along the segments through a bend. At
            // a right angle between equal segments the cosine is 0.707, so the row reaches 1.414
            // half lanes to each side.
            const Library::Point2 chord = LaneAssist::Unit(c[i + 1] - c[i - 1]);
            const float cosine = LaneAssist::Unit(c[i] - c[i - 1]).Dot(chord);
            // A path that turns back on itself keeps the plain width rather than an unbounded miter.
            across = LeftOf(chord) * (std::abs(cosine) > 0.01f ? halfLane / cosine : halfLane);
        }
        mesh.Add(c[i] + across, kHighlightU1, 0.0f);
        mesh.Add(c[i] - across, kHighlightU0, 0.0f);
    }
}

void AddStraightRibbon(const SkeletBone& bone, const SkeletLane& lane, LaneAssist::CMesh& mesh)
{
    const Polyline& line = bone.m_Polyline;
    // Taken before the first vertex is added: row r then has its left vertex at base + 2r and its
    // right one at base + 2r + 1.
    const uint32_t base = mesh.Base();
    for (size_t k = 0; k < line.m_vPoints.size(); ++k)
    {
        const float t = line.m_vLengths[k];
        mesh.Add(Across(line, k, LeftEdgeAt(lane, t)), kHighlightU1, 0.0f);
        mesh.Add(Across(line, k, RightEdgeAt(lane, t)), kHighlightU0, 0.0f);
    }
    for (uint32_t r = 0; r + 1 < line.m_vPoints.size(); ++r)
    {
        const uint32_t a = base + 2 * r;
        mesh.Triangle(a, a + 2, a + 1);
        mesh.Triangle(a + 1, a + 2, a + 3);
    }
}

// Drops the points next to each end that lie within its end circles.
void ThinPath(std::vector<Library::Point2>& c, const Library::Point2& frontNormal, const Library::Point2& backNormal,
              float halfLane)
{
    if (c.size() > 2)
    {
        // The front neighbour must lie outside the end circles, since a point inside an arc's
        // circle has no tangent to it. The search stops at the last point without testing it, so
        // both ends survive and the path never falls below two points, which the callers' c[1] and
        // c[n - 2] need.
        size_t i = 1;
        while (i + 1 < c.size() && !OutsideEndCircles(c[i], c.front(), RightOf(frontNormal), halfLane))
            ++i;
        c.erase(c.begin() + 1, c.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (c.size() > 2)
    {
        size_t j = c.size() - 2;
        while (j > 0 && !OutsideEndCircles(c[j], c.back(), RightOf(backNormal), halfLane))
            --j;
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(j) + 1, c.end() - 1);
    }
}

void DrawFanLine(const SkeletBone& bone, const Library::Point2& centre, const Library::Point2& rim)
{
    if (bone.m_pSettings->m_ptrDebugObject != nullptr)
        bone.m_pSettings->m_ptrDebugObject->AddLineDir(centre, rim - centre, kFanColour, kDebugWidth);
}

void AddLaneChangeRibbon(const SkeletBone& bone, const SkeletLane& entry, const SkeletLane& exit,
                         LaneAssist::CMesh& mesh)
{
    const Polyline& line = bone.m_Polyline;
    const float halfLane = bone.m_pSettings->m_fLaneWidth * 0.5f;
    const float verticesPerRadian = VerticesPerRadian(*bone.m_pSettings);
    std::vector<Library::Point2> c;
    for (size_t k = 0; k < line.m_vPoints.size(); ++k)
    {
        const float t = line.m_vLengths[k];
        // The edges run from the entry lane's start to the exit lane's end, so t has to grow from
        // 0 at the front to 1 at the back. With the entry middle at 2 and the exit middle at -2,
        // the path lies at 1 for t = 0.25.
        const float left = entry.m_fStartLeft + (exit.m_fEndLeft - entry.m_fStartLeft) * t;
        const float right = entry.m_fStartRight + (exit.m_fEndRight - entry.m_fStartRight) * t;
        c.push_back(Across(line, k, 0.5f * (left + right)));
    }
    const Library::Point2 frontNormal = line.m_vNormals.front();
    const Library::Point2 backNormal = line.m_vNormals.back();
    ThinPath(c, frontNormal, backNormal, halfLane);

    CircleJoin front;
    CircleJoin back;
    bool backSide = false;
    // With no inner point left the two arcs depend on each other and must share one tangent;
    // otherwise each end can turn towards its own neighbour independently.
    if (c.size() == 2)
    {
        std::tie(front, back) = FindCircleJoins(c.front(), frontNormal, c.back(), backNormal, halfLane);
        backSide = back.m_bSide;
    }
    else
    {
        front = FindCircleJoin(c.front(), frontNormal, c[1], halfLane);
        back = FindCircleJoin(c.back(), backNormal * -1.0f, c[c.size() - 2], halfLane);
        // This call got the reversed normal, so its side is flipped to mean the same as in the
        // other branch: the centre lies on the side backNormal points to.
        backSide = !back.m_bSide;
    }
    if (front.m_bFound)
        c.front() = front.m_ptTangent;
    if (back.m_bFound)
        c.back() = back.m_ptTangent;

    // The fan rims lie one lane width from their circle's centre, on the side of the ribbon's row they close.
    const uint32_t first = mesh.Base();
    // The added 1 gives a found arc at least one triangle, and the cast rounds down: 0.9 radians
    // at 5 vertices per radian give 5.5, hence 5 steps of 0.18.
    const uint32_t frontCount =
        front.m_bFound ? static_cast<uint32_t>(std::abs(front.m_fAngle) * verticesPerRadian + 1.0f) : 0;
    const uint32_t left0 = first + frontCount;
    const uint32_t right0 = left0 + 1;
    if (frontCount > 0)
    {
        // c[0] is already the tangent point here, so u stands square to the tangent. Turned by the
        // full angle it matches frontNormal, so the rim starts at the lane's original corner and
        // closes in on the first row as k grows.
        const Library::Point2 u = LeftOf(LaneAssist::Unit(c[1] - c[0]));
        const float delta = front.m_fAngle / static_cast<float>(frontCount);
        const float sign = front.m_bSide ? -1.0f : 1.0f;
        const float texU = front.m_bSide ? kHighlightU0 : kHighlightU1;
        for (uint32_t k = 0; k < frontCount; ++k)
        {
            const Library::Point2 rim = front.m_ptCentre + Rotated(u, front.m_fAngle - delta * static_cast<float>(k)) *
                                                               (2.0f * sign * halfLane);
            mesh.Add(rim, texU, 0.0f);
            DrawFanLine(bone, front.m_ptCentre, rim);
            // The fan turns about the row vertex that coincides with the circle's centre: right0
            // when the centre is on the right, left0 otherwise. Both are indexed before AddRows
            // creates them. On the right-hand rim the last step must name right0, as the index
            // after the rim is left0.
            if (!front.m_bSide)
                mesh.Triangle(first + k, first + k + 1, right0);
            else
                mesh.Triangle(first + k, left0, k + 1 == frontCount ? right0 : first + k + 1);
        }
    }
    AddRows(c, halfLane, mesh);
    const uint32_t rows = static_cast<uint32_t>(c.size());
    for (uint32_t r = 0; r + 1 < rows; ++r)
    {
        const uint32_t a = left0 + 2 * r;
        mesh.Triangle(a, a + 2, a + 1);
        mesh.Triangle(a + 1, a + 2, a + 3);
    }
    if (!back.m_bFound)
        return;
    const uint32_t backCount = static_cast<uint32_t>(std::abs(back.m_fAngle) * verticesPerRadian + 1.0f);
    const uint32_t leftLast = left0 + 2 * (rows - 1);
    const uint32_t rightLast = leftLast + 1;
    const uint32_t back0 = rightLast + 1;
    // Also measured after the end point moved, so turning d by the full angle gives backNormal and
    // the last rim vertex meets the lane's original corner.
    const Library::Point2 d = LeftOf(LaneAssist::Unit(c[c.size() - 1] - c[c.size() - 2]));
    const float delta = backCount > 0 ? back.m_fAngle / static_cast<float>(backCount) : 0.0f;
    const float sign = backSide ? -1.0f : 1.0f;
    const float texU = backSide ? kHighlightU0 : kHighlightU1;
    for (uint32_t k = 0; k < backCount; ++k)
    {
        const Library::Point2 rim =
            back.m_ptCentre + Rotated(d, delta * static_cast<float>(k + 1)) * (2.0f * sign * halfLane);
        mesh.Add(rim, texU, 0.0f);
        DrawFanLine(bone, back.m_ptCentre, rim);
        // The first triangle starts from the last row's outer vertex, later ones from the rim
        // vertex just before; the inner vertex of that row is the pivot.
        const uint32_t previous = k == 0 ? (backSide ? rightLast : leftLast) : back0 + k - 1;
        if (!backSide)
            mesh.Triangle(previous, back0 + k, rightLast);
        else
            mesh.Triangle(previous, leftLast, back0 + k);
    }
}

bool IsLane(const SkeletBone& bone, int32_t lane)
{
    // The sign is tested before the cast, which would turn a negative lane into a huge index. Both
    // the count and the vector's size bound it, as they are separate values.
    return lane >= 0 && lane < bone.m_nLaneCount && static_cast<size_t>(lane) < bone.m_vLanes.size();
}
}  // namespace

void AddHighlightRibbons(const SkeletBone& bone, LaneAssist::CMesh& mesh)
{
    // The ribbon builders read the second and the last but one point unchecked.
    if (bone.m_Polyline.m_vPoints.size() < 2)
        return;
    for (const HighlightInfo& pair : bone.m_vHighlights)
    {
        // Pairs come from the bone's own marks; one that names no lane of it has nothing to draw on.
        if (!IsLane(bone, pair.m_nEntryLane) || !IsLane(bone, pair.m_nExitLane))
            continue;
        const SkeletLane& entry = bone.m_vLanes[static_cast<size_t>(pair.m_nEntryLane)];
        if (pair.m_nEntryLane == pair.m_nExitLane)
            AddStraightRibbon(bone, entry, mesh);
        else
            AddLaneChangeRibbon(bone, entry, bone.m_vLanes[static_cast<size_t>(pair.m_nExitLane)], mesh);
    }
}
}  // namespace Map::LaneAssistSimple
