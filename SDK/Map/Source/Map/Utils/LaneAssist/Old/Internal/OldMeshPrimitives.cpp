/*
 * Turns roads, junction outlines and highlight curves into vertices and triangles appended to a
 * mesh. A road is laid out in rows, one for each centre line point, running from the +normal edge
 * to the −normal edge, and triangles then connect the same columns of neighbouring rows.
 * _AddRoadGeometry leaves the texture coordinates at zero and stores the index of the road's first
 * vertex. _SetRoadTexCoords finds a lane's columns through that index, so it has to run later and
 * on the same vertices.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldMeshPrimitives.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <cmath>

namespace Map::LaneAssistOld
{
namespace
{
constexpr int kBezierSamples = 10;
// One ninth: ten samples starting at t = 0 span nine steps, so the last one lands at about 1.
// Change it together with kBezierSamples.
constexpr float kBezierStep = 0.11111111f;
// Largest handle of a junction highlight curve; ends closer than 12 (squared 144) get half their distance.
constexpr float kHighlightCurveReach = 6.0f;

// Row normals of a centre line: the start normal, the bisectors of the inner points, the end normal.
std::vector<Library::Point2> RowNormals(const CRoad3D& road)
{
    // Needs at least two points, as the start and end normals are added in any case; then there is
    // one normal for each point. The bisectors have unit length and are not stretched at bends, so
    // a road narrows to about 0.71 of its width at a right angle.
    const std::vector<Library::Point2>& points = road.m_vPoints;
    std::vector<Library::Point2> normals{road.m_ptStartNormal};
    for (size_t i = 1; i + 1 < points.size(); ++i)
        normals.push_back(Unit(SegmentNormal(points[i - 1], points[i]) + SegmentNormal(points[i], points[i + 1])));
    normals.push_back(road.m_ptEndNormal);
    return normals;
}

// Correct for convex polygons only, since all triangles share the first point. A polygon of n
// points gives n − 2 triangles; with fewer than three points the vertices are added but no
// triangle.
void AddFan(const std::vector<Library::Point2>& polygon, float u, CMesh& mesh)
{
    const uint16_t base = mesh.Base();
    for (const Library::Point2& point : polygon)
        mesh.Add(point, u, 0.0f);
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        mesh.Triangle(base, base + static_cast<uint32_t>(i), base + static_cast<uint32_t>(i) + 1);
}

Library::Point2 Lerp(const Library::Point2& a, const Library::Point2& b, float t)
{
    return a + (b - a) * t;
}

Library::Point2 Bezier(const Library::Point2& p0, const Library::Point2& p1, const Library::Point2& p2,
                       const Library::Point2& p3, float t)
{
    // Repeated interpolation of the control points; at t = 0.5 the result is (p0 + 3 p1 + 3 p2 +
    // p3) / 8.
    const Library::Point2 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    const Library::Point2 d = Lerp(a, b, t), e = Lerp(b, c, t);
    return Lerp(d, e, t);
}

// Unit unless it has no length.
Library::Point2 UnitIfAny(const Library::Point2& v)
{
    return v.LengthSquared() > 0.0f ? v / v.Length() : v;
}

// The step from p to q turned by a quarter, in the same sense as the road normals: a step of (0,
// 1) gives (1, 0).
Library::Point2 CurveNormal(const Library::Point2& p, const Library::Point2& q)
{
    return UnitIfAny(Library::Point2(q.y - p.y, p.x - q.x));
}

// The start of a lane's centre line where it enters the background outline, else the given end.
Library::Point2 CurveEnd(const Library::Point2& end, const Library::Point2& inwards,
                         const std::vector<Library::Point2>& background)
{
    // Preset because a miss leaves it untouched, and the curve then starts at the road's own end.
    Library::Point2 crossing = end;
    _Line_Polygon_Intersection(end, inwards, background, crossing);
    return crossing;
}
}  // namespace

Library::Point2 FramePoint(const Vertex& vertex)
{
    // The flat frame's second axis is the mesh's z; the height is dropped.
    const Library::Point3 position = vertex.Get<0>();
    return {position.x, position.z};
}

void SetTexCoord(Vertex& vertex, float u, float v)
{
    vertex = Vertex(vertex.Get<0>(), Library::Point2(u, v));
}

void _GenerateRoadRow(CMesh& mesh, const Library::Point2& p, const Library::Point2& n, uint32_t lanes)
{
    const float hw = static_cast<float>(lanes) * kLaneWidth * 0.5f;
    mesh.Add(p + n * hw, 0.0f, 0.0f);
    for (uint32_t l = 1; l < lanes; ++l)
    {
        const Library::Point2 boundary = p - n * (static_cast<float>(l) * kLaneWidth - hw);
        mesh.Add(boundary, 0.0f, 0.0f);
        mesh.Add(boundary, 0.0f, 0.0f);
    }
    mesh.Add(p - n * hw, 0.0f, 0.0f);
}

void _AddRoadGeometry(CRoad3D& road, CMesh& mesh)
{
    road.m_nFirstVertex = static_cast<uint32_t>(mesh.vertices.size());
    const std::vector<Library::Point2> normals = RowNormals(road);
    for (size_t i = 0; i < road.m_vPoints.size(); ++i)
        _GenerateRoadRow(mesh, road.m_vPoints[i], normals[i], road.m_nLaneCount);
    const uint32_t row = 2 * road.m_nLaneCount;
    for (uint32_t c = 0; c < road.m_nLaneCount; ++c)
    {
        for (uint32_t s = 0; s + 1 < road.m_vPoints.size(); ++s)
        {
            // The +normal vertex of lane column c in row s. With three lanes a row is 6 long, so c
            // = 1 and s = 2 give offset 14, and the quad uses 14, 15, 20 and 21.
            const uint32_t a = road.m_nFirstVertex + 2 * c + s * row;
            mesh.Triangle(a, a + 1, a + row + 1);
            mesh.Triangle(a, a + row + 1, a + row);
        }
    }
}

void _AddBgRoadGeometry(const CRoad3D& road, CMesh& mesh)
{
    const uint16_t base = mesh.Base();
    const float hw = road.HalfWidth();
    const std::vector<Library::Point2> normals = RowNormals(road);
    for (size_t i = 0; i < road.m_vPoints.size(); ++i)
    {
        const Library::Point2& p = road.m_vPoints[i];
        const Library::Point2& n = normals[i];
        mesh.Add(p + n * (hw + kBorderOuter), kBorderOuterU, 0.0f);
        mesh.Add(p + n * (hw - kBorderInner), kBorderInnerU, 0.0f);
        mesh.Add(p - n * (hw - kBorderInner), kBorderInnerU, 0.0f);
        mesh.Add(p - n * (hw + kBorderOuter), kBorderOuterU, 0.0f);
    }
    for (uint32_t s = 0; s + 1 < road.m_vPoints.size(); ++s)
    {
        const uint32_t a = base + 4 * s;
        // Each row has four vertices, and only the pairs 0–1 and 2–3 are connected. This makes two
        // border strips and leaves the middle of the road open; each strip reaches kBorderInner in
        // under the road's edge.
        mesh.Triangle(a, a + 1, a + 5);
        mesh.Triangle(a, a + 5, a + 4);
        mesh.Triangle(a + 2, a + 3, a + 7);
        mesh.Triangle(a + 2, a + 7, a + 6);
    }
}

void _AddJunctionGeometry(const std::vector<Library::Point2>& polygon, CMesh& mesh)
{
    AddFan(polygon, LaneAssist::kRoadSurfaceU, mesh);
}

void _AddBgJunctionGeometry(const std::vector<Library::Point2>& polygon, CMesh& mesh)
{
    AddFan(polygon, kBackgroundU, mesh);
}

void _AddJunctionHighlightGeometry(const CJunction3D& junction, const std::vector<CRouteRoad3D>& routeRoads,
                                   CMesh& mesh)
{
    // The indices stored in the junction refer to the list it was built from, so the same route
    // roads must be passed in the same order.
    const CRouteRoad3D& f = routeRoads[static_cast<size_t>(junction.m_nFromRoad)];
    const CRouteRoad3D& t = routeRoads[static_cast<size_t>(junction.m_nToRoad)];
    for (const uint32_t pair : junction.m_vHighlights)
    {
        // The half added to the lane number below aims at the lane's middle. Lane 0 of three lies
        // (1.5 − 0.5) = 1 lane width from the centre line, on the −normal side since the offset is
        // subtracted.
        const auto i = static_cast<float>(static_cast<int16_t>(pair & 0xFFFFu));
        const auto j = static_cast<float>(pair >> 16);
        const Library::Point2 offI =
            f.m_ptEndNormal * ((static_cast<float>(f.m_nLaneCount) * 0.5f - (i + 0.5f)) * kLaneWidth);
        const Library::Point2 offJ =
            t.m_ptStartNormal * ((static_cast<float>(t.m_nLaneCount) * 0.5f - (j + 0.5f)) * kLaneWidth);
        // Both lines run from the junction back into their road, so the curve begins and ends
        // where the lane's middle line meets the background outline.
        const Library::Point2 a = CurveEnd(f.Last() - offI, f.Prev() - offI, junction.m_vBackground);
        const Library::Point2 b = CurveEnd(t.First() - offJ, t.Second() - offJ, junction.m_vBackground);
        const float d2 = (a - b).LengthSquared();
        // The two cases meet without a jump, since half of 12 is the full reach of 6. Ends 8 apart
        // get handles of 4.
        const float h = static_cast<int64_t>(d2) < 144 ? std::sqrt(d2) * 0.5f : kHighlightCurveReach;
        // The handles continue the roads' directions: for a normal of (1, 0), c1 lies ahead of a
        // at (0, 1) · h and c2 behind b at (0, −1) · h. The curve therefore leaves and enters the
        // lanes without a kink.
        const Library::Point2 c1 = a + Library::Point2(-f.m_ptEndNormal.y, f.m_ptEndNormal.x) * h;
        const Library::Point2 c2 = b + Library::Point2(t.m_ptStartNormal.y, -t.m_ptStartNormal.x) * h;
        _AddBezierGeometry(a, c1, c2, b, f.m_ptEndNormal, t.m_ptStartNormal, kLaneWidth, kHighlightU0, kHighlightU1,
                           mesh);
    }
}

bool _Line_Polygon_Intersection(const Library::Point2& a, const Library::Point2& b,
                                const std::vector<Library::Point2>& polygon, Library::Point2& out)
{
    if (polygon.empty())
        return false;
    // The closing edge from the last point to the first is tested apart from the loop. The first
    // edge hit in list order wins, which need not be the crossing nearest to a.
    if (SegmentsCross(a, b, polygon.front(), polygon.back(), out))
        return true;
    for (size_t i = 1; i < polygon.size(); ++i)
    {
        if (SegmentsCross(a, b, polygon[i - 1], polygon[i], out))
            return true;
    }
    return false;
}

void _AddBezierGeometry(const Library::Point2& p0, const Library::Point2& p1, const Library::Point2& p2,
                        const Library::Point2& p3, const Library::Point2& nStart, const Library::Point2& nEnd,
                        float width, float u0, float u1, CMesh& mesh)
{
    Library::Point2 samples[kBezierSamples];
    float t = 0.0f;
    for (Library::Point2& sample : samples)
    {
        sample = Bezier(p0, p1, p2, p3, t);
        t += kBezierStep;
    }
    const uint16_t base = mesh.Base();
    for (int k = 0; k < kBezierSamples; ++k)
    {
        // The end rows take the roads' own normals, so the strip lies square to the lanes it
        // meets; the rows between use the bisector of the two neighbouring curve steps.
        Library::Point2 n = k == 0 ? nStart : nEnd;
        if (k > 0 && k + 1 < kBezierSamples)
            n = UnitIfAny(CurveNormal(samples[k - 1], samples[k]) + CurveNormal(samples[k], samples[k + 1]));
        mesh.Add(samples[k] + n * (width * 0.5f), u0, 0.0f);
        mesh.Add(samples[k] - n * (width * 0.5f), u1, 0.0f);
    }
    for (uint32_t k = 0; k + 1 < kBezierSamples; ++k)
    {
        const uint32_t a = base + 2 * k;
        mesh.Triangle(a, a + 1, a + 3);
        mesh.Triangle(a, a + 3, a + 2);
    }
}

void _SetRoadTexCoords(CRoad3D& road, size_t laneIndex, float vLeft, float vRight, std::vector<Vertex>& vertices)
{
    CLane3D& lane = road.m_vLanes[laneIndex];
    // Columns run from the +normal side while lane 0 lies on the −normal side, so the order is
    // mirrored: lane 0 of three uses columns 4 and 5.
    const size_t c = (road.m_vLanes.size() - 1 - laneIndex) * 2;
    const auto [u0, u1] = LaneAssist::_GetLaneTexCoords(lane.m_nDividerType);
    // Adds to the lane's stored start, so a second call for the same lane shifts its texture
    // further instead of setting it again.
    lane.m_ptStartV += Library::Point2(vLeft, vRight);
    float vl = lane.m_ptStartV.x;
    float vr = lane.m_ptStartV.y;
    const size_t row = 2 * road.m_nLaneCount;
    const size_t rows = road.m_vPoints.size();
    Vertex* first = &vertices[road.m_nFirstVertex];
    SetTexCoord(first[c], u1, vl);
    SetTexCoord(first[c + 1], u0, vr);
    for (size_t r = 1; r < rows; ++r)
    {
        Vertex* current = first + r * row;
        const Vertex* previous = current - row;
        // Each side grows by its own edge length, so in a bend the outer side gains more than the
        // inner one and the pattern keeps its scale along both. Only positions are read from the
        // previous row, and SetTexCoord leaves those unchanged.
        vl += kTexCoordScale * (FramePoint(current[c]) - FramePoint(previous[c])).Length();
        vr += kTexCoordScale * (FramePoint(current[c + 1]) - FramePoint(previous[c + 1])).Length();
        SetTexCoord(current[c], u1, vl);
        SetTexCoord(current[c + 1], u0, vr);
    }
    // A single row has no length to run along, so the lane's end value is left as it was.
    if (rows >= 2)
        lane.m_ptEndV = Library::Point2(vl, vr);
}
}  // namespace Map::LaneAssistOld
