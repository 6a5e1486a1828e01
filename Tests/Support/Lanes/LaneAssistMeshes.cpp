#include "Support/Lanes/LaneAssistMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace MorvaTest
{
namespace
{
// u of the two edges of a highlight strip in the lane texture.
constexpr float kHighlightU[] = {0.4296875f, 0.4609375f};

float Side(const Library::Point2& u, const Library::Point2& v, const Library::Point2& w)
{
    return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
}
}  // namespace

bool LaneAssistMesh::Covers(const Library::Point2& p, Filter filter) const
{
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        const size_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (!filter(U(a)) || !filter(U(b)) || !filter(U(c)))
            continue;
        const float d1 = Side(At(a), At(b), p), d2 = Side(At(b), At(c), p), d3 = Side(At(c), At(a), p);
        if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0)))
            return true;
    }
    return false;
}

bool LaneAssistMesh::Highlight(float u)
{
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
}  // namespace MorvaTest
