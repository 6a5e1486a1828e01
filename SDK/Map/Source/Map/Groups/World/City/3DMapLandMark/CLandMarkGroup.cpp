/*
 * Runs the per-frame pass over landmark tiles: find the tiles of the visible area, advance each
 * one's cached object by a step, then collect draw calls for its models. Init has to come first,
 * since it creates the cell reader and the loading references that the pass needs; until then
 * Update and Clear do nothing. The tile objects live in the view's cache, not in this layer, so
 * they are looked up again by tile id in every pass.
 */
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGroup.h"

#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkRectangleObjects.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Utils/Tools/BuildingHeights.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
Renderer::CGeometryGroup::EProcessingMode CLandMarkGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;
float CLandMarkGroup::ms_fHeightScale = 1.0f;

CLandMarkGroup::CLandMarkGroup() = default;

CLandMarkGroup::~CLandMarkGroup()
{
    // Inside a destructor this resolves to this class's own Clear, even for a derived object.
    Clear();
}

void CLandMarkGroup::Init()
{
    m_effect = Library::ResPtr<Library::CEffect>(
        m_pMapView->GetSkinManager().Get(Root::CString("map/landmarks/effect.landmark")));
    m_reader = std::make_unique<Reader>(kCachedCells, kCellSize, kCellSize, m_pMapView->GetMapSignals());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    m_loading = std::make_unique<LandMarkLoading>(
        LandMarkLoading{caches.landmarks, caches.landmarkTextures, caches.workers, m_pMapView->GetDispatcher()});
}

void CLandMarkGroup::Clear()
{
    if (m_loading != nullptr)
        m_loading->landmarks.ClearAllHolders();
}

CLandMarkRectangleObjects& CLandMarkGroup::ObjectOf(const std::shared_ptr<MapReader::ILandMarkTile>& tile)
{
    CLandMarkManager& landmarks = m_loading->landmarks;
    // The cast gives null for a missing entry and for one of another type; both lead to a new
    // object.
    if (auto* object = dynamic_cast<CLandMarkRectangleObjects*>(landmarks.FindAndTouch(tile->GetId())))
        return *object;
    auto* object = new CLandMarkRectangleObjects;
    landmarks.AddManual(tile->GetId(), object, /*bUpdateSizes=*/true);
    return *object;
}

void CLandMarkGroup::Update(float /*frameTime*/)
{
    if (m_loading == nullptr || IsGlobeView())
        return;
    const Library::LONGRECT visible = GetVisibleArea();
    // An inverted rectangle means that no map area is visible.
    if (visible.lLeft > visible.lRight || visible.lBottom > visible.lTop)
        return;
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    const std::vector<std::shared_ptr<MapReader::ILandMarkTile>> tiles = TilesOfArea(
        *m_reader, visible, MapReader::Lod(0),
        [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level) { return maps.GetLandMarks(cell, level); });
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    ms_fHeightScale = BuildingHeightScale(m_pMapView->GetViewCamera().GetTilt());
    // Shared by all tiles of this pass, so the build limit holds for the frame and not per tile.
    // Tiles beyond it wait for a later frame.
    size_t built = 0;
    for (const std::shared_ptr<MapReader::ILandMarkTile>& tile : tiles)
    {
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        CLandMarkRectangleObjects& object = ObjectOf(tile);
        object.ProcessGeometry(tile, *m_loading, built);
        object.AddGeometryObjects(m_vecObjects, m_effect, proximity, *m_pMapView);
        // Asked after ProcessGeometry, so a tile built in this very step is no longer reported as
        // pending.
        m_DataState.AddResource(/*pending=*/!object.HasDataReady());
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLandMarkGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
REGISTER_STATIC_MEMBER(ms_fHeightScale, 0)
END_REGISTER_CLASS()
