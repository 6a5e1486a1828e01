/*
 * Draws the border lines of the visible map area from tiles. Init must come first, as it makes the
 * per-level tile readers and the loading context that the rest relies on. In a frame's first pass,
 * Update picks the levels and UpdateGeometry takes each visible tile through its steps: find or
 * make its object, let it read or build, count it for the data state and, if built, append a draw
 * call. The objects live in the view's shared border manager, not here, so they are looked up by
 * tile id each time and no pointer to them is kept beyond the saved draw list.
 */
#include "Map/Source/Map/Groups/World/Borders/BordersGroup.h"

#include "Map/Source/Map/Groups/World/Borders/BordersObject.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/TileCoverage.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <limits>

namespace Map
{
namespace
{
// Cell sides for levels 0 to 3 in 1e-5 degree, so 10000 is 0.1 degree and 3000000 is 30 degrees.
// This array, the cache sizes and m_readers are all indexed by level and must stay the same
// length.
constexpr std::array<int, 4> kGridSizes{10000, 100000, 500000, 3000000};
constexpr std::array<size_t, 4> kCacheCells{512, 256, 128, 72};
constexpr const char* kSettingsKey = "map/borders/settings";
// The order matters: AddDrawCall takes index 0 for the flat map and 1 for the globe.
constexpr std::array<const char*, 2> kEffectKeys{"map/borders/effects/effect.borders",
                                                 "map/borders/effects/effect.borders_globe"};
}  // namespace

Renderer::CGeometryGroup::EProcessingMode BordersGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

BordersGroup::BordersGroup() = default;

BordersGroup::~BordersGroup()
{
    // Clear reaches the manager through the view, so it runs only for a group that has a view and
    // has been through Init.
    if (m_pMapView != nullptr && m_loading != nullptr)
        Clear();
}

void BordersGroup::Init()
{
    for (size_t lod = 0; lod < m_readers.size(); ++lod)
        m_readers[lod] =
            std::make_unique<Reader>(kCacheCells[lod], kGridSizes[lod], kGridSizes[lod], m_pMapView->GetMapSignals());
    // The loading context only refers to the view's manager and executors; they must outlive this
    // group's reads.
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    m_loading =
        std::make_unique<BordersLoading>(BordersLoading{caches.borders, caches.workers, m_pMapView->GetDispatcher()});
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_settings = Library::ResPtr<CBorderTypesSettings>(skins.Get(Root::CString(kSettingsKey)));
    for (size_t index = 0; index < kEffectKeys.size(); ++index)
        m_effects[index] = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString(kEffectKeys[index])));
    m_GroupRenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
}

void BordersGroup::Clear()
{
    m_pMapView->GetPointTiles().borders.ClearAllHolders();
    // The saved calls point at the objects just dropped.
    m_savedDrawCalls.clear();
}

int BordersGroup::GetWrapperGridSize(const MapReader::Lod& lod)
{
    return kGridSizes[static_cast<size_t>(lod.GetValue())];
}

const CBorderSettingsMap& BordersGroup::GetBordersSettings() const
{
    // A lasting empty map, because the method returns a reference and callers iterate over it
    // without a null test.
    static const CBorderSettingsMap none;
    const CBorderTypesSettings* settings = m_settings.Get();
    return settings != nullptr ? settings->m_mapSettings : none;
}

// Starts from the lowest float, so any setting replaces it. Without settings that start value
// times 1000 overflows to minus infinity, and Update's height test then stops the drawing at any
// height. With limits of 50 and 200 kilometres the result is 200000 metres.
float BordersGroup::GetMaxGroundDistance() const
{
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& [type, settings] : GetBordersSettings())
        highest = std::max(highest, settings.mMaxGroundDistance);
    return highest * 1000.0f;
}

void BordersGroup::Update(float /*frameTime*/)
{
    if (RoadStyleCameraOf(*m_pMapView).groundKm * 1000.0f > GetMaxGroundDistance())
        return;
    // Stored before the geometry work because UpdateGeometry reads its tiles for this rectangle.
    m_VisibleArea = GetVisibleArea();
    // An inverted rectangle means that nothing is visible; there are no cells to read for it.
    if (m_VisibleArea.lLeft > m_VisibleArea.lRight || m_VisibleArea.lBottom > m_VisibleArea.lTop)
        return;
    // Later passes reuse the first pass's list, so tiles are neither advanced nor counted for the
    // data state a second time in the frame.
    if (ms_eCurrentRenderPass != Renderer::CRenderPasses::RpFirst)
    {
        m_vecObjects = m_savedDrawCalls;
        return;
    }
    // The first is the level the view asks for, the second the level that is drawn; they differ
    // while the wanted one still lacks geometry.
    const auto [current, drawn] = ChooseLod(m_VisibleArea);
    m_vecObjects.clear();
    UpdateGeometry(drawn, /*draw=*/true);
    // The view's own level keeps loading while another one draws.
    if (!(current == drawn))
        UpdateGeometry(current, /*draw=*/false);
    m_savedDrawCalls = m_vecObjects;
}

// Reads through the cache of the level's own reader; the lambda is the request for a cell's border
// tiles. The level must be 0 to 3, as it is used as an index unchecked.
std::vector<std::shared_ptr<MapReader::IBorderTile>> BordersGroup::TilesOf(const Library::LONGRECT& rect,
                                                                           const MapReader::Lod& lod)
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    return TilesOfArea(*m_readers[static_cast<size_t>(lod.GetValue())], rect, lod,
                       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level)
                       { return maps.GetBorders(cell, level); });
}

BordersObject& BordersGroup::ObjectOf(const std::shared_ptr<MapReader::IBorderTile>& tile, const MapReader::Lod& lod)
{
    // The lookup also stamps the object as used, which keeps a visible tile's geometry from ageing
    // out.
    CBordersGroupManager& objects = m_pMapView->GetPointTiles().borders;
    if (auto* object = dynamic_cast<BordersObject*>(objects.FindAndTouch(tile->GetId())))
        return *object;
    auto* object = new BordersObject(tile->GetArea(), lod);
    // Added without updating sizes, since the new object is still empty; ProcessBorders updates
    // them once the geometry is built.
    objects.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
    return *object;
}

void BordersGroup::UpdateGeometry(const MapReader::Lod& lod, bool draw)
{
    // Measured from the camera position, so tiles inside the visible rectangle but beyond the
    // visible radius are skipped, neither loaded nor counted.
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    // What has been built so far in this call. It is shared by the tiles of the loop, so early
    // tiles can use it up and later ones wait for another frame; a call for another level starts
    // from zero again.
    size_t budget = 0;
    for (const std::shared_ptr<MapReader::IBorderTile>& tile : TilesOf(m_VisibleArea, lod))
    {
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        BordersObject& object = ObjectOf(tile, lod);
        object.ProcessBorders(tile, *m_loading, budget);
        // Counted after ProcessBorders, so a tile built in this very step is judged by its new
        // state. Tiles of a level that only loads count too.
        m_DataState.AddResource(/*pending=*/!object.HasDataReady());
        if (draw && object.HasAnyGeometry())
            AddDrawCall(object);
    }
}

void BordersGroup::AddDrawCall(BordersObject& object)
{
    // The style is set anew for each draw call because zoom and camera height change from frame to
    // frame, while the geometry stays as built.
    object.SetStyle(&GetBordersSettings(), RoadStyleCameraOf(*m_pMapView));
    // Flat ribbons lie east and north of the tile's south-west corner, x in map units: the camera's longitude
    // correction scales them as it scales the corner. Globe ribbons lie on the sphere where they are: the camera
    // alone places them.
    const bool flat = object.GetLevel().GetValue() == 0;
    object.SetProperties(flat ? Renderer::CGeometryObject::DgCheckOnlyOverwrite
                              : Renderer::CGeometryObject::DgFarBackground,
                         flat ? Renderer::CObject3D::TtCameraAndObject : Renderer::CObject3D::TtCameraOnly,
                         Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
    // Set on both branches, as the same flag decides whether x still needs the longitude
    // correction.
    object.m_bMultVerticesX = flat;
    object.m_RenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
    if (flat)
    {
        // Only x is scaled, by the current camera's correction; the other two axes stay at 1.
        const Library::Point3 axes(m_pMapView->GetCamera().m_fCorrectionX, 1.0f, 1.0f);
        const Library::LONGRECT& area = object.GetArea();
        C3DTools::SetObjectMatrix(object, Library::Point3d(area.lLeft, area.lBottom, 0.0), 1.0f, *m_pMapView,
                                  nullptr, &axes, ObjectKeepsOrientation);
    }
    // The effect follows the surface the view shows, whereas the placement above follows the
    // tile's level.
    m_vecObjects.push_back({&object, m_effects[IsGlobeView() ? 1 : 0]});
}

float BordersGroup::GetGeometryCoverage(const Library::LONGRECT& rect, const MapReader::Lod& lod)
{
    // The same visibility test as in UpdateGeometry, so the share is measured over the tiles that
    // would really be drawn.
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    CBordersGroupManager& objects = m_pMapView->GetPointTiles().borders;
    return CoveredShare(
        TilesOf(rect, lod), rect,
        [&](const MapReader::IBorderTile& tile) { return IsAreaVisible(tile.GetArea(), proximity, nullptr); },
        [](const MapReader::IBorderTile&) { return true; },
        [&objects](const MapReader::IBorderTile& tile)
        {
            // A tile without an object counts as not covered, and none is made for it here. The
            // lookup stamps existing objects as used, so a level being weighed up stays alive.
            const auto* object = dynamic_cast<const BordersObject*>(objects.FindAndTouch(tile.GetId()));
            return object != nullptr && object->HasAnyGeometry();
        });
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::BordersGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
