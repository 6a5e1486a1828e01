#pragma once

#include "Map/Source/Map/Objects/PathGeometryObject/CPathVertexBuffer.h"
#include "Map/Source/Map/Objects/PathGeometryObject/PathGeometry.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Map
{
// The renderable object of a map tile whose line features are drawn as ribbons (road tiles, border tiles): the
// derived class hands over the ribbons of each path type once, and the object writes them into vertex buffers of at
// most 65,536 vertices each (16-bit indices), opening a further buffer when the next path does not fit, never
// splitting a path. Level 0 tiles take the detailed layout, lifted onto the terrain; the others the compact one.
//
//   Map::CPathGeometryObject& tile = ...;          // a road tile object: 11 path types
//   tile.UpdateVertexBuffer(Map::CRoadType::RtLocal, origin, streets);
//   tile.CommitChangedGeometry(/*discardAfterUpload=*/false);
//   tile.DiscardLocalGeometry();                   // the GPU keeps the copy
//
// Engine thread only.
class CPathGeometryObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CPathGeometryObject)

public:
    // The terrain height at a map position (1e-5 degree); the detailed layout lifts its vertices by it.
    using TerrainHeight = std::function<float(int32_t x, int32_t y)>;

    static constexpr int32_t kMaxBufferVertices = 65536;
    // The nominal width ribbons are built with; derived classes scale their ribbons relative to it.
    static constexpr float mPathGeometryWidth = 3.0f;

    // Without a terrain height the detailed layout keeps the ribbons' own heights.
    CPathGeometryObject(size_t typeCount, bool compactLayout, TerrainHeight terrainHeight = {});
    ~CPathGeometryObject() override;
    CPathGeometryObject(const CPathGeometryObject&) = delete;
    CPathGeometryObject& operator=(const CPathGeometryObject&) = delete;

    size_t GetTypeCount() const { return mTypeCount; }
    bool IsCompactLayout() const { return mCompactLayout; }
    size_t GetPathVertexBufferCount() const { return mVertexBuffers.size(); }
    // Buffer number nVBIndex; the number of buffers opens a new one, a larger number gives null.
    CPathVertexBuffer* GetPathVertexBuffer(size_t nVBIndex);

    // Appends the ribbons of one path type; returns the bytes written (vertices times the vertex size, plus two per
    // index). Geometry whose arrays disagree refuses the whole type, a path larger than a buffer is left out; both
    // are logged.
    size_t UpdateVertexBuffer(size_t pathType, const Library::LONGPOSITION& origin, const PathTypeGeometry& geometry);
    // Uploads what changed in every buffer; with the flag the local copies go after the upload.
    void CommitChangedGeometry(bool discardAfterUpload);
    // Drops the local copies of every buffer not yet discarded; returns the bytes freed.
    size_t DiscardLocalGeometry();
    bool HasAnyGeometry() const { return !mVertexBuffers.empty(); }
    int32_t GetSize(EMemTarget target) const override;

private:
    // The count caller vertices from first into the buffer's slots from next on.
    void WriteVertices(CPathVertexBuffer& buffer, size_t pathType, const Library::LONGPOSITION& origin,
                       const PathTypeGeometry& geometry, int32_t first, int32_t count, int32_t next);
    // The count caller indices from first, shifted to the batch's slots, in front of the behind indices of the
    // types below.
    void WriteIndices(CPathVertexBuffer& buffer, const PathTypeGeometry& geometry, int32_t first, int32_t count,
                      int32_t behind, int32_t shift);

    size_t mTypeCount;
    bool mCompactLayout;
    TerrainHeight mTerrainHeight;
    std::vector<std::unique_ptr<CPathVertexBuffer>> mVertexBuffers;
};
}  // namespace Map
