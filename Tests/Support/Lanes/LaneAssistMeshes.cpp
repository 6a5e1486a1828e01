/*
 * Checks a lane-assist picture by asking which triangles lie over chosen points and writing the
 * answers as one string per route road. SoundLaneAssistMesh first takes the arrays out of the
 * picture and tests them, since Covers later uses the indices without a range check. DrawnLanes
 * then probes the mesh at computed lane centres, and RecordedLanes writes the same notation
 * straight from the road records, so that a test can compare the two vectors entry by entry. Both
 * depend on ClearOfOtherRoads for the extra places at the sides and must keep using the same
 * condition.
 */
#include "Support/Lanes/LaneAssistMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MorvaTest
{
namespace
{
// No road leaves the route road at either end, so nothing but its own lanes lies beside it.
bool ClearOfOtherRoads(const std::vector<Navigation::CRouteRoadData>& roads, size_t k)
{
    // Leaving roads are stored with the road at whose end they leave, so those at the start of
    // road k are found in road k - 1.
    return roads[k].m_leavingRoads.empty() && (k == 0 || roads[k - 1].m_leavingRoads.empty());
}

// u of the two edges of a highlight strip in the lane texture.
constexpr float kHighlightU[] = {0.4296875f, 0.4609375f};

// Twice the signed area of the triangle u, v, w. The sign tells on which side of the line from u
// to v the point w lies, and 0 means on the line.
float Side(const Library::Point2& u, const Library::Point2& v, const Library::Point2& w)
{
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
}
}  // namespace

bool LaneAssistMesh::Covers(const Library::Point2& p, Filter filter) const
{
    // The bound t + 2 leaves out an incomplete triple at the end of the indices.
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        const size_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (!filter(U(a)) || !filter(U(b)) || !filter(U(c)))
            continue;
        const float d1 = Side(At(a), At(b), p), d2 = Side(At(b), At(c), p), d3 = Side(At(c), At(a), p);
        // The point is outside when the three signs are mixed. Accepting all non-negative or all
        // non-positive makes the winding irrelevant, and a 0 lets a point on an edge count as
        // covered.
        if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0)))
            return true;
    }
    return false;
}

bool LaneAssistMesh::Highlight(float u)
{
    // Exact comparison works because both values, 55/128 and 59/128, are exact in binary floating
    // point.
    return u == kHighlightU[0] || u == kHighlightU[1];
}

bool LaneAssistMesh::Any(float)
{
    return true;
}

LaneAssistMesh SoundLaneAssistMesh(Map::CLaneAssistObject& picture)
{
    Renderer::CVB_P3T2& buffer = picture.GetBuffer();
    LaneAssistMesh mesh{buffer.GetDataStreamSafe(false, false, 0)->GetData(), buffer.GetIndicesStream()->GetData()};
    // These expectations do not stop the test, so the mesh is returned even when one of them
    // fails.
    EXPECT_EQ(buffer.m_Settings.m_ePrimitiveType, Library::C3DTypes::PtTriangles);
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        const Library::Point3 p = mesh.vertices[i].Get<0>();
        const Library::Point2 uv = mesh.vertices[i].Get<1>();
        EXPECT_TRUE(std::isfinite(p.x) && p.y == 0.0f && std::isfinite(p.z) && std::isfinite(uv.x) &&
                    std::isfinite(uv.y))
            << "vertex " << i;
    }
    EXPECT_TRUE(std::all_of(mesh.indices.begin(), mesh.indices.end(),
                            [&mesh](uint16_t index) { return index < mesh.vertices.size(); }));
    return mesh;
}

std::vector<std::string> DrawnLanes(const LaneAssistMesh& mesh, const std::vector<Navigation::CRouteRoadData>& roads,
                                    const Library::DOUBLEPOSITION& origin, float laneWidth)
{
    // A degree of longitude shrinks with the cosine of the latitude, at 60 degrees to a half. The
    // floor of 0.01 keeps x from collapsing near the poles.
    const float scale = std::max(std::cos(static_cast<float>(origin.lY / 100000.0) * 3.141592f / 180.0f), 0.01f);
    const auto inFrame = [&](const Library::LONGPOSITION& position)
    {
        return Library::Point2(static_cast<float>((position.lX - origin.lX) * scale),
                               static_cast<float>(origin.lY - position.lY));
    };
    std::vector<std::string> drawn;
    for (size_t k = 0; k < roads.size(); ++k)
    {
        const Navigation::CRouteRoadData& road = roads[k];
        std::string lanes;
        const std::vector<Library::LONGPOSITION>& points = road.m_geometry;
        if (points.size() < 2)
        {
            // An empty entry keeps the result aligned with the roads by index.
            drawn.push_back(lanes);
            continue;
        }
        const Library::Point2 p = inFrame(points[points.size() - 2]);
        const Library::Point2 q = inFrame(points.back());
        // The unit normal points to the left of travel: for p = (0, 0) and q = (100, 0) it is (0,
        // -1), which is north as y grows southwards. The last two points must differ, or the
        // length divided by is 0.
        const Library::Point2 n = Library::Point2(q.y - p.y, p.x - q.x) / (q - p).Length();
        const Library::Point2 middle = (p + q) * 0.5f;
        const int count = static_cast<int>(std::max<size_t>(1, road.m_lanes.size()));
        // Lane i (0 the rightmost) has its centre (i + 0.5 - count / 2) lane widths along the segment's normal.
        const int beside = ClearOfOtherRoads(roads, k) ? 1 : 0;
        // A clear road with three lanes is probed for i from -1 to 3, which gives five characters,
        // the outer two beside the road.
        for (int i = -beside; i < count + beside; ++i)
        {
            const Library::Point2 centre =
                middle + n * ((static_cast<float>(i) + 0.5f - static_cast<float>(count) * 0.5f) * laneWidth);
            // Highlight is asked first because a highlighted triangle passes Any as well.
            lanes += mesh.Covers(centre, LaneAssistMesh::Highlight) ? '*'
                     : mesh.Covers(centre, LaneAssistMesh::Any)     ? '-'
                                                                    : ' ';
        }
        drawn.push_back(lanes);
    }
    return drawn;
}

std::vector<std::string> RecordedLanes(const std::vector<Navigation::CRouteRoadData>& roads)
{
    std::vector<std::string> recorded;
    for (size_t k = 0; k < roads.size(); ++k)
    {
        std::string lanes;
        for (const CLaneInfo& lane : roads[k].m_lanes)
            lanes += lane.IsHighlighted() ? '*' : '-';
        lanes = lanes.empty() ? "-" : lanes;
        recorded.push_back(ClearOfOtherRoads(roads, k) ? " " + lanes + " " : lanes);
    }
    return recorded;
}
}  // namespace MorvaTest
