/*
 * Draws the roads around the camera from a grid of cached cells. PrepareData refreshes the visible
 * area, the farthest draw distance and the too-high flag, and Update and GetLoadStatus rely on
 * those values. In the first render pass Update walks the cells: each visible cell's object is
 * found or made, asked to load, uploaded while the budget lasts, and queued together with its
 * labels. Later passes replay the queued list. Init has to come before all this, because it makes
 * the label resources, loader and services that the walk uses.
 */
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"
#include "Map/Source/Map/Objects/Functions/CFunctionObject.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Map
{
namespace
{
constexpr std::array<int, 4> kGridSizes{2500, 25000, 200000, 500000};
// The order is tied to the index that EffectOfFrame computes, so the two must change together.
constexpr std::array<const char*, 4> kEffectKeys{
    "map/roads/effects/effect.roads3", "map/roads/effects/effect.roads3_multi",
    "map/roads/effects/effect.roads3_globe", "map/roads/effects/effect.roads3_multi_globe"};

std::shared_ptr<CPathGeometryObject::PassRenderSettings> PassSettings(bool renderBorder)
{
    auto settings = std::make_shared<CPathGeometryObject::PassRenderSettings>();
    settings->bRenderBorder = renderBorder;
    return settings;
}

// The largest camera distance, in scene units, at which the record's roads draw with the camera groundKm high.
float VisibleDistance(const CRoadSettings& settings, float groundKm)
{
    // The curve's value counts thousands of scene units, so 2.5 becomes 2500. A record without a
    // curve yields 0 and so never raises the maximum in UpdateVisibility.
    const CLinearFunction* function = settings.m_resMaxDistanceByGroundDistance.Get();
    return function != nullptr ? 1000.0f * function->GetValue(groundKm) : 0.0f;
}
}  // namespace

// Static, so a mode set through one roads group holds for all of them, even though
// SetProcessingMode is a const method.
Renderer::CGeometryGroup::EProcessingMode CRoadsGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CRoadsGroup::CRoadsGroup() = default;

CRoadsGroup::~CRoadsGroup()
{
    // Clear reaches the tile cache through m_pMapView, so a group destroyed before Init has made
    // its services skips it.
    if (m_pMapView != nullptr && m_services != nullptr)
        Clear();
}

void CRoadsGroup::Init()
{
    m_GroupRenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
    m_pass0 = PassSettings(/*renderBorder=*/true);
    m_pass1 = PassSettings(/*renderBorder=*/false);
    m_bMultiRender = true;
    m_bTooHigh = false;
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_labels = std::make_unique<CRoadLabelResources>(skins);
    m_labels->Load();
    m_roadSignSettings = m_pMapView->GetMapReader().GetRoadSignSettings();
    for (size_t index = 0; index < kEffectKeys.size(); ++index)
        m_effects[index] = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString(kEffectKeys[index])));
    CRoadGroupManager& tiles = m_pMapView->GetRoadTiles();
    Library::IExecutor& workers = m_pMapView->GetPointTiles().workers;
    // The loader is made first because the services below are built from *m_loading.
    m_loading = std::make_unique<CRoadTileLoading>(tiles, workers, m_pMapView->GetDispatcher());
    m_services = std::make_shared<RoadTileServices>(
        RoadTileServices{tiles, *m_loading, m_pMapView->GetMapReader(), workers, m_pMapView->GetDispatcher(), {}});
    // A view may have no navigation; m_CurrentStreet then stays empty, as only these two slots
    // write it.
    if (Navigation::INavigationSignals* navigation = m_pMapView->GetNavigation())
    {
        navigation->m_currentStreetChanged.connect(this, &CRoadsGroup::OnStreetChanged);
        navigation->m_currentRouteChanged.connect(this, &CRoadsGroup::OnRouteUpdated);
    }
}

void CRoadsGroup::OnStreetChanged(const Navigation::CStreetInfo& info)
{
    m_CurrentStreet = Root::CStringHashKey(info.m_strStreet);
}

void CRoadsGroup::OnRouteUpdated(std::shared_ptr<Routing::IRoute> route)
{
    // A changed route keeps the street until the next street signal; only a null route empties it.
    if (route == nullptr)
        m_CurrentStreet = {};
}

void CRoadsGroup::Clear()
{
    // The queued draw calls were made from the addresses of tile objects, so they go before the
    // cache drops its holders.
    m_vecFirstPass.clear();
    m_pMapView->GetRoadTiles().ClearAllHolders();
}

const CRoadTileStyle::Settings* CRoadsGroup::GetRoadsSettings() const
{
    // Null before Init as well as when the settings resource yields nothing. UpdateVisibility
    // turns null into m_bTooHigh, which hides the layer.
    const CRoadTypesSettings* settings = m_labels != nullptr ? m_labels->m_resRoadSettings.Get() : nullptr;
    return settings != nullptr ? &settings->m_mapSettings : nullptr;
}

int CRoadsGroup::GetGridSize(const MapReader::Lod& lod)
{
    // The level must be 0 to 3, since its value is the array index. Sizes are in 1e-5 degree:
    // level 0 cells span 0.025 degree, level 3 cells 5 degrees.
    return kGridSizes[static_cast<size_t>(lod.GetValue())];
}

void CRoadsGroup::UpdateVisibility()
{
    const CRoadTileStyle::Settings* settings = GetRoadsSettings();
    const float groundKm = RoadStyleCameraOf(*m_pMapView).groundKm;
    float visible = 0.0f;
    float ground = std::numeric_limits<float>::lowest();
    if (settings != nullptr)
        for (const auto& [type, record] : *settings)
        {
            visible = std::max(visible, VisibleDistance(record, groundKm));
            ground = std::max(ground, record.m_fMaxGroundDistance);
        }
    m_fMaxVisibleDistance = visible;
    // The highest bound of any type decides. With bounds of 20 and 40 km and the camera at 30 km,
    // roads still show, and ElementsToRead leaves out the 20 km type.
    m_bTooHigh = settings == nullptr || settings->empty() || groundKm > ground;
    m_VisibleArea = GetVisibleArea();
}

bool CRoadsGroup::ShouldUpdate() const
{
    if (m_VisibleArea.lLeft > m_VisibleArea.lRight || m_VisibleArea.lBottom > m_VisibleArea.lTop)
        return false;
    return !m_bTooHigh;
}

std::vector<MapReader::TElementType::EType> CRoadsGroup::ElementsToRead(const MapReader::Lod& lod) const
{
    std::vector<MapReader::TElementType::EType> elements;
    const CRoadTileStyle::Settings* settings = GetRoadsSettings();
    if (settings == nullptr)
        return elements;
    const float groundKm = RoadStyleCameraOf(*m_pMapView).groundKm;
    for (const auto& [type, record] : *settings)
    {
        if (record.m_fMaxGroundDistance < groundKm)
            continue;
        // Level 0 has its own mapping from road type to element; levels 1 to 3 share the other
        // one.
        const MapReader::TElementType::EType element =
            lod.GetValue() == 0 ? CRoadType::GetElementByType0(type) : CRoadType::GetElementByType123(type);
        // Several road types may map to the same element, so each element is kept once, and types
        // that map to None add nothing.
        if (element != MapReader::TElementType::None &&
            std::find(elements.begin(), elements.end(), element) == elements.end())
            elements.push_back(element);
    }
    // Sorting gives the same list for the same set of elements, whatever order the road types come
    // in.
    std::sort(elements.begin(), elements.end());
    return elements;
}

const std::vector<Library::LONGRECT>& CRoadsGroup::GetLodGrid(const MapReader::Lod& lod)
{
    // The first request for a level creates its entry. The grid is rebuilt only when the visible
    // area differs from the stored one, so repeated calls in a frame share it. The returned
    // reference holds valid contents only until that rebuild or until PrepareData clears the map.
    auto& [area, grid] = m_grids[lod.GetValue()];
    if (!(area == m_VisibleArea))
    {
        area = m_VisibleArea;
        const int size = GetGridSize(lod);
        // An area across the 180° meridian has its centre half a world away from the plain middle.
        const int64_t middleX = (int64_t{area.lLeft} + area.lRight) / 2 + (area.lLeft > area.lRight ? 18000000 : 0);
        const Library::LONGPOSITION centre(static_cast<int32_t>(middleX),
                                           static_cast<int32_t>((int64_t{area.lTop} + area.lBottom) / 2));
        grid.UpdateSorted(centre, area, size, size);
    }
    return grid.m_vecCells;
}

void CRoadsGroup::PrepareData(const MapReader::Lod& current, const MapReader::Lod& next)
{
    // Must come first: ShouldUpdate and GetLodGrid read what it sets, and Update does not refresh
    // it.
    UpdateVisibility();
    m_grids.clear();
    // The coming level's tiles load before the view switches to it; nothing of it draws yet.
    if (m_pMapView->DynamicLods() && !(next == current) && ShouldUpdate())
        UpdateGeometry(next, /*draw=*/false);
}

void CRoadsGroup::Update(float /*frameTime*/)
{
    if (!ShouldUpdate())
        return;
    // Only the first pass walks the cells, so loading, uploads and label hand-over are not
    // repeated by the later ones.
    if (ms_eCurrentRenderPass != Renderer::CRenderPasses::RpFirst)
    {
        m_vecObjects = m_vecFirstPass;
        return;
    }
    UpdateGeometry(MapReader::Lod::FromNew(m_pMapView->GetLod()), /*draw=*/true);
    m_vecFirstPass = m_vecObjects;
}

CRoadsObject& CRoadsGroup::ObjectOf(const Library::LONGRECT& cell, const MapReader::Lod& lod)
{
    const CTile tile(cell, lod);
    CRoadGroupManager& tiles = m_pMapView->GetRoadTiles();
    // The cast gives null both for a missing tile and for an object of another class; either way a
    // new object is made below. It is passed to the tile cache and not deleted here.
    if (auto* object = dynamic_cast<CRoadsObject*>(tiles.FindAndTouch(tile)))
        return *object;
    auto* object = new CRoadsObject(cell, lod, m_services->terrainHeight);
    tiles.AddManual(tile, object, /*bUpdateSizes=*/false);
    return *object;
}

void CRoadsGroup::UpdateGeometry(const MapReader::Lod& lod, bool draw)
{
    // Set before the walk, because the objects receive this layer and can read the list through
    // GetElementsToRead. A preloading call leaves the next level's list here until Update sets its
    // own.
    m_elements = ElementsToRead(lod);
    auto* collections = dynamic_cast<CCollectionsGroup*>(
        m_pMapView->GetGeometryGroupByClass(&CCollectionsGroup::m_ClassInfo));
    m_labels->RefreshRectGlyph();
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    size_t uploaded = 0;
    for (const Library::LONGRECT& cell : GetLodGrid(lod))
    {
        float distance = 0.0f;
        if (!IsAreaVisible(cell, proximity, &distance))
            continue;
        CRoadsObject& object = ObjectOf(cell, lod);
        object.SetApproxDistance(distance * 0.001f);
        object.LoadGeometry(*this);
        if (!object.IsLoadedFor(m_elements))
            m_DataState.AddResource(/*pending=*/true);
        // The test sees only what earlier cells uploaded, so one cell can overshoot the 1,048,575
        // bytes: after 1,000,000, another 200,000 still go up, and the cells after that wait. A
        // waiting cell still loads, and still draws any geometry it already has.
        if (uploaded <= kCommitBudget)
            uploaded += object.UpdateGeometry(*this);
        if (!draw || !object.HasAnyGeometry())
            continue;
        AddDrawCall(object);
        if (collections != nullptr)
            AddLabels(object, *collections);
    }
    // Comes after every visible cell has had its LoadGeometry call, and also runs for a level that
    // is not drawn yet.
    m_loading->StartLoading();
}

void CRoadsGroup::AddDrawCall(CRoadsObject& object)
{
    object.SetCurrentSettings(*this);
    object.SetMultiPath(m_bMultiRender);
    const CRoadTypesSettings* settings = m_labels->m_resRoadSettings.Get();
    // A zoom level equal to the threshold still draws in one pass, with borders; only above it
    // does the object get m_pass1 as well.
    const bool twoPasses = settings != nullptr && GetZoomLevel() > settings->m_simpleRoadsZoomLevel;
    object.SetPassRenderSettings(m_pass0, twoPasses ? m_pass1 : nullptr);
    // Flat ribbons lie east and south of the cell's south-west corner, x in map units (1e-5 degree of longitude):
    // the camera's longitude correction scales them as it scales the corner. Globe ribbons lie on the sphere where
    // they are, as the areas do: the camera alone places them.
    const Library::LONGRECT& cell = object.GetTile().GetRect();
    // Only level 0 is flat. Levels 1 to 3 take the other branch of each choice below and get no
    // object matrix here.
    const bool flat = object.GetTile().GetLod().GetValue() == 0;
    object.SetProperties(flat ? Renderer::CGeometryObject::DgCheckOnlyOverwrite
                              : Renderer::CGeometryObject::DgFarBackground,
                         flat ? Renderer::CObject3D::TtCameraAndObject : Renderer::CObject3D::TtCameraOnly,
                         Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
    object.m_bMultVerticesX = flat;
    if (flat)
    {
        // Only x takes the longitude correction; y and height keep a scale of 1.
        const Library::Point3 axes(m_pMapView->GetCamera().m_fCorrectionX, 1.0f, 1.0f);
        C3DTools::SetObjectMatrix(object, Library::Point3d(cell.lLeft, cell.lBottom, 0.0), 1.0f, *m_pMapView,
                                  nullptr, &axes, ObjectKeepsOrientation);
    }
    m_vecObjects.push_back({&object, EffectOfFrame()});
}

void CRoadsGroup::AddLabels(CRoadsObject& object, CCollectionsGroup& collections)
{
    // Reached only from a drawing walk, which Update starts after ShouldUpdate has passed. Missing
    // settings set m_bTooHigh and fail that test, so the pointer can be dereferenced.
    const CRoadTypesSettings& settings = *m_labels->m_resRoadSettings.Get();
    const Library::LONGPOSITION camera = m_pMapView->GetViewCamera().GetPosition().l();
    const float radius = GetVisibleRadius();
    const Library::LONGRECT area = GetVisibleArea();
    for (const auto& [type, record] : settings.m_mapSettings)
    {
        if (object.IsCollectionTypeVisible(record))
        {
            // Each type names streets within its own share of the visible radius: a share of 0.5
            // with a radius of 4000 gives 2000.
            const ProximityCheck near(camera, record.m_fMaxStreetRadius * radius);
            for (CStreetNameView& view : object.GetStreetNameViews(*this, type))
                if (!view.GetStreetNameHash().GetText().IsEmpty() && view.GetStreetNameHash() != m_CurrentStreet)
                    view.Update(settings.m_majorRoadsDelimiter, collections, near, area);
        }
        // The check for positions must stay ahead of the others, because front() needs at least
        // one. A shield whose UpdateName returns false is left out for this frame.
        if (object.IsRoadSignTypeVisible(record))
            for (CRoadSignView& view : object.GetRoadSignViews(*this, type))
                if (!view.GetRecord().GetPositions().empty() && view.UpdateName(m_pMapView->GetDrawer()))
                    collections.AddCollectionDraw(&view, view.GetRecord().GetPositions().front().GetPosition(),
                                                  ECollectionGroup::RoadSign, static_cast<int>(type));
    }
}

const Library::ResPtr<Library::CEffect>& CRoadsGroup::EffectOfFrame() const
{
    // A globe view with multi-pass drawing gives 2 + 1 = 3, the last key in kEffectKeys.
    return m_effects[(IsGlobeView() ? 2 : 0) + (m_bMultiRender ? 1 : 0)];
}

float CRoadsGroup::GetGeometryCoverage(const MapReader::Lod& lod)
{
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    CRoadGroupManager& tiles = m_pMapView->GetRoadTiles();
    // Worked out for the level asked about, because m_elements may belong to another level.
    const std::vector<MapReader::TElementType::EType> wanted = ElementsToRead(lod);
    float total = 0.0f;
    float ready = 0.0f;
    for (const Library::LONGRECT& cell : GetLodGrid(lod))
    {
        if (!IsAreaVisible(cell, proximity, nullptr))
            continue;
        total += 1.0f;
        // Only looks the object up, unlike ObjectOf, so asking for coverage creates no tiles. With
        // four visible cells, two loaded, one awaiting and one without an object, the result is
        // 2.5 / 4 = 0.625.
        auto* object = dynamic_cast<CRoadsObject*>(tiles.FindAndTouch(CTile(cell, lod)));
        if (object == nullptr)
            continue;
        if (object->IsLoadedFor(wanted))
            ready += 1.0f;
        else if (object->GetLoadState().IsAwaiting())
            ready += 0.5f;
    }
    return total > 0.0f ? ready / total : 0.0f;
}

std::vector<float> CRoadsGroup::GetLoadStatus(const std::vector<MapReader::Lod>& lods)
{
    std::vector<float> status(lods.size(), 1.0f);
    // With m_bDynamicLod off, too, every level reports 1 and no cell is walked.
    if (!ShouldUpdate() || !m_bDynamicLod)
        return status;
    for (size_t index = 0; index < lods.size(); ++index)
        status[index] = GetGeometryCoverage(lods[index]);
    return status;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRoadsGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
