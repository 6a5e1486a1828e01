#pragma once

#include "Map/Source/Map/Objects/PathGeometryObject/CPathVertexBuffer.h"
#include "Map/Source/Map/Objects/PathGeometryObject/PathGeometry.h"

#include "Map/Source/Map/Resources/PathInstances.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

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
// At draw time the object turns its buffers into a chain of draw records, one per visible path type and buffer, or
// in multi-path mode one per run of types that may share a draw, each with an instance record the derived class
// fills with the type's style (its four type hooks). Two pass settings, shared by a layer's objects, say per pass
// whether to draw, in which type order, how many quads at most, with borders or not, and the stencil state.
//
// Engine thread only; the chain and the border switch are the frame's and class-wide.
class CPathGeometryObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CPathGeometryObject)

public:
    // The terrain height at a map position (1e-5 degree); the detailed layout lifts its vertices by it.
    using TerrainHeight = std::function<float(int32_t x, int32_t y)>;

    static constexpr int32_t kMaxBufferVertices = 65536;
    // The nominal width ribbons are built with; derived classes scale their ribbons relative to it.
    static constexpr float mPathGeometryWidth = 3.0f;

    // How one kind of render pass draws the object's paths.
    struct PassRenderSettings
    {
        bool bRender = true;
        bool bRevertOrder = true;  // path types from the highest number down
        bool bRenderBorder = false;
        int32_t nMaxQuads = -1;  // per draw; negative: no limit
        bool bUseStencil = false;
        int32_t nStencilMask = 255;
        Library::C3DTypes::EFunctionType eStencilFunction = Library::C3DTypes::FtAlways;
        int32_t nStencilRef = 0;
        int32_t nStencilFunctionMask = 255;
        Library::C3DTypes::EOperationType eStencilFail = Library::C3DTypes::OtKeep;
        Library::C3DTypes::EOperationType eDepthFail = Library::C3DTypes::OtKeep;
        Library::C3DTypes::EOperationType eDepthPass = Library::C3DTypes::OtKeep;
    };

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
    // Room in the buffer being filled for that many more vertices and indices (as much as it can take), before they
    // are appended type by type: it grows once instead of at every type.
    void ReserveGeometry(size_t vertices, size_t indices);
    // Uploads what changed in every buffer; with the flag the local copies go after the upload.
    void CommitChangedGeometry(bool discardAfterUpload);
    // Drops the local copies of every buffer not yet discarded; returns the bytes freed.
    size_t DiscardLocalGeometry();
    // Drops every buffer and the frame's draw chain, so that the ribbons can be written again from the start.
    void ClearGeometry();
    bool HasAnyGeometry() const { return !mVertexBuffers.empty(); }
    int32_t GetSize(EMemTarget target) const override;

    // The settings of the first render pass and of every other one; null draws nothing in those passes.
    void SetPassRenderSettings(std::shared_ptr<PassRenderSettings> firstPass,
                               std::shared_ptr<PassRenderSettings> otherPasses);
    // In multi-path mode draws carry multi-path instances, and neighbouring types may share one draw.
    void SetMultiPath(bool multiPath) { mMultiPath = multiPath; }
    // False for missing settings or a pass that does not draw; else takes their stencil state and border switch.
    bool UpdatePassRenderSettings(const std::shared_ptr<PassRenderSettings>& settings);
    // Builds the chain in the first pass, hands out the same chain in the others; null when nothing is drawn.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    // One instance per draw record, in chain order.
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &mInstances; }

    // The border switch of the pass drawn last, for an effect to link to.
    static bool mRenderBorders;

protected:
    virtual bool IsTypeVisible(size_t pathType) = 0;
    // False skips the draw.
    virtual bool FillPathInstanceData(CPathInstance& instance, size_t pathType) = 0;
    virtual bool FillMultiPathInstanceData(CMultiPathInstance& instance, const std::vector<size_t>& pathTypes);
    // Whether the next type may join the run.
    virtual bool ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType);

private:
    void FillPathTypeRenderData();
    void FillMultiPathTypeRenderData();
    // Appends a record drawing count indices of the buffer from offset bytes past the range's start.
    void AddRenderData(const Renderer::CFlexibleVertexBufferRenderData& record,
                       const Renderer::CVertexStreamRenderData& range, uint32_t offset, int32_t count);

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
    bool mMultiPath = false;
    // The lists below are reserved for the most draws a frame can have before they are filled, so that records
    // and instance pointers may point into them.
    std::vector<CMultiPathInstance> mMultiPathInstances;
    std::vector<CPathInstance> mPathInstances;
    std::vector<Root::CBaseObject*> mInstances;
    std::vector<std::unique_ptr<CPathVertexBuffer>> mVertexBuffers;
    std::vector<Renderer::CFlexibleVertexBufferRenderData> mRenderData;
    std::vector<Renderer::CVertexStreamRenderData> mIndexRanges;
    std::shared_ptr<PassRenderSettings> mFirstPassSettings;
    std::shared_ptr<PassRenderSettings> mOtherPassSettings;

    // The types of the run being built.
    static std::vector<size_t> renderDataTypes;
};
}  // namespace Map
