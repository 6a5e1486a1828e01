/*
 * Turns a prepared bone into textured triangles: border strips along the road edges, a ring and a
 * fill for the junction polygon, and one strip per lane. The functions read the line's normals and
 * its path parameter from 0 to 1, so the bone must have been prepared first. Each one notes the
 * mesh's base index before adding vertices and builds its triangles relative to it. Dashes run on
 * from bone to bone through the lanes' texture phase: AddLaneSurfaces advances it, then
 * HandOverTexPhase passes it to the children before they are drawn.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/RoadGeometry.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/BonePreparation.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include <cmath>

namespace Map::LaneAssistSimple
{
namespace
{
using LaneAssist::kBorderInnerU;
using LaneAssist::kBorderOuterU;

// Past this miter factor (a turn of 120 degrees or more) a corner of the junction ring is bevelled.
constexpr float kBevelMiter = 2.0f;

float Cross(const Library::Point2& v, const Library::Point2& w)
{
    return v.x * w.y - v.y * w.x;
}

// The cross-section of the border band at corner `current` of the junction polygon: `offset` out from the outline,
// `halfWidth` to each side; a sharp corner gets one cross-section square to each edge.
void AddJunctionCorner(const std::vector<Library::Point2>& polygon, float offset, float halfWidth, size_t previous,
                       size_t current, size_t next, LaneAssist::CMesh& mesh)
{
    const Library::Point2& p = polygon[current];
    const Library::Point2 d1 = LaneAssist::Unit(p - polygon[previous]);
    const Library::Point2 d2 = LaneAssist::Unit(polygon[next] - p);
    const Library::Point2 t = LaneAssist::Unit(d1 + d2);
    // This is the cosine of half the turn. A right-angled corner gives 0.707 and a miter factor of
    // 1.41; a turn of 120 degrees gives 0.5 and is bevelled.
    const float cosine = d1.Dot(t);
    // The side flips with the sense of the turn, so the offset falls on the same side of the
    // outline whether the polygon runs clockwise or the other way round.
    const float side = Cross(t, d1) < 0.0f ? -1.0f : 1.0f;
    const auto addPair = [&](const Library::Point2& across)
    {
        const Library::Point2 centre = p + across * (side * offset);
        mesh.Add(centre + across * halfWidth, kBorderOuterU, 0.0f);
        mesh.Add(centre - across * halfWidth, kBorderInnerU, 0.0f);
    };
    // A cosine of 0 or below (the outline turns back) is bevelled too: its miter has no bound.
    if (cosine <= 1.0f / kBevelMiter)
    {
        addPair(LeftOf(d1));
        addPair(LeftOf(d2));
    }
    else
        addPair(LeftOf(t) * (1.0f / cosine));
}

void AddEdgeBorders(const SkeletBone& bone, LaneAssist::CMesh& mesh)
{
    const Polyline& line = bone.m_Polyline;
    const size_t n = line.m_vPoints.size();
    // The first and last lanes are read below, so a bone without lanes gets no border.
    if (bone.m_nLaneCount <= 0 || n == 0)
        return;
    const float outer = bone.m_pSettings->m_fRoadBorderOuter;
    const float inner = bone.m_pSettings->m_fRoadBorderInner;
    const SkeletLane& first = bone.m_vLanes.front();
    const SkeletLane& last = bone.m_vLanes[static_cast<size_t>(bone.m_nLaneCount) - 1];
    const uint32_t base = mesh.Base();
    for (size_t k = 0; k < n; ++k)
    {
        const float t = line.m_vLengths[k];
        const Library::Point2 left = Across(line, k, LeftEdgeAt(first, t));
        const Library::Point2 right = Across(line, k, RightEdgeAt(last, t));
        const Library::Point2& normal = line.m_vNormals[k];
        // Four vertices per point, from the right outer edge to the left outer edge. The triangles
        // below join 0 with 1 and 2 with 3 of each row, which leaves the road between the two
        // strips open.
        mesh.Add(right - normal * outer, kBorderOuterU, 0.0f);
        mesh.Add(right + normal * inner, kBorderInnerU, 0.0f);
        mesh.Add(left - normal * inner, kBorderInnerU, 0.0f);
        mesh.Add(left + normal * outer, kBorderOuterU, 0.0f);
    }
    for (uint32_t k = 0; k + 1 < n; ++k)
    {
        const uint32_t b = base + 4 * k;
        mesh.Triangle(b, b + 1, b + 5);
        mesh.Triangle(b, b + 5, b + 4);
        mesh.Triangle(b + 2, b + 3, b + 7);
        mesh.Triangle(b + 2, b + 7, b + 6);
    }
}

void AddJunctionRing(const std::vector<Library::Point2>& polygon, float outer, float inner, LaneAssist::CMesh& mesh)
{
    const size_t m = polygon.size();
    // The band is described by its middle and half its width: outer 3 and inner 1 give offset 1
    // and half width 2, so it reaches 3 to one side of the outline and 1 to the other.
    const float offset = (outer - inner) * 0.5f;
    const float halfWidth = (outer + inner) * 0.5f;
    const uint32_t base = mesh.Base();
    // Every corner once, then the first again to close the ring.
    for (size_t k = 0; k <= m; ++k)
        AddJunctionCorner(polygon, offset, halfWidth, (k + m - 1) % m, k % m, (k + 1) % m, mesh);
    // Counted from the mesh because a bevelled corner adds two pairs. A square without bevels
    // gives five pairs, the first corner twice, and so four quads.
    const uint32_t pairs = (mesh.Base() - base) / 2;
    for (uint32_t k = 0; k + 1 < pairs; ++k)
    {
        const uint32_t b = base + 2 * k;
        mesh.Triangle(b, b + 2, b + 1);
        mesh.Triangle(b + 1, b + 2, b + 3);
    }
}

// u at both edges of a lane: where its divider line starts and how it moves along the bone. The last lane has no
// divider of its own.
struct LaneTexture
{
    float left = 0.0f;
    float leftChange = 0.0f;
    float right = 0.0f;
};

LaneTexture LaneTextureOf(const SkeletLane& lane, bool last)
{
    if (last)
        return {};
    const auto [u0, u1] = LaneAssist::_GetLaneTexCoords(lane.m_nDividerType);
    // A forming lane starts with the same u at both edges and spreads to the full range at the
    // bone's end: with u0 = 0.2 and u1 = 0.4 the left edge runs from 0.4 to 0.2. An ending lane
    // does the reverse. A lane with both flags is treated as forming.
    if (lane.m_bForming)
        return {u1, u0 - u1, u1};
    if (lane.m_bEnding)
        return {u0, u1 - u0, u1};
    return {u0, 0.0f, u1};
}
}  // namespace

void AddRoadBorders(const SkeletBone& bone, LaneAssist::CMesh& mesh)
{
    AddEdgeBorders(bone, mesh);
    if (bone.m_vJunctionPolygon.size() > 2)
        AddJunctionRing(bone.m_vJunctionPolygon, bone.m_pSettings->m_fRoadBorderOuter,
                        bone.m_pSettings->m_fRoadBorderInner, mesh);
}

void AddJunctionFill(const SkeletBone& bone, LaneAssist::CMesh& mesh)
{
    const std::vector<Library::Point2>& polygon = bone.m_vJunctionPolygon;
    if (polygon.size() <= 2)
        return;
    const uint32_t base = mesh.Base();
    for (const Library::Point2& point : polygon)
        mesh.Add(point, LaneAssist::kRoadSurfaceU, 0.0f);
    // A fan around the first corner, which relies on the polygon being convex. Five corners give
    // the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t k = 0; k + 2 < polygon.size(); ++k)
        mesh.Triangle(base, base + 1 + k, base + 2 + k);
}

void AddLaneSurfaces(SkeletBone& bone, LaneAssist::CMesh& mesh)
{
    const Polyline& line = bone.m_Polyline;
    const size_t n = line.m_vPoints.size();
    const size_t lanes = static_cast<size_t>(std::max(bone.m_nLaneCount, 0));
    if (lanes == 0 || n == 0)
        return;
    const float scale = bone.m_pSettings->m_fLaneTexCoordScale;
    std::vector<LaneTexture> textures;
    std::vector<float> v;
    for (size_t j = 0; j < lanes; ++j)
    {
        textures.push_back(LaneTextureOf(bone.m_vLanes[j], j + 1 == lanes));
        v.push_back(bone.m_vLanes[j].m_ptTexPhase.x);
    }
    const uint32_t base = mesh.Base();
    // Each lane has its own left and right vertex in every row, since neighbours differ in u and v
    // along their common boundary. With three lanes a row is 6 vertices, and lane 1 of row 2 has
    // vertices 14 and 15 after base.
    const uint32_t row = static_cast<uint32_t>(2 * lanes);
    for (size_t k = 0; k < n; ++k)
    {
        const float t = line.m_vLengths[k];
        for (size_t j = 0; j < lanes; ++j)
        {
            // The boundary between two lanes follows the right-hand lane's left edge.
            const float right = j + 1 < lanes ? LeftEdgeAt(bone.m_vLanes[j + 1], t) : RightEdgeAt(bone.m_vLanes[j], t);
            const Library::Point2 r = Across(line, k, right);
            if (k > 0)
            {
                const LaneAssist::Vertex& before = mesh.vertices[base + (k - 1) * row + 2 * j + 1];
                // v grows with the distance covered along the lane's right edge, measured from the
                // right vertex of the row before. Both edges get the same v.
                v[j] += (Library::Point3(r.x, 0.0f, r.y) - before.Get<0>()).Length() * scale;
            }
            mesh.Add(Across(line, k, LeftEdgeAt(bone.m_vLanes[j], t)), textures[j].left + textures[j].leftChange * t,
                     v[j]);
            mesh.Add(r, textures[j].right, v[j]);
        }
    }
    for (uint32_t j = 0; j < lanes; ++j)
    {
        for (uint32_t r = 0; r + 1 < n; ++r)
        {
            const uint32_t a = base + r * row + 2 * j;
            mesh.Triangle(a, a + row, a + 1);
            mesh.Triangle(a + 1, a + row, a + row + 1);
        }
    }
    // This overwrites the start phase, so drawing the bone again would begin where this pass
    // stopped.
    for (size_t j = 0; j < lanes; ++j)
        bone.m_vLanes[j].m_ptTexPhase = Library::Point2(v[j], v[j]);
}

void HandOverTexPhase(std::vector<SkeletBone>& bones, const SkeletBone& bone)
{
    if (bone.m_bJunction)
        return;
    for (const int32_t index : bone.m_vChildren)
    {
        SkeletBone& child = bones[static_cast<size_t>(index)];
        for (size_t j = 0; j < bone.m_vLanes.size(); ++j)
        {
            // With an offset of 1 the child's lane 0 continues lane 1 of this bone. With -1 its
            // lane 1 continues lane 0, and its own lane 0 keeps the phase it had.
            const int32_t k = static_cast<int32_t>(j) - child.m_nLaneOffset;
            if (k >= 0 && k < child.m_nLaneCount && static_cast<size_t>(k) < child.m_vLanes.size())
                child.m_vLanes[static_cast<size_t>(k)].m_ptTexPhase = bone.m_vLanes[j].m_ptTexPhase;
        }
    }
}
}  // namespace Map::LaneAssistSimple
