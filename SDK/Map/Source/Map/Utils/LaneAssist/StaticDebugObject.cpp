/*
 * Collects coloured lines as flat quads in one vertex buffer. AddLineDir only extends the local
 * streams, and Commit sets the triangle layout and uploads them, so a batch of lines costs one
 * upload.
 */
#include "Map/Source/Map/Utils/LaneAssist/StaticDebugObject.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
StaticDebugObject::~StaticDebugObject() = default;

void StaticDebugObject::AddLineDir(const Library::Point2& from, const Library::Point2& dir, uint32_t colour,
                                   float width)
{
    std::vector<Vertex>& vertices = m_VertexBuffer.GetDataStreamSafe(false, false, 0)->LockArray();
    std::vector<uint16_t>& indices = m_VertexBuffer.GetIndicesStreamSafe(false, false, 0)->LockArray();
    // Taken before the corners are appended, so the indices below point at this line's own four
    // vertices.
    const auto base = static_cast<uint16_t>(vertices.size());
    const float length = dir.Length();
    const Library::Point2 n = length > 0.0f ? dir / length : Library::Point2::Null;
    // Half the width to the side: direction (10, 0) and width 2 give o = (0, 1), so the corners
    // lie at y = 1 and y = -1.
    const Library::Point2 o(-n.y * width * 0.5f, n.x * width * 0.5f);
    // The local y becomes the vertex's z; the quad lies flat at height 0.
    for (const Library::Point2& corner : {from + o, from - o, from + dir + o, from + dir - o})
        vertices.emplace_back(Library::Point3(corner.x, 0.0f, corner.y), colour);
    // Two triangles sharing the diagonal from corner 0 to corner 3.
    for (const int corner : {0, 1, 3, 0, 3, 2})
        indices.push_back(static_cast<uint16_t>(base + corner));
    m_VertexBuffer.GetDataStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    m_VertexBuffer.GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
}

void StaticDebugObject::Commit()
{
    m_VertexBuffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    m_VertexBuffer.CommitChanged(Renderer::UcUpload, "lane assist debug lines");
}

bool StaticDebugObject::HasLines() const
{
    const Renderer::CVertexStream<uint16_t>* indices = m_VertexBuffer.GetIndicesStream();
    // The index stream may not exist before the first line is added.
    return indices != nullptr && indices->GetElementCount() > 0;
}

Renderer::CVertexBufferBaseRenderData* StaticDebugObject::GetRenderData(bool /*prepare*/)
{
    return m_VertexBuffer.GetRenderData();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::StaticDebugObject, Renderer::CGeometryObject)
END_REGISTER_CLASS()
