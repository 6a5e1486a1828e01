/*
 * Emits the pieces around and between roads into a shared CMesh: triangular tapers, curved joins,
 * two-row road starts and highlight strips. An emitter notes the vertex count first and numbers
 * its triangles from there, so vertices must be added in the order the winding helpers expect.
 * Highlights are extra geometry over positions that already exist. AddStartRows records where its
 * rows begin; SetStartRowTexCoords relies on that and on the finished texture coordinates of the
 * road's own first row.
 */
#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldConnectionMeshes.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <algorithm>
#include <array>

namespace Map::LaneAssistOld
{
namespace
{
// Ten samples make nine pieces per arc; the division by 9 in ArcNormals has to match.
constexpr int kArcSamples = 10;
// The second start row lies at most this far along the road's first segment.
constexpr float kStartRowReach = 20.0f;
// A taper reaches twice as far along the road as across it; its first lane's tip has v 0.7.
constexpr float kTaperLengthFactor = 2.0f;
constexpr float kTaperTipV = 0.7f;

// Triangles and quads wound one way or the other, so that every piece faces up.
struct Winding
{
    // Chooses between a vertex order and its mirror image; a wrong value turns the piece's face
    // over.
    bool positive;

    void Triangle(CMesh& mesh, uint32_t b) const
    {
        positive ? mesh.Triangle(b, b + 1, b + 2) : mesh.Triangle(b, b + 2, b + 1);
    }
    // Expects two rows of two vertices, b and b + 1, then b + 2 and b + 3. Both triangles share
    // the diagonal from b to b + 3: for b = 8 they are (8, 9, 11) and (8, 11, 10).
    void Quad(CMesh& mesh, uint32_t b) const
    {
        if (positive)
        {
            mesh.Triangle(b, b + 1, b + 3);
            mesh.Triangle(b, b + 3, b + 2);
        }
        else
        {
            mesh.Triangle(b, b + 3, b + 1);
            mesh.Triangle(b, b + 2, b + 3);
        }
    }
    // The ten arc vertices must follow the centre directly; the last of the nine triangles ends at
    // centre + 10.
    void Fan(CMesh& mesh, uint32_t centre) const
    {
        for (uint32_t i = 1; i < kArcSamples; ++i)
            positive ? mesh.Triangle(centre, centre + i, centre + i + 1)
                     : mesh.Triangle(centre, centre + i + 1, centre + i);
    }
    // Inner and outer vertices alternate, so sample j starts at base + 2j and neighbouring quads
    // share two vertices. The last quad begins at base + 16.
    void Arc(CMesh& mesh, uint32_t base) const
    {
        for (uint32_t j = 0; j + 1 < kArcSamples; ++j)
            Quad(mesh, base + 2 * j);
    }
};

// The taper's edge points: P_f across the road, Q_f along it, f lanes out.
struct TaperFrame
{
    const CTaper3D& taper;

    Library::Point2 Across(size_t f) const
    {
        return taper.m_ptPoint + taper.m_ptNormal * (kLaneWidth * static_cast<float>(f));
    }
    Library::Point2 Along(size_t f) const
    {
        return taper.m_ptPoint + taper.m_ptDir * (kTaperLengthFactor * kLaneWidth * static_cast<float>(f));
    }
    // From the second lane on, v at the far end is the scaled length of the lane's slanted edge,
    // which runs from Across(f) to Along(f).
    float V(size_t f) const { return f == 1 ? kTaperTipV : kTexCoordScale * (Across(f) - Along(f)).Length(); }
};

void AddTaperLanes(const CTaper3D& taper, float uA, float uB, bool highlightOnly, CMesh& mesh)
{
    const TaperFrame frame{taper};
    // Changing the side mirrors the taper and so does changing the end; two mirrorings cancel,
    // hence the comparison.
    const Winding winding{taper.m_bPositiveSide != taper.m_bAtStart};
    if (!highlightOnly || taper.m_vLanes.front().m_bHighlighted)
    {
        const uint16_t base = mesh.Base();
        mesh.Add(taper.m_ptPoint, uA, 0.0f);
        mesh.Add(frame.Across(1), uB, 0.0f);
        mesh.Add(frame.Along(1), uB, kTaperTipV);
        winding.Triangle(mesh, base);
    }
    // Three highlight vertices are just the first lane's triangle, so there are no quads to look
    // for.
    if (highlightOnly && taper.m_nHighlightVertices == 3)
        return;
    // f numbers a lane's outer edge and f - 1 its inner one, which is also the lane's index. For f
    // = 2 the corners lie 5 and 10 across the road and 10 and 20 along it.
    for (size_t f = 2; f <= taper.m_vLanes.size(); ++f)
    {
        if (highlightOnly && !taper.m_vLanes[f - 1].m_bHighlighted)
            continue;
        const uint16_t base = mesh.Base();
        mesh.Add(frame.Across(f - 1), uA, 0.0f);
        mesh.Add(frame.Across(f), uB, 0.0f);
        mesh.Add(frame.Along(f - 1), uA, frame.V(f - 1));
        mesh.Add(frame.Along(f), uB, frame.V(f));
        winding.Quad(mesh, base);
    }
}

std::array<Library::Point2, kArcSamples> ArcNormals(const CJoin3D& join)
{
    // Equal steps along the chord, pushed out to unit length, are not equal angles: from (1, 0) to
    // (0, 1) sample 3 is (0.894, 0.447), at 26.6 degrees instead of 30.
    const Library::Point2 d = (join.m_ptToNormal - join.m_ptFromNormal) / 9.0f;
    std::array<Library::Point2, kArcSamples> normals;
    for (int i = 0; i < kArcSamples; ++i)
        normals[static_cast<size_t>(i)] = Unit(join.m_ptFromNormal + d * static_cast<float>(i));
    return normals;
}

// One arc of a join lane's edge; v runs along it unless it carries no texture.
void AddArc(const CJoin3D& join, const std::array<Library::Point2, kArcSamples>& normals, float radius, float u,
            bool runV, size_t at, size_t step, CMesh& mesh)
{
    float v = 0.0f;
    for (size_t i = 0; i < normals.size(); ++i)
    {
        const Library::Point2 point = join.m_ptPoint + normals[i] * radius;
        // Measures from the previous vertex of the same edge, read back from the mesh, so the
        // samples have to be written in rising order. A step of 2 skips the other edge's vertices.
        if (i > 0 && runV)
            v += kTexCoordScale * (point - FramePoint(mesh.vertices[at + (i - 1) * step])).Length();
        mesh.vertices[at + i * step] = Vertex(Library::Point3(point.x, 0.0f, point.y), Library::Point2(u, v));
    }
}

// The fan of join lane 0: the pivot and ten arc vertices 5 out.
void AddJoinFan(const CJoin3D& join, const std::array<Library::Point2, kArcSamples>& normals, float uCentre, float uArc,
                bool runV, CMesh& mesh)
{
    const uint16_t centre = mesh.Base();
    mesh.Add(join.m_ptPoint, uCentre, 0.0f);
    // AddArc writes by index and does not append, so the slots must exist before it runs.
    mesh.vertices.resize(mesh.vertices.size() + kArcSamples);
    AddArc(join, normals, kLaneWidth, uArc, runV, centre + 1u, 1, mesh);
    Winding{join.m_bReversed}.Fan(mesh, centre);
}

// Join lane i ≥ 1 between radii 5i and 5(i + 1): inner and outer vertices alternating.
void AddJoinRing(const CJoin3D& join, const std::array<Library::Point2, kArcSamples>& normals, size_t i, float uInner,
                 float uOuter, bool runV, CMesh& mesh)
{
    const uint16_t base = mesh.Base();
    mesh.vertices.resize(mesh.vertices.size() + 2 * kArcSamples);
    AddArc(join, normals, kLaneWidth * static_cast<float>(i), uInner, runV, base, 2, mesh);
    AddArc(join, normals, kLaneWidth * static_cast<float>(i + 1), uOuter, runV, base + 1u, 2, mesh);
    Winding{join.m_bReversed}.Arc(mesh, base);
}

// The two vertices of a lane's columns in every row from the first, highlighted.
void AddHighlightColumns(const std::vector<Vertex>& source, size_t first, size_t rows, size_t row, size_t c,
                         CMesh& mesh)
{
    for (size_t r = 0; r < rows; ++r)
    {
        // Callers pass the mesh's own vertex list as the source. Looking each position up by index
        // keeps this valid when Add makes that list reallocate.
        mesh.Add(FramePoint(source[first + r * row + c]), kHighlightU0, 0.0f);
        mesh.Add(FramePoint(source[first + r * row + c + 1]), kHighlightU1, 0.0f);
    }
}

size_t Column(const CRoad3D& road, size_t lane)
{
    // Rows hold the lanes in reverse, two vertices each: with three lanes, lane 0 starts at column
    // 4 and lane 2 at column 0.
    return (road.m_vLanes.size() - 1 - lane) * 2;
}
}  // namespace

void AddTaperBackground(const CTaper3D& taper, CMesh& mesh)
{
    // One triangle lies under all lanes and reaches kBorderOuter beyond them across the road,
    // twice that along it; two lanes give 10 + kBorderOuter.
    const float s = static_cast<float>(taper.m_vLanes.size()) * kLaneWidth + kBorderOuter;
    const uint16_t base = mesh.Base();
    mesh.Add(taper.m_ptPoint, kBackgroundU, 0.0f);
    mesh.Add(taper.m_ptPoint + taper.m_ptNormal * s, kBackgroundU, 0.0f);
    mesh.Add(taper.m_ptPoint + taper.m_ptDir * (kTaperLengthFactor * s), kBackgroundU, 0.0f);
    Winding{taper.m_bPositiveSide != taper.m_bAtStart}.Triangle(mesh, base);
}

void AddTaperSurface(const CTaper3D& taper, CMesh& mesh)
{
    // The first lane's divider serves every lane of the taper.
    auto [uA, uB] = LaneAssist::_GetLaneTexCoords(taper.m_vLanes.front().m_nDividerType);
    float hA = kHighlightU0, hB = kHighlightU1;
    // On the other side the lanes run outwards the opposite way, so the strip's edges change
    // places to keep the texture from being mirrored.
    if (!taper.m_bPositiveSide)
    {
        std::swap(uA, uB);
        std::swap(hA, hB);
    }
    AddTaperLanes(taper, uA, uB, /*highlightOnly=*/false, mesh);
    // The highlight lies at the same height as the lanes it covers, so it is added after them.
    if (taper.m_nHighlightVertices != 0)
        AddTaperLanes(taper, hA, hB, /*highlightOnly=*/true, mesh);
}

void AddJoinBackground(const CJoin3D& join, CMesh& mesh)
{
    // The fan spans all lanes plus the outer border, measured from the pivot.
    const float radius = static_cast<float>(join.m_vLanes.size()) * kLaneWidth + kBorderOuter;
    const uint16_t centre = mesh.Base();
    mesh.Add(join.m_ptPoint, kBackgroundU, 0.0f);
    for (const Library::Point2& n : ArcNormals(join))
        mesh.Add(join.m_ptPoint + n * radius, kBackgroundU, 0.0f);
    Winding{join.m_bReversed}.Fan(mesh, centre);
}

void AddJoinSurface(const CJoin3D& join, CMesh& mesh)
{
    const std::array<Library::Point2, kArcSamples> normals = ArcNormals(join);
    const size_t lanes = join.m_vLanes.size();
    // Here lane 0 gets u and v of 0 throughout, so it shows no divider strip. The join must have
    // at least one lane, as lane 0 is read unconditionally.
    if (join.m_bReversed || lanes == 1)
        AddJoinFan(join, normals, 0.0f, 0.0f, /*runV=*/false, mesh);
    else
    {
        const auto [u0, u1] = LaneAssist::_GetLaneTexCoords(join.m_vLanes[0].m_nDividerType);
        AddJoinFan(join, normals, u0, u1, /*runV=*/true, mesh);
    }
    for (size_t i = 1; i < lanes; ++i)
    {
        // The outermost lane of a bend that turns towards −normal has no marking on its outer edge.
        auto [u0, u1] = !join.m_bReversed && i + 1 == lanes
                            ? std::pair(0.0f, 0.0f)
                            : LaneAssist::_GetLaneTexCoords(join.m_vLanes[i].m_nDividerType);
        // In a reversed join the inner edge takes the strip's second u.
        if (join.m_bReversed)
            std::swap(u0, u1);
        AddJoinRing(join, normals, i, u0, u1, /*runV=*/true, mesh);
    }
    if (join.m_vLanes[0].m_bHighlighted)
        AddJoinFan(join, normals, kHighlightU0, kHighlightU1, /*runV=*/false, mesh);
    for (size_t i = 1; i < lanes; ++i)
    {
        if (join.m_vLanes[i].m_bHighlighted)
            AddJoinRing(join, normals, i, kHighlightU0, kHighlightU1, /*runV=*/false, mesh);
    }
}

void AddStartRows(CRoad3D& road, CMesh& mesh)
{
    road.m_nFirstStartRowVertex = static_cast<uint32_t>(mesh.vertices.size());
    const uint32_t lanes = road.m_nLaneCount;
    const Library::Point2 g = road.Second() - road.First();
    const float length = g.Length();
    // The first row follows the road's start normal, the second the segment's own, so the piece
    // between them takes up the difference in angle.
    _GenerateRoadRow(mesh, road.First(), road.m_ptStartNormal, lanes);
    // A first segment 50 long puts the second row 20 in; one 12 long puts it at the segment's end.
    _GenerateRoadRow(mesh, road.First() + Unit(g) * std::min(length, kStartRowReach),
                     SegmentNormal(road.First(), road.Second()), lanes);
    const uint32_t row = 2 * lanes;
    for (uint32_t c = 0; c < lanes; ++c)
    {
        // The same column one row further is a + row. With three lanes and rows starting at 100,
        // the middle lane has a = 102 and the triangles (102, 103, 109) and (102, 109, 108).
        const uint32_t a = road.m_nFirstStartRowVertex + 2 * c;
        mesh.Triangle(a, a + 1, a + row + 1);
        mesh.Triangle(a, a + row + 1, a + row);
    }
    for (size_t i = 0; i < road.m_vLanes.size(); ++i)
    {
        if (!road.m_vLanes[i].m_bHighlighted)
            continue;
        const uint16_t base = mesh.Base();
        // Two rows of two vertices come out in just the order that Quad expects.
        AddHighlightColumns(mesh.vertices, road.m_nFirstStartRowVertex, 2, row, Column(road, i), mesh);
        Winding{true}.Quad(mesh, base);
    }
}

void AddHighlightStrips(const CRoad3D& road, CMesh& mesh)
{
    // Counts on one row of road vertices per path point, stored from m_nFirstVertex on, so the
    // road's rows must be in the mesh already.
    const size_t rows = road.m_vPoints.size();
    for (size_t i = 0; i < road.m_vLanes.size(); ++i)
    {
        if (!road.m_vLanes[i].m_bHighlighted)
            continue;
        const uint16_t base = mesh.Base();
        AddHighlightColumns(mesh.vertices, road.m_nFirstVertex, rows, 2 * road.m_nLaneCount, Column(road, i), mesh);
        // Written as s + 1 < rows so that a road without points cannot wrap the unsigned count.
        for (uint32_t s = 0; s + 1 < rows; ++s)
            Winding{true}.Quad(mesh, base + 2 * s);
    }
}

void SetStartRowTexCoords(const CRoad3D& road, std::vector<Vertex>& vertices)
{
    const size_t row = 2 * road.m_nLaneCount;
    // Plain pointers suffice, since nothing is added to the list from here on.
    Vertex* first = &vertices[road.m_nFirstStartRowVertex];
    Vertex* second = first + row;
    // The first column's distance serves the whole row, so v rises by the same amount in all
    // columns.
    const float along = kTexCoordScale * (second[0].Get<0>() - first[0].Get<0>()).Length();
    for (size_t c = 0; c < row; ++c)
    {
        // The first start row copies the road's first row column by column, and the second keeps u
        // and moves v on by the distance between the rows.
        const Library::Point2 uv = vertices[road.m_nFirstVertex + c].Get<1>();
        SetTexCoord(first[c], uv.x, uv.y);
        SetTexCoord(second[c], uv.x, uv.y + along);
    }
}
}  // namespace Map::LaneAssistOld
