#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Terrain/TerrainIndexPatterns.h"

#include "Library/Source/Geo/CGrid.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Renderer
{
class CVertexBuffer;
struct CVertexStreamRenderData;
}  // namespace Renderer

namespace Map
{
class CTerrainCell;

// The terrain layer of a map view: the ground relief of the maps' height maps in square cells of 32 × 32 samples.
// Each frame it covers the visible area with cells, nearest first, makes the cells it lacks once the heights under
// them are loaded, keeps them between frames (the least recently used dropped beyond 256), and draws the visible
// ones with the skin's "map/terrain/effects/effect.terrain_flat" ("effect.terrain" while the view's earth normal map
// shows relief and the skin has it), each at the level of detail its ground resolution
// picks, lowered where a neighbour would be two levels finer (a strip stitches to one level coarser only). Nothing is
// drawn on the globe, nor while the maps carry no elevation (flat cells would only hide what the layers before drew).
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Terrain, true);    // made by class
//
// Engine thread only.
class CTerrainGroup : public C3DMapBaseGroup, public sigslot::has_slots<sigslot::multi_threaded_local>
{
    DECLARE_CLASS(Map::CTerrainGroup)

public:
    static constexpr size_t kCachedCells = 256;

    CTerrainGroup();
    ~CTerrainGroup() override;
    CTerrainGroup(const CTerrainGroup&) = delete;
    CTerrainGroup& operator=(const CTerrainGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Takes the effect and follows the map changes.
    void Init() override;
    // Drops every cell.
    void Clear() override;
    void Update(float frameTime) override;
    // " (draw calls=level 0+level 1+level 2+level 3)" of the last frame.
    void GetCustomStatText(Root::CString& text) const override;

    // The cell holding the map position that was drawn this frame; null otherwise.
    const CTerrainCell* FindDrawnCell(int32_t x, int32_t y, int32_t cellSize) const;
    // Counts a cell drawn at the level.
    void AddLodType(int level);
    // The index stream of the shared list and where the pattern of that level and border type lies in it.
    const Renderer::CVertexStreamRenderData* GetIndexStream() const;
    const TerrainIndexPatterns& GetPatterns() const { return m_Patterns; }
    size_t GetCellCount() const { return m_mapCells.size(); }
    const std::array<uint16_t, TerrainIndexPatterns::kLevels>& GetLevelCounts() const { return m_arrLevelCounts; }

    static EProcessingMode ms_eProcessingMode;

private:
    struct CachedCell
    {
        std::unique_ptr<CTerrainCell> cell;
        uint64_t used = 0;  // the update that last asked for it
    };

    // The cached cell of the rectangle, made when the heights under it are loaded; null before.
    CTerrainCell* CellAt(const Library::LONGRECT& rect, int32_t step);
    // Beyond the cache's size, the cells asked for longest ago.
    void DropLeastUsed();
    // Lowers the levels of this frame's cells where neighbours would be two or more levels apart.
    void LimitLevelSteps(int32_t cellSize);
    // Cells are built from the heights of the maps loaded when they were made.
    void OnMapsChanged(const MapReader::MapList& maps);

    const TerrainIndexPatterns m_Patterns{33};
    Renderer::CVertexBuffer* m_pIndices = nullptr;
    Library::ResPtr<Library::CEffect> m_Effect;
    // While the earth normal map shows relief; the flat effect without it in the skin.
    Library::ResPtr<Library::CEffect> m_ReliefEffect;
    std::unordered_map<uint64_t, CachedCell> m_mapCells;
    std::array<uint16_t, TerrainIndexPatterns::kLevels> m_arrLevelCounts{};
    Library::CGrid m_Grid;
    uint64_t m_nUpdates = 0;
    bool m_bFollowsMaps = false;
};
}  // namespace Map
