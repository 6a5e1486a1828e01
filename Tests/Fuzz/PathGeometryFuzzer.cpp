// Feeds arbitrary ribbon arrays, path type by path type, into a path geometry object and builds its draw records:
//   byte 0       bit 0: the compact layout; bit 1: multi-path; bits 2-3: quads a draw at most (none, 0, 1, 10);
//                bit 4: one value short in every call (arrays that disagree)
//   then calls   a type byte (of 4 types), a path count byte (0 to 7), and per path a little-endian uint16 vertex
//                count, a quad count byte (6 indices each) and a little-endian uint16 per index: with the top bit
//                clear a vertex of its own path (modulo its count), else the number as it stands
// The input ends where its bytes do (missing bytes read as 0); at most 140,000 vertices are built in all. No buffer
// may hold more than 65,536 vertices, every index must lie within its buffer, the type ranges must follow one
// another from the highest type down, and every draw record must lie within its buffer's indices.
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Renderer/Source/3D/Objects/CObject3D.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr size_t kTypes = 4;
constexpr size_t kMaxVertices = 140000;

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_offset >= m_size; }
    uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_offset = 0;
};

class FuzzedPaths : public Map::CPathGeometryObject
{
public:
    using Map::CPathGeometryObject::CPathGeometryObject;

protected:
    bool IsTypeVisible(size_t pathType) override { return pathType != 1; }
    bool FillPathInstanceData(Map::CPathInstance& /*instance*/, size_t /*pathType*/) override { return true; }
    bool FillMultiPathInstanceData(Map::CMultiPathInstance& /*instance*/, const std::vector<size_t>& /*types*/) override
    {
        return true;
    }
    bool ContinueMultiPath(const std::vector<size_t>& /*types*/, size_t next) override { return next != 2; }
};

// The read part of a call; the other per-vertex arrays follow from the positions.
struct Ribbons
{
    std::vector<Library::Point3> positions;
    std::vector<uint16_t> indices;
    std::vector<Map::PathGeometry> paths;
};

void AddPath(Reader& input, Ribbons& ribbons, size_t& built)
{
    const int32_t vertexCount = input.Word();
    const int32_t indexCount = 6 * input.Byte();
    if (built + static_cast<size_t>(vertexCount) > kMaxVertices)
        return;
    built += static_cast<size_t>(vertexCount);
    const int32_t first = static_cast<int32_t>(ribbons.positions.size());
    ribbons.paths.push_back({first, vertexCount, static_cast<int32_t>(ribbons.indices.size()), indexCount});
    for (int32_t v = 0; v < vertexCount; ++v)
    {
        ribbons.positions.push_back({static_cast<float>(v), 0.0f, static_cast<float>(v & 1)});
    }
    for (int32_t i = 0; i < indexCount; ++i)
    {
        const uint16_t raw = input.Word();
        ribbons.indices.push_back((raw & 0x8000) != 0 || vertexCount == 0
                                      ? raw
                                      : static_cast<uint16_t>(first + raw % vertexCount));
    }
}

void CheckBuffers(Map::CPathGeometryObject& object)
{
    for (size_t b = 0; b < object.GetPathVertexBufferCount(); ++b)
    {
        Map::CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(b);
        if (buffer.GetVertexCount() > Map::CPathGeometryObject::kMaxBufferVertices)
            std::abort();
        int32_t expectedFirst = 0;
        for (size_t t = kTypes; t-- > 0;)
        {
            if (buffer.GetTypeVBInfo(t).firstIndex != expectedFirst)
                std::abort();
            expectedFirst += buffer.GetTypeVBInfo(t).indexCount;
        }
        if (expectedFirst != buffer.GetIndexCount())
            std::abort();
        const std::vector<uint16_t>& indices = buffer.GetIndicesStream()->GetData();
        for (int32_t i = 0; i < buffer.GetIndexCount(); ++i)
            if (indices[static_cast<size_t>(i)] >= buffer.GetVertexCount())
                std::abort();
    }
}

void CheckDraws(Map::CPathGeometryObject& object)
{
    const uint32_t previous = Renderer::CGeometryObject::ms_eCurrentRenderPass;
    Renderer::CGeometryObject::ms_eCurrentRenderPass = Renderer::CRenderPasses::RpFirst;
    for (auto* record = static_cast<const Renderer::CFlexibleVertexBufferRenderData*>(object.GetRenderData(false));
         record != nullptr; record = record->m_pNext)
    {
        bool inside = false;
        for (size_t b = 0; b < object.GetPathVertexBufferCount(); ++b)
        {
            Map::CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(b);
            if (buffer.GetFlexibleRenderData()->m_vecStreamRenderData != record->m_vecStreamRenderData)
                continue;
            const int64_t first = record->m_pIndices->m_dwOffset / 2;
            inside = record->m_pIndices->m_nCount >= 1 && first + record->m_pIndices->m_nCount <= buffer.GetIndexCount();
        }
        if (!inside)
            std::abort();
    }
    Renderer::CGeometryObject::ms_eCurrentRenderPass = previous;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    const uint8_t options = input.Byte();
    FuzzedPaths object(kTypes, (options & 1) != 0);
    object.SetMultiPath((options & 2) != 0);
    auto settings = std::make_shared<Map::CPathGeometryObject::PassRenderSettings>();
    static constexpr int32_t kMaxQuads[4] = {-1, 0, 1, 10};
    settings->nMaxQuads = kMaxQuads[(options >> 2) & 3];
    object.SetPassRenderSettings(settings, settings);
    size_t built = 0;
    while (!input.AtEnd())
    {
        const size_t type = input.Byte() % kTypes;
        const int paths = input.Byte() % 8;
        Ribbons ribbons;
        for (int p = 0; p < paths; ++p)
            AddPath(input, ribbons, built);
        const size_t vertices = ribbons.positions.size();
        const std::vector<Library::Point2> uvs(vertices, Library::Point2(2.0f, 0.5f));
        const std::vector<Library::Point3> vectors(vertices, Library::Point3(0.0f, 0.0f, 1.0f));
        const std::vector<Map::EPathDirection> directions(vertices, Map::PdBothWays);
        const std::vector<float> values((options & 16) != 0 && vertices > 0 ? vertices - 1 : vertices, 1.0f);
        object.UpdateVertexBuffer(type, Library::LONGPOSITION(742000, 4373000),
                                  {ribbons.positions, uvs, vectors, ribbons.indices, directions, values, ribbons.paths});
        CheckBuffers(object);
    }
    CheckDraws(object);
    return 0;
}
