/*
 * Builds an arrow's mesh by filling the position, colour and index arrays of one vertex buffer in
 * stages. The generator lays out the flat face, OutlineLoop orders its vertices into a closed rim,
 * and the walls and border band are made from that rim. Each stage finds its vertices by counting
 * from the earlier ones, so the order is fixed: count face vertices, m of the upper rim, m of the
 * lower rim, then 4 * m of the band.
 */
#include "Map/Source/Map/Groups/World/Route/JunctionArrowMesh.h"

#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"
#include "Map/Source/Map/Utils/ArrowGeometry/C3DMapGeometryGenerator.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include <cmath>

namespace Map
{
namespace
{
// Outline vertices closer than this (squared) to the last one kept are one corner of the rim.
constexpr float kSameCorner = 0.001f;
constexpr float kFadeInAlpha = 0.2f;
constexpr uint32_t kFadeInMs = 500;

// The rim of the top face: forward along the left edge (even vertices), through the head, back along the right
// edge (odd vertices), the duplicated cross-sections of the strip dropped.
std::vector<uint16_t> OutlineLoop(const std::vector<Library::Point3>& vertices, size_t count)
{
    std::vector<uint16_t> order(count);
    for (size_t i = 0; i < count / 2; ++i)
    {
        order[i] = static_cast<uint16_t>(2 * i);
        order[count - 1 - i] = static_cast<uint16_t>(2 * i + 1);
    }
    // An odd count leaves this middle slot unfilled by the loop: 7 vertices give 0, 2, 4, 6, 5, 3,
    // 1. With an even count the slot already holds count - 1.
    order[count / 2] = static_cast<uint16_t>(count - 1);
    std::vector<uint16_t> loop{order.front()};
    for (size_t j = 1; j < order.size(); ++j)
        if ((vertices[order[j]] - vertices[loop.back()]).LengthSquared() >= kSameCorner)
            loop.push_back(order[j]);
    return loop;
}

// Gives the vertex an index of its own at the end of the strip; position and colour go in together
// so that both arrays keep one entry per vertex.
void Append(std::vector<Library::Point3>& positions, std::vector<uint32_t>& colours, std::vector<uint16_t>& indices,
            const Library::Point3& position, uint32_t colour)
{
    positions.push_back(position);
    colours.push_back(colour);
    indices.push_back(static_cast<uint16_t>(positions.size() - 1));
}
}  // namespace

std::unique_ptr<CJunctionGeometry> BuildJunctionArrow(const std::vector<Library::LONGPOSITION>& path,
                                                      const ArrowStyle& style, const TerrainHeight& heightAt)
{
    if (path.size() < 2)
        return nullptr;
    const Library::LONGPOSITION anchor = path.front();
    const float correction = Renderer::CCamera::GetCorrectionX(anchor.lY);
    // Offsets from the anchor, with north on negative z: at a correction of 0.5, a point 100 units
    // east and 100 north becomes (50, 0, -100).
    std::vector<Library::Point3> local;
    for (const Library::LONGPOSITION& point : path)
        local.emplace_back((static_cast<float>(point.lX) - static_cast<float>(anchor.lX)) * correction, 0.0f,
                           -(static_cast<float>(point.lY) - static_cast<float>(anchor.lY)));

    auto arrow = std::make_unique<CJunctionGeometry>();
    Renderer::CVertexBuffer& buffer = *arrow->GetVertexBuffer();
    std::vector<Library::Point3>& positions = buffer.GetVerticesStreamSafe(false, false, 0)->LockArray();
    std::vector<uint32_t>& colours = buffer.GetColorsStreamSafe(false, false, 0)->LockArray();
    std::vector<uint16_t>& indices = buffer.GetIndicesStreamSafe(false, false, 0)->LockArray();
    positions.clear();
    colours.clear();
    indices.clear();

    C3DMapGeometryGenerator::Generate(local, style, positions, indices);
    const size_t count = positions.size();
    // Has to run before the walls are appended, while the last three positions are still the end
    // of the face.
    arrow->SetArrowGeometry({positions.end() - 3, positions.end()});
    const std::vector<uint16_t> loop = OutlineLoop(positions, count);
    colours.assign(count, style.mClrFace);

    // The top face over the terrain under each vertex, relative to the anchor's.
    float base = 0.0f;
    for (size_t i = 0; i < count; ++i)
    {
        Library::Point3& vertex = positions[i];
        const auto x = static_cast<int32_t>(vertex.x / correction + static_cast<float>(anchor.lX));
        const auto y = -static_cast<int32_t>(vertex.z + static_cast<float>(-anchor.lY));
        const float height = heightAt(x, y);
        if (i == 0)
            base = height;
        // With mElevate 2, mHeight 5, a base of 100 and terrain at 103, the vertex ends at 2 + 5 +
        // 103 - 100 = 10.
        vertex.y = style.mElevate + style.mHeight + height - base;
    }
    arrow->SetBaseHeight(base);

    // The side walls: the rim and the same rim "height" lower.
    const size_t m = loop.size();
    for (size_t j = 0; j < m; ++j)
    {
        positions.push_back(positions[loop[j]]);
        colours.push_back(style.mClrSide);
    }
    for (size_t j = 0; j < m; ++j)
    {
        positions.push_back(positions[count + j] - Library::Point3(0.0f, style.mHeight, 0.0f));
        colours.push_back(style.mClrSide);
    }
    // Vertex count lies at the same place as loop.front(), so the triangles that hold both have no
    // area and the strip can cross from face to wall.
    indices.push_back(static_cast<uint16_t>(count - 1));
    indices.push_back(loop.front());
    for (size_t j = 0; j < m; ++j)
    {
        indices.push_back(static_cast<uint16_t>(count + j));
        indices.push_back(static_cast<uint16_t>(count + m + j));
    }
    // The first pass joins the wall to its start; the second repeats a vertex, and as the band
    // also begins at that place, the crossing draws nothing.
    for (int repeat = 0; repeat < 2; ++repeat)
    {
        indices.push_back(static_cast<uint16_t>(count));
        indices.push_back(static_cast<uint16_t>(repeat == 0 ? count + m : count));
    }

    // The border band outside the rim, rising with each edge's slope.
    for (size_t i = 1; i <= m; ++i)
    {
        const Library::Point3 a = positions[loop[i - 1]];
        const Library::Point3 b = positions[loop[i % m]];
        const Library::Point3 edge = b - a;
        const float length = edge.Length();
        // The closing edge may have no length, since OutlineLoop does not compare the last vertex
        // with the first; its band then collapses instead of dividing by zero.
        const Library::Point3 d = length > 0.0f ? edge / length : Library::Point3(0.0f, 0.0f, 0.0f);
        // A quarter turn to the left of the edge, which is outside because the loop runs forward
        // along the left edge: heading north, d = (0, 0, -1) gives (-mBorder, 0, 0).
        const Library::Point3 outward = Library::Point3(d.z, d.y, -d.x) * style.mBorder;
        for (const Library::Point3& corner : {a, a + outward, b, b + outward})
            Append(positions, colours, indices, corner, style.mClrBorder);
    }
    const size_t total = positions.size();
    // Back to the band's first two corners, which fills the wedge between the last edge and the
    // first.
    indices.push_back(static_cast<uint16_t>(total - 4 * m));
    indices.push_back(static_cast<uint16_t>(total - 4 * m + 1));

    buffer.UnlockArrays(Renderer::UcUpload, Renderer::CVertexBuffer::SmVertices | Renderer::CVertexBuffer::SmColors |
                                                Renderer::CVertexBuffer::SmIndices);
    buffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangleStrip;
    buffer.m_Settings.m_bIndexed = true;

    arrow->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraAndObjectPosition,
                         Renderer::CGeometryObject::VtBBox, false);
    arrow->m_RenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
    // Its x already carries the correction: only the position counts.
    arrow->m_bMultVerticesX = false;
    arrow->m_matModel.m_m[12] = static_cast<float>(anchor.lX);
    arrow->m_matModel.m_m[13] = 0.0f;
    arrow->m_matModel.m_m[14] = static_cast<float>(-anchor.lY);
    arrow->RecomputeBounds(nullptr, 0, 0);
    arrow->AnimateAlpha(kFadeInAlpha, kFadeInMs);
    arrow->UpdateRect(path);
    return arrow;
}
}  // namespace Map
