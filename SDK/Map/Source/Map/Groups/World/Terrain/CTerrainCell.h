#pragma once

#include "Map/Source/Map/Groups/World/Terrain/CIndexGenerator.h"

#include "Library/Source/Math/Point2.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include <cstdint>
#include <vector>

class C3DMapHeightmap;

namespace Map
{
class CTerrainGroup;

// One square of the terrain: 33 × 33 vertices `step` map units apart lifted to the terrain's heights, row 0 on the
// north edge, each row west to east, offsets from the south-west corner (x, y) in map units (east, height, negated
// north), and texture coordinates placing the cell in a whole-world texture. Its strip comes from the layer's shared
// index list, at the level its metres per pixel pick, stitched along the edges that meet a coarser neighbour drawn in
// the same frame.
//
//   Map::CTerrainCell cell(layer, heightmap, 737280, 4369920, 240);   // heights under it loaded first
//   cell.SetMetresPerPixel(23.0f);                                    // level 1 this frame
//
// Engine thread only.
class CTerrainCell : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CTerrainCell)

public:
    static constexpr int kVerticesPerSide = 33;
    static constexpr int kQuads = kVerticesPerSide - 1;
    static constexpr int kLevels = 4;
    // Metres per pixel from which each coarser level is drawn: 1 from 16, 2 from 40, 3 from 64.
    static constexpr float kLevelFrom[kLevels - 1] = {16.0f, 40.0f, 64.0f};

    CTerrainCell(CTerrainGroup& layer, C3DMapHeightmap& heightmap, int32_t x, int32_t y, int32_t step);
    ~CTerrainCell() override;
    CTerrainCell(const CTerrainCell&) = delete;
    CTerrainCell& operator=(const CTerrainCell&) = delete;

    // The cache key of the cell whose area holds the map position, for cells of that size: its column above bit 32,
    // its row from bit 16, longitudes taken round the world.
    static uint64_t KeyAt(int32_t x, int32_t y, int32_t cellSize);

    int32_t GetX() const { return m_nX; }
    int32_t GetY() const { return m_nY; }
    int32_t GetCellSize() const { return m_nCellSize; }
    // The vertex at that column and row (0 to 32), as the position stream holds it.
    Library::Point3 GetVertex(int column, int row) const;

    // The ground resolution at the cell's distance this frame, which sets its level.
    void SetMetresPerPixel(float metresPerPixel);
    // No coarser than that level this frame.
    void LimitLevel(int level);
    void SetDrawnFrame(uint32_t frame) { m_nDrawnFrame = frame; }
    uint32_t GetDrawnFrame() const { return m_nDrawnFrame; }
    // 0 below 16 metres per pixel (and for a negative value), 1 below 40, 2 below 64, else 3.
    static int LevelOf(float metresPerPixel);
    // This frame's level: by the metres per pixel, lowered by the limit.
    int CurrentLod() const { return m_nLevel; }
    // The edges that meet a coarser neighbour (each may be null); none at the coarsest level.
    ECellBorderType GetBorderType(const CTerrainCell* top, const CTerrainCell* bottom, const CTerrainCell* left,
                                  const CTerrainCell* right) const;

    // The cell's streams with the pattern of its level and neighbours this frame, counted by the layer.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_vecInstances; }
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    // Tiling of the terrain texture over the cell: 40 rows, and the even number of columns at most 40 × cos(lat).
    Library::Point2 m_vTiles;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    void GenVertices(C3DMapHeightmap& heightmap);
    void GenTexCoords();

    CTerrainGroup& m_Layer;
    int32_t m_nX;
    int32_t m_nY;
    int32_t m_nStep;
    int32_t m_nCellSize;
    int m_nLevel = 0;
    uint32_t m_nDrawnFrame = 0;
    std::vector<Root::CBaseObject*> m_vecInstances{this};
    // The streams of the cell's own buffer with the index range of this frame's pattern.
    Renderer::CVertexBufferRenderData m_RenderData;
    Renderer::CVertexStreamRenderData m_IndexData;
};
}  // namespace Map
