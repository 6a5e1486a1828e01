/*
 * Collects the ribbons of a tile's path types in vertex buffers with 16-bit indices.
 * UpdateVertexBuffer checks a type's arrays, cuts its paths into batches that fit the buffers, and
 * for each batch writes vertices, books the counts and then writes indices, in that order, because
 * the index position comes from the booked counts. The index writes stay local until
 * CommitChangedGeometry uploads them, after which DiscardLocalGeometry may drop the local copies.
 * ClearGeometry returns the object to its empty state for another round of writing.
 */
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Map
{
namespace
{
// Ten floats and a colour make 44 bytes, eight floats and a colour 36. UpdateVertexBuffer reports
// its byte count with these sizes.
static_assert(sizeof(CPathVertexBuffer::DetailedVertex) == 44 && sizeof(CPathVertexBuffer::CompactVertex) == 36);

// Low 8 bits of each: path type, direction, texture coordinate x rounded half away from zero.
uint32_t PackColour(size_t pathType, EPathDirection direction, float u)
{
    const float rounded = std::round(u);
    // The finite and range tests keep the conversion to an integer defined; anything else packs as
    // 0. The mask wraps, so 256 gives 0 and -1 gives 255.
    const uint32_t uByte = std::isfinite(rounded) && std::fabs(rounded) < 2147483648.0f
                               ? static_cast<uint32_t>(static_cast<int64_t>(rounded) & 255)
                               : 0u;
    // Type 3, direction value 1 and u = 2.5 give 0x030103, since 2.5 rounds to 3.
    return static_cast<uint32_t>(pathType & 255u) | ((static_cast<uint32_t>(direction) & 255u) << 8) | (uByte << 16);
}

// Why the arrays cannot be taken as they stand, or null.
const char* ProblemOf(const PathTypeGeometry& geometry, bool compact)
{
    const size_t vertices = geometry.positions.size();
    if (geometry.uvs.size() != vertices || geometry.vectors.size() != vertices ||
        geometry.directions.size() != vertices || geometry.values.size() != vertices)
        return "per-vertex arrays of different lengths";
    // Running ends of the paths seen so far. Paths must tile both arrays without gap or overlap:
    // after paths of 4 and 8 vertices the next one starts at vertex 12. UpdateVertexBuffer relies
    // on this to copy several paths as one block.
    size_t vertexEnd = 0;
    size_t indexEnd = 0;
    for (const PathGeometry& path : geometry.paths)
    {
        if (path.vertexCount < 0 || path.indexCount < 0 || static_cast<size_t>(path.firstVertex) != vertexEnd ||
            static_cast<size_t>(path.firstIndex) != indexEnd || path.firstVertex < 0 || path.firstIndex < 0)
            return "paths that do not follow one another";
        // WriteVertices finds a vertex's pair and diagonal in the detailed layout by its position
        // modulo 4, which needs whole quads throughout.
        if (!compact && path.vertexCount % 4 != 0)
            return "a path that is not made of quads";
        vertexEnd += static_cast<size_t>(path.vertexCount);
        indexEnd += static_cast<size_t>(path.indexCount);
        if (vertexEnd > vertices || indexEnd > geometry.indices.size())
            return "a path beyond the arrays";
        for (size_t i = 0; i < static_cast<size_t>(path.indexCount); ++i)
        {
            // Indices hold the low 16 bits of a vertex number, as a type may have more than 65,536
            // vertices in all. The wrapping subtraction gives the position within the path: for a
            // path starting at vertex 65,540, index 6 means 6 - 4 = 2.
            const uint16_t offset = static_cast<uint16_t>(geometry.indices[static_cast<size_t>(path.firstIndex) + i] -
                                                          static_cast<uint16_t>(path.firstVertex));
            if (offset >= path.vertexCount)
                return "an index outside its path";
        }
    }
    if (vertexEnd != vertices || indexEnd != geometry.indices.size())
        return "arrays longer than their paths";
    return nullptr;
}

// The map unit of a coordinate, truncated toward zero; false for one outside the 32-bit range.
bool ToMapUnit(float value, int32_t& unit)
{
    // Written as a negated range test so that NaN is refused too. The bounds are powers of two,
    // which a float holds exactly; the lower bound itself is excluded.
    if (!(value > -2147483648.0f && value < 2147483648.0f))
        return false;
    unit = static_cast<int32_t>(value);
    return true;
}
}  // namespace

CPathGeometryObject::CPathGeometryObject(size_t typeCount, bool compactLayout, TerrainHeight terrainHeight)
    : mTypeCount(typeCount), mCompactLayout(compactLayout), mTerrainHeight(std::move(terrainHeight))
{
}

CPathGeometryObject::~CPathGeometryObject() = default;

CPathVertexBuffer* CPathGeometryObject::GetPathVertexBuffer(size_t nVBIndex)
{
    if (nVBIndex == mVertexBuffers.size())
        mVertexBuffers.push_back(std::make_unique<CPathVertexBuffer>(mTypeCount, mCompactLayout));
    return nVBIndex < mVertexBuffers.size() ? mVertexBuffers[nVBIndex].get() : nullptr;
}

void CPathGeometryObject::ReserveGeometry(size_t vertices, size_t indices)
{
    // Also keeps the division below from dividing by zero.
    if (vertices == 0)
        return;
    CPathVertexBuffer* buffer = GetPathVertexBuffer(mVertexBuffers.empty() ? 0 : mVertexBuffers.size() - 1);
    if (buffer == nullptr)
        return;
    const size_t used = static_cast<size_t>(buffer->GetVertexCount());
    // Tested before subtracting, because the unsigned difference would wrap for an overfull
    // buffer.
    const size_t room = used < static_cast<size_t>(kMaxBufferVertices) ? kMaxBufferVertices - used : 0;
    // What does not fit goes to the next buffer, with its share of the indices.
    const size_t taken = std::min(vertices, room);
    // The buffer takes totals, not additions. With 60,000 vertices used, a request for 10,000
    // vertices and 15,000 indices takes 5,536 vertices and adds 15,000 * 5,536 / 10,000 = 8,304
    // indices.
    buffer->Reserve(static_cast<int32_t>(used + taken),
                    static_cast<int32_t>(static_cast<size_t>(buffer->GetIndexCount()) + indices * taken / vertices));
}

size_t CPathGeometryObject::UpdateVertexBuffer(size_t pathType, const Library::LONGPOSITION& origin,
                                               const PathTypeGeometry& geometry)
{
    // The call opens buffer 0 if there is none, even when the type is then refused.
    if (GetPathVertexBuffer(0) == nullptr || pathType >= mTypeCount)
    {
        MORVA_LOG(Error) << "Path type " << static_cast<uint64_t>(pathType) << " out of bounds [0, "
                         << static_cast<uint64_t>(mTypeCount) << "]";
        return 0;
    }
    if (const char* problem = ProblemOf(geometry, mCompactLayout))
    {
        MORVA_LOG(Error) << "Path geometry of type " << static_cast<uint64_t>(pathType) << " refused: " << problem;
        return 0;
    }
    const size_t vertexSize = mCompactLayout ? sizeof(CPathVertexBuffer::CompactVertex)
                                             : sizeof(CPathVertexBuffer::DetailedVertex);
    const std::span<const PathGeometry> paths = geometry.paths;
    size_t writtenVertices = 0;
    size_t writtenIndices = 0;
    size_t processed = 0;
    // Starts at buffer 0 for every type, so gaps at the end of earlier buffers are still used. The
    // loop ends because a newly opened buffer has room for any path that passes the size limit.
    for (size_t nVBIndex = 0; processed < paths.size(); ++nVBIndex)
    {
        CPathVertexBuffer* buffer = GetPathVertexBuffer(nVBIndex);
        if (buffer == nullptr)
        {
            MORVA_LOG(Error) << "GetVertexBuffer(nVBIndex) failure";
            break;
        }
        int first = 0;
        int last = -1;
        // Writing continues behind the last used vertex, or at 0 in an unused buffer.
        const int32_t next = buffer->GetFirstLastUsedVertex(first, last) ? last + 1 : 0;
        while (processed < paths.size() && paths[processed].vertexCount > kMaxBufferVertices)
        {
            // No buffer could ever hold it.
            MORVA_LOG(Warn) << "Path of " << paths[processed].vertexCount << " vertices exceeds a vertex buffer; left out";
            ++processed;
        }
        const size_t batchStart = processed;
        int32_t vertices = 0;
        int32_t indices = 0;
        // Takes the longest run of paths that fits, in order. With next at 65,000, paths of 400
        // and 200 vertices give 65,400 and then 65,600, so the second waits for the next buffer.
        // An oversized path also ends the run, as a batch has to be one unbroken block of the
        // caller's arrays.
        while (processed < paths.size() && paths[processed].vertexCount <= kMaxBufferVertices &&
               next + vertices + paths[processed].vertexCount <= kMaxBufferVertices)
        {
            vertices += paths[processed].vertexCount;
            indices += paths[processed].indexCount;
            ++processed;
        }
        if (processed == batchStart)
            continue;  // the next buffer may have room
        const PathGeometry& head = paths[batchStart];
        WriteVertices(*buffer, pathType, origin, geometry, head.firstVertex, vertices, next);
        // Has to come before WriteIndices, which derives its start from the index count that
        // already includes this batch.
        const int32_t behind = buffer->UpdateTypeVBInfo(pathType, vertices, indices);
        // One shift serves the whole batch because its paths are adjacent. With the first path at
        // caller vertex 100 and next at 40 the shift is -60, and index 103 becomes 43.
        WriteIndices(*buffer, geometry, head.firstIndex, indices, behind, next - head.firstVertex);
        writtenVertices += static_cast<size_t>(vertices);
        writtenIndices += static_cast<size_t>(indices);
    }
    return writtenVertices * vertexSize + writtenIndices * sizeof(uint16_t);
}

void CPathGeometryObject::WriteVertices(CPathVertexBuffer& buffer, size_t pathType, const Library::LONGPOSITION& origin,
                                        const PathTypeGeometry& geometry, int32_t first, int32_t count, int32_t next)
{
    if (count == 0)
        return;
    // Decides whether the vertices are built in a temporary array and handed to the stream, or
    // written straight into its locked memory.
    const bool copy = Renderer::CRenderer::Current().GetCaps().Has(Renderer::CRenderer::RcCopyVertexBuffer);
    const auto source = [first](int32_t i) { return static_cast<size_t>(first + i); };
    const auto colour = [&](int32_t i) {
        return PackColour(pathType, geometry.directions[source(i)], geometry.uvs[source(i)].x);
    };
    // Only y of the texture coordinate goes here; x travels rounded in the colour.
    const auto texCoord1 = [&](int32_t i) {
        return Library::Point2(geometry.uvs[source(i)].y, geometry.values[source(i)]);
    };
    // Shared by both layouts: the vertex type is taken from what the stream's Lock returns, and
    // make(i) builds vertex i of the batch.
    const auto fill = [&](auto* stream, auto&& make) {
        using Vertex = std::remove_pointer_t<decltype(stream->Lock(0, 0, 0))>;
        if (copy)
        {
            std::vector<Vertex> vertices(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i)
                vertices[static_cast<size_t>(i)] = make(i);
            stream->CopyAndDiscard(vertices.data(), next, count, "path geometry");
            return;
        }
        Vertex* vertices = stream->Lock(next, count, 0);
        for (int32_t i = 0; i < count; ++i)
            vertices[i] = make(i);
        stream->Unlock(Renderer::UcNoUpload, false, nullptr);
    };
    if (mCompactLayout)
    {
        fill(buffer.GetCompactStream(), [&](int32_t i) {
            return CPathVertexBuffer::CompactVertex(geometry.positions[source(i)], geometry.vectors[source(i)],
                                                    texCoord1(i), colour(i));
        });
        return;
    }
    // Each vertex lifted by the terrain under it.
    std::vector<float> lifted(static_cast<size_t>(count));
    // Done as a pass of its own, since a vertex below also needs the heights of its neighbours,
    // which may come after it.
    for (int32_t i = 0; i < count; ++i)
    {
        const Library::Point3& p = geometry.positions[source(i)];
        int32_t x = 0;
        int32_t y = 0;
        // Ribbon z runs against the map's y, hence the minus. Without a height function, or with a
        // position outside the 32-bit range, the ribbon keeps its own height.
        const bool onMap = mTerrainHeight && ToMapUnit(static_cast<float>(origin.lX) + p.x, x) &&
                           ToMapUnit(static_cast<float>(origin.lY) - p.z, y);
        lifted[static_cast<size_t>(i)] = p.y + (onMap ? mTerrainHeight(x, y) : 0.0f);
    }
    // Corners 0 and 3, and 1 and 2, face each other. Vertex 5 is corner 1 of the quad starting at
    // 4, so its diagonal is vertex 6.
    static constexpr int32_t kQuadDiagonal[4] = {3, 2, 1, 0};
    fill(buffer.GetDetailedStream(), [&](int32_t i) {
        const Library::Point3& p = geometry.positions[source(i)];
        // A cross-section keeps one level across the ribbon: the higher of its pair.
        const int32_t pair = i & ~1;
        // Vertices 4 and 5 with heights 2.0 and 3.5 both get 3.5. The second of the pair exists
        // because count is a multiple of 4 in this layout.
        const float level = std::max(lifted[static_cast<size_t>(pair)], lifted[static_cast<size_t>(pair + 1)]);
        const int32_t diagonal = (i & ~3) + kQuadDiagonal[i & 3];
        const Library::Point3& d = geometry.positions[source(diagonal)];
        const Library::Point3& vector = geometry.vectors[source(i)];
        return CPathVertexBuffer::DetailedVertex(Library::Point3(p.x, level, p.z),
                                                 Library::Point3(d.x, lifted[static_cast<size_t>(diagonal)], d.z),
                                                 Library::Point2(vector.x, vector.z), texCoord1(i), colour(i));
    });
}

// Keeps the index stream ordered from the highest type down. The new indices follow those the type
// already has, so its range stays in one piece.
void CPathGeometryObject::WriteIndices(CPathVertexBuffer& buffer, const PathTypeGeometry& geometry, int32_t first,
                                       int32_t count, int32_t behind, int32_t shift)
{
    if (count == 0)
        return;
    Renderer::CVertexStream<uint16_t>* stream = buffer.GetIndicesStream();
    // The new range goes in front of the types below, which move up by count.
    const int32_t start = buffer.GetIndexCount() - count - behind;
    uint16_t* indices = stream->Lock(start, behind + count, 0);
    // Source and target overlap when behind exceeds count, so memcpy would not do.
    std::memmove(indices + count, indices, static_cast<size_t>(behind) * sizeof(uint16_t));
    // The cast back to 16 bits undoes the wrap of the caller's indices: for caller vertex 65,540,
    // stored as 4, and a shift of -65,540, the sum -65,536 becomes slot 0.
    for (int32_t i = 0; i < count; ++i)
        indices[i] = static_cast<uint16_t>(geometry.indices[static_cast<size_t>(first + i)] + shift);
    stream->Unlock(Renderer::UcNoUpload, false, nullptr);
}

void CPathGeometryObject::CommitChangedGeometry(bool discardAfterUpload)
{
    for (const std::unique_ptr<CPathVertexBuffer>& buffer : mVertexBuffers)
        buffer->CommitChanged(discardAfterUpload ? Renderer::UcUploadDiscard : Renderer::UcUpload);
}

size_t CPathGeometryObject::DiscardLocalGeometry()
{
    // Buffers already discarded add nothing to the sum.
    size_t freed = 0;
    for (const std::unique_ptr<CPathVertexBuffer>& buffer : mVertexBuffers)
        if (!buffer->IsDiscarded())
            freed += buffer->Discard();
    return freed;
}

// The draw records, ranges and instances may point into one another, so they go together with the
// buffers. Type count, layout and terrain function stay, and the next write opens buffer 0 again.
void CPathGeometryObject::ClearGeometry()
{
    mRenderData.clear();
    mIndexRanges.clear();
    mPathInstances.clear();
    mMultiPathInstances.clear();
    mInstances.clear();
    mVertexBuffers.clear();
}

int32_t CPathGeometryObject::GetSize(EMemTarget target) const
{
    int32_t size = Renderer::CGeometryObject::GetSize(target);
    for (const std::unique_ptr<CPathVertexBuffer>& buffer : mVertexBuffers)
        size += buffer->GetSize(target);
    return size;
}
}  // namespace Map

// Publishes the static border switch under the name render_borders, which has to match the name it
// is linked by.
BEGIN_REGISTER_CLASS(Map::CPathGeometryObject, Renderer::CGeometryObject)
REGISTER_STATIC_MEMBER_ALIAS(mRenderBorders, "render_borders", 0)
END_REGISTER_CLASS()
