/*
 * Turns the visible area into draw calls for the land-use meshes each frame. Init must run first,
 * as it makes the cell readers, the loading context and the effects that the other methods rely
 * on. Update settles the level to draw, then UpdateGeometry takes the tiles from TilesOf and their
 * objects from ObjectOf, and appends the meshes that are ready to m_vecObjects. The objects live
 * in the view's cache rather than in the group, so GetGeometryCoverage looks up the same ones to
 * judge a level.
 */
#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/AreaRectMesh.h"
#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/CAreaTileObjects.h"
#include "Map/Source/Map/Groups/World/PointTiles/CAreaTileObjectManager.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/TileCoverage.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
namespace
{
// Indexed by level, so a level must be 0 to 3 and the length must match m_readers. One degree is
// 100000 units: it spans 5 cells at level 0, or 6 when it is not aligned to the grid.
constexpr std::array<int, 4> kGridSizes{20000, 100000, 500000, 1000000};
constexpr size_t kTileCacheCells = 8192;
// The map has no relief shading of the ground: the flat variants of the area effects.
constexpr std::array<const char*, 2> kEffectKeys{"map/areas/effects/effect.area_flat",
                                                 "map/areas/effects/effect.area_globe_flat"};
}  // namespace

// Static, so setting the mode through one group changes it for the area layer of every view.
Renderer::CGeometryGroup::EProcessingMode CAreaGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CAreaGroup::CAreaGroup() = default;

CAreaGroup::~CAreaGroup()
{
    // Init makes m_loading, so a group that was never initialised leaves the view's shared cache
    // alone.
    if (m_pMapView != nullptr && m_loading != nullptr)
        Clear();
}

void CAreaGroup::Init()
{
    for (size_t lod = 0; lod < m_readers.size(); ++lod)
        m_readers[lod] =
            std::make_unique<Reader>(kTileCacheCells, kGridSizes[lod], kGridSizes[lod], m_pMapView->GetMapSignals());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    m_loading = std::make_unique<AreaLoading>(AreaLoading{caches.areas, caches.workers, m_pMapView->GetDispatcher()});
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    // The order of the keys matters: EffectOfFrame takes index 0 for the flat map and 1 for the
    // globe.
    for (size_t index = 0; index < kEffectKeys.size(); ++index)
        m_effects[index] = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString(kEffectKeys[index])));
}

void CAreaGroup::Clear()
{
    m_pMapView->GetPointTiles().areas.ClearAllHolders();
}

int CAreaGroup::GetWrapperGridSize(const MapReader::Lod& lod)
{
    return kGridSizes[static_cast<size_t>(lod.GetValue())];
}

void CAreaGroup::Update(float /*frameTime*/)
{
    m_VisibleArea = GetVisibleArea();
    // An inverted rectangle covers nothing, so no tile is read or drawn this frame.
    if (m_VisibleArea.lLeft > m_VisibleArea.lRight || m_VisibleArea.lBottom > m_VisibleArea.lTop)
        return;
    const auto [current, drawn] = ChooseLod(m_VisibleArea);
    UpdateGeometry(drawn, /*draw=*/true);
    // The view's own level keeps loading while another one draws.
    if (!(current == drawn))
        UpdateGeometry(current, /*draw=*/false);
}

std::vector<std::shared_ptr<MapReader::IAreaTile>> CAreaGroup::TilesOf(const Library::LONGRECT& rect,
                                                                       const MapReader::Lod& lod)
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    return TilesOfArea(*m_readers[static_cast<size_t>(lod.GetValue())], rect, lod,
                       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level)
                       { return maps.GetAreas(cell, level); });
}

CAreaTileObjects& CAreaGroup::ObjectOf(const std::shared_ptr<MapReader::IAreaTile>& tile)
{
    CAreaTileObjectManager& tiles = m_pMapView->GetPointTiles().areas;
    // A missing entry and one of another class both give null here, and a new object is then added
    // under the tile's id. Later frames find it again, which lets a build go on over several
    // passes.
    if (auto* object = dynamic_cast<CAreaTileObjects*>(tiles.FindAndTouch(tile->GetId())))
        return *object;
    auto* object = new CAreaTileObjects;
    tiles.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
    return *object;
}

void CAreaGroup::UpdateGeometry(const MapReader::Lod& lod, bool draw)
{
    const std::vector<std::shared_ptr<MapReader::IAreaTile>> tiles = TilesOf(m_VisibleArea, lod);
    const Library::ResPtr<Library::CEffect>& effect = EffectOfFrame();
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    const bool flat = m_pMapView->GetLod() <= 0;
    // One count runs through all the tiles of this call. A frame that handles two levels starts it
    // twice, so loading the view's own level does not use up the allowance of the drawn one.
    size_t built = 0;
    for (const std::shared_ptr<MapReader::IAreaTile>& tile : tiles)
    {
        // Tested before ObjectOf, so a tile out of sight gets no object and starts no build.
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        CAreaTileObjects& object = ObjectOf(tile);
        object.ProcessGeometry(tile, *m_pMapView, *m_loading, built);
        // Counted before the draw test, so tiles of a level that is only loading are reported as
        // well.
        m_DataState.AddResource(/*pending=*/!object.HasDataReady());
        if (!draw)
            continue;
        for (const std::shared_ptr<MapReader::IAreaRect>& rect : object.GetAreaRects())
        {
            const Library::LONGRECT& area = rect->GetArea();
            Renderer::CGeometryObject* mesh = object.GetGeometryObject(rect->GetId());
            // A tile may be partly built: rectangles without a mesh are skipped while the finished
            // ones already draw.
            if (mesh == nullptr || !IsAreaVisible(area, proximity, nullptr))
                continue;
            // Flat meshes lie around their rectangle's south-west corner, placed anew for the frame's camera.
            if (flat)
                C3DTools::PlaceFlatObject(*mesh, Library::LONGPOSITION(area.lLeft, area.lBottom), 0.0f, *m_pMapView);
            m_vecObjects.push_back({mesh, effect});
        }
    }
}

const Library::ResPtr<Library::CEffect>& CAreaGroup::EffectOfFrame() const
{
    return m_effects[IsGlobeView() ? 1 : 0];
}

float CAreaGroup::GetGeometryCoverage(const Library::LONGRECT& rect, const MapReader::Lod& lod)
{
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    CAreaTileObjectManager& objects = m_pMapView->GetPointTiles().areas;
    const auto objectOf = [&objects](const MapReader::IAreaTile& tile)
    { return dynamic_cast<const CAreaTileObjects*>(objects.FindAndTouch(tile.GetId())); };
    // The three tests ask whether a tile is visible, has an object, and has rectangles in it. The
    // last dereferences the lookup, so it may only be asked about a tile that passed the second.
    // Unlike UpdateGeometry, nothing here makes objects or builds meshes.
    return CoveredShare(
        TilesOf(rect, lod), rect,
        [&](const MapReader::IAreaTile& tile) { return IsAreaVisible(tile.GetArea(), proximity, nullptr); },
        [&](const MapReader::IAreaTile& tile) { return objectOf(tile) != nullptr; },
        [&](const MapReader::IAreaTile& tile) { return !objectOf(tile)->GetAreaRects().empty(); });
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAreaGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
