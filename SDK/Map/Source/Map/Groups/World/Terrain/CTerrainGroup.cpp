/*
 * Fills the visible area of a flat map view with cached terrain cells and lists the visible ones
 * for drawing. Update works in a fixed order: the grid, then each cell with its visibility and
 * level, then the levels limited between neighbours, then the cache trimmed. When the cells are
 * drawn they call back for the index stream, their drawn neighbours and the level counts, so these
 * must stay valid until then. A map change empties the cache, and later updates build the cells
 * again.
 */
#include "Map/Source/Map/Groups/World/Terrain/CTerrainGroup.h"

#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/Groups/World/Terrain/CTerrainCell.h"
#include "Map/Source/Map/Groups/World/Terrain/TerrainLevelSteps.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace Map
{
Renderer::CGeometryGroup::EProcessingMode CTerrainGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CTerrainGroup::CTerrainGroup() = default;

CTerrainGroup::~CTerrainGroup()
{
    Clear();
    if (m_pIndices != nullptr)
        m_pIndices->Destroy();
}

void CTerrainGroup::Init()
{
    m_Effect = Library::ResPtr<Library::CEffect>(
        m_pMapView->GetSkinManager().Get(Root::CString("map/terrain/effects/effect.terrain_flat")));
    m_ReliefEffect = Library::ResPtr<Library::CEffect>(
        m_pMapView->GetSkinManager().Get(Root::CString("map/terrain/effects/effect.terrain")));
    // Init may run again to fetch the effects anew; a second connection would call the handler
    // twice.
    if (m_bFollowsMaps)
        return;
    MapReader::MapSignals& maps = m_pMapView->GetMapSignals();
    maps.MapsLoaded.connect(this, &CTerrainGroup::OnMapsChanged);
    maps.MapsWillRelease.connect(this, &CTerrainGroup::OnMapsChanged);
    m_bFollowsMaps = true;
}

void CTerrainGroup::Clear()
{
    m_mapCells.clear();
}

void CTerrainGroup::GetCustomStatText(Root::CString& text) const
{
    // Twelve cells might read " (12=5+4+2+1)". The counts grow as cells hand out their render
    // data, so they are complete only after drawing.
    std::string line = " (" + std::to_string(m_vecObjects.size()) + "=";
    for (size_t level = 0; level < m_arrLevelCounts.size(); ++level)
        line += (level == 0 ? "" : "+") + std::to_string(m_arrLevelCounts[level]);
    text = Root::CString((line + ")").c_str());
}

// Null until an Update in flat view has made the buffer; a cell then returns no render data.
const Renderer::CVertexStreamRenderData* CTerrainGroup::GetIndexStream() const
{
    return m_pIndices != nullptr ? m_pIndices->GetRenderData()->m_pIndices : nullptr;
}

void CTerrainGroup::AddLodType(int level)
{
    if (level >= 0 && level < TerrainIndexPatterns::kLevels)
        ++m_arrLevelCounts[level];
}

// A cached cell out of view still holds the level of an older frame, so it counts as absent and no
// edge is stitched to it.
const CTerrainCell* CTerrainGroup::FindDrawnCell(int32_t x, int32_t y, int32_t cellSize) const
{
    const auto found = m_mapCells.find(CTerrainCell::KeyAt(x, y, cellSize));
    if (found == m_mapCells.end() || found->second.cell->GetDrawnFrame() != CLowGL::m_dwCurrentFrame)
        return nullptr;
    return found->second.cell.get();
}

CTerrainCell* CTerrainGroup::CellAt(const Library::LONGRECT& rect, int32_t step)
{
    const uint64_t key = CTerrainCell::KeyAt(rect.lLeft, rect.lBottom, CTerrainCell::kQuads * step);
    if (const auto found = m_mapCells.find(key); found != m_mapCells.end())
    {
        found->second.used = m_nUpdates;
        return found->second.cell.get();
    }
    // Only over loaded heights, so that no cell is built again when they come.
    C3DMapHeightmap& heightmap = m_pMapView->GetHeightmap();
    if (!heightmap.IsHeightmapCached(rect))
        return nullptr;
    auto cell = std::make_unique<CTerrainCell>(*this, heightmap, rect.lLeft, rect.lBottom, step);
    // The map owns the cell through a pointer, so this address stays good when the table rehashes.
    CTerrainCell* made = cell.get();
    m_mapCells.emplace(key, CachedCell{std::move(cell), m_nUpdates});
    return made;
}

// Erases the cell with the oldest stamp until 256 remain. Cells stamped by this update may be in
// the draw list as plain pointers, so they are kept even beyond that: of 300 cells with 280 asked
// for now, 20 go.
void CTerrainGroup::DropLeastUsed()
{
    while (m_mapCells.size() > kCachedCells)
    {
        const auto oldest =
            std::min_element(m_mapCells.begin(), m_mapCells.end(),
                             [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.used == m_nUpdates)
            return;  // every cell is in view
        m_mapCells.erase(oldest);
    }
}

void CTerrainGroup::Update(float /*frameTime*/)
{
    // Advanced before any cell is asked for, so that this update's stamps differ from all earlier
    // ones.
    ++m_nUpdates;
    m_arrLevelCounts.fill(0);
    if (IsGlobeView())
        return;
    // Made in the first frame, on the drawing thread with its context.
    if (m_pIndices == nullptr)
    {
        m_pIndices = Renderer::CVertexBuffer::Create();
        auto* stream = m_pIndices->GetIndicesStreamSafe(false, false, 0);
        stream->LockArray() = m_Patterns.indices;
        stream->UnlockArray(Renderer::UcUpload);
    }
    int columns = 0;
    int rows = 0;
    int step = 0;
    int levels = 0;
    // A step of 0 would make a cell size of 0, by which KeyAt divides.
    if (!m_pMapView->GetHeightmap().GetCellInfo(columns, rows, step, levels) || step <= 0)
        return;
    const Library::LONGRECT area = GetVisibleArea();
    if (area.lLeft > area.lRight || area.lBottom > area.lTop)
        return;
    const Renderer::CCamera& camera = GetCamera();
    const Library::Point3 eye = camera.GetEyePoint();
    // Scene z runs south, so its negation is the map's y.
    const Library::LONGPOSITION position(static_cast<int32_t>(eye.x), static_cast<int32_t>(-eye.z));
    const int32_t size = CTerrainCell::kQuads * step;
    m_Grid.UpdateSorted(position, area, size, size);
    const Map::C3DMapNormalmap* normalmap = m_pMapView->GetNormalmap();
    const bool relief = normalmap != nullptr && normalmap->HasRelief() && m_ReliefEffect.Get() != nullptr;
    const Library::ResPtr<Library::CEffect>& effect = relief ? m_ReliefEffect : m_Effect;
    for (const Library::LONGRECT& rect : m_Grid.m_vecCells)
    {
        CTerrainCell* cell = CellAt(rect, step);
        if (cell == nullptr)
            continue;
        // The vertices are offsets from the corner, so the cell is placed before its box is
        // tested.
        C3DTools::PlaceFlatObject(*cell, Library::LONGPOSITION(cell->GetX(), cell->GetY()), 0.0f, *m_pMapView);
        float distance = 0.0f;
        if (!cell->IsVisible(camera, /*useBox=*/true, nullptr, &distance, nullptr, nullptr))
            continue;
        // A distance of 20000 with a factor of 0.002 would give 40 metres per pixel, level 2.
        cell->SetMetresPerPixel(distance * camera.m_FOV.m_fDistanceToMpp);
        cell->SetDrawnFrame(CLowGL::m_dwCurrentFrame);
        m_vecObjects.push_back({cell, effect});
    }
    // Needs the levels of all visible cells, hence after the loop.
    LimitLevelSteps(size);
    DropLeastUsed();
}

// Gathers the levels by column and row, limits them together and writes them back: 0, 3, 3 side by
// side become 0, 1, 2. The casts rely on the draw list holding terrain cells only.
void CTerrainGroup::LimitLevelSteps(int32_t cellSize)
{
    std::map<std::pair<int64_t, int64_t>, int> levels;
    const auto placeOf = [cellSize](const CTerrainCell& cell)
    {
        const uint64_t key = CTerrainCell::KeyAt(cell.GetX(), cell.GetY(), cellSize);
        return std::pair<int64_t, int64_t>(static_cast<int64_t>(key >> 32),
                                           static_cast<int64_t>((key >> 16) & 0xFFFFu));
    };
    for (const Renderer::GeometryDrawCall& call : m_vecObjects)
    {
        const auto& cell = static_cast<const CTerrainCell&>(*call.m_pObject);
        levels[placeOf(cell)] = cell.CurrentLod();
    }
    // Qualified, since the member of the same name hides the free function.
    Map::LimitLevelSteps(levels);
    for (const Renderer::GeometryDrawCall& call : m_vecObjects)
    {
        auto& cell = static_cast<CTerrainCell&>(*call.m_pObject);
        cell.LimitLevel(levels.at(placeOf(cell)));
    }
}

void CTerrainGroup::OnMapsChanged(const MapReader::MapList& /*maps*/)
{
    Clear();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CTerrainGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
