#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/Point2.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include <array>
#include <memory>
#include <vector>

namespace Map
{
// The meshes shared by the texture cells of one drawing mode: one per latitude row and level of detail (192 rows
// at level 1, 48 at 2, 24 at 3 and any other), built at longitude 0 by the row's first cell, with its box.
struct CVertexBufferCache
{
    struct Row
    {
        std::shared_ptr<Renderer::CVertexBuffer> mesh;
        Library::CBBox box;
    };

    // The rows of the level; level 3's for any other.
    std::vector<Row>& RowsOf(int lod);
    int32_t GetSize(Library::CResource::EMemTarget target) const;

    std::vector<Row> lod1 = std::vector<Row>(192);
    std::vector<Row> lod2 = std::vector<Row>(48);
    std::vector<Row> lod3 = std::vector<Row>(24);
};

// One drawable latitude/longitude cell of the globe at a level of detail: its row's shared mesh (positions and
// indices) turned about the polar axis to the cell's west edge, and texture coordinates of its own. In normal mode
// the mesh is 4 x 4 quads reaching a third of a cell beyond the west and south edges (neighbours overlap) and the
// coordinates index one equirectangular earth texture; in grid mode 3 x 3 quads over the cell, coordinates 0 to 1
// and the grid pattern's repeat count "tiles", fewer across towards the poles.
//
//   Map::CTexCell cell({143, 96}, /*lod=*/1, cache, /*grid=*/false);
//   drawCalls.push_back({&cell, effect});
//
// Engine thread only.
class CTexCell : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CTexCell)

public:
    CTexCell(const Library::Point2i& cell, int lod, CVertexBufferCache& cache, bool grid);
    ~CTexCell() override;

    // A (segments + 1)^2 grid of coordinates from uv0 to uv1 into the cell's own buffer.
    void GenTexCoords(const Library::Point2& uv0, const Library::Point2& uv1);

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    Renderer::CVertexBuffer* GetVertexBuffer() override { return GetVertexBufferPointer(); }
    Renderer::CVertexBuffer* GetVertexBufferPointer() const override { return m_pRowMesh.get(); }
    // The row mesh's positions and indices with the cell's texture coordinates.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_vecInstances; }
    int32_t GetSize(EMemTarget target) const override;

    const Library::Point2i& GetCell() const { return m_vCell; }
    const Library::LONGRECT& GetRect() const { return m_Rect; }
    int GetSegments() const { return m_nSegments; }
    const std::shared_ptr<Renderer::CVertexBuffer>& GetRowMesh() const { return m_pRowMesh; }
    // The cell's own buffer: its texture coordinates.
    Renderer::CVertexBuffer& GetTexCoordBuffer() { return m_TexCoords; }

    Library::Point2 m_vTiles;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    std::shared_ptr<Renderer::CVertexBuffer> m_pRowMesh;
    Renderer::CVertexBuffer m_TexCoords;
    Renderer::CVertexBufferRenderData m_RenderData;
    Library::Point2i m_vCell;
    int m_nLod = 0;
    int m_nSegments = 3;
    float m_fWest = 0.0f;
    float m_fSouth = 0.0f;
    float m_fEast = 0.0f;
    float m_fNorth = 0.0f;
    Library::LONGRECT m_Rect = Library::LONGRECT::Invalid;
    std::vector<Root::CBaseObject*> m_vecInstances{this};
};
}  // namespace Map
