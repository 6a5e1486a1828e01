/*
 * Refills the globe's draw list on each update and sets the light values that the shaders read.
 * Update empties the list, lets UpdateLight write the statics, then goes by the ground distance:
 * whole spheres through AddObject, or the cell tree through UpdateCells. Both ways look their
 * objects up in the view's globe manager, make them when missing and put raw pointers with an
 * effect into m_vecObjects. The effects come from Init, and an empty one keeps its object out of
 * the list. The light statics belong to the class, so groups of several views write the same
 * values.
 */
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"

#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeCacheObject.h"
#include "Map/Source/Map/Groups/World/Globe/GatherVisible.h"
#include "Map/Source/Map/Groups/World/Globe/GlobeGrid.h"
#include "Map/Source/Map/Groups/World/Globe/GlobeSpheres.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "PAL/System/CLowTime.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <cstdlib>

namespace Map
{
namespace
{
// The test against this is >= on metres divided by 1000, so 2,000,000 m is already the far view.
constexpr float kFarViewKm = 2000.0f;
// In 60 seconds the sun's hour angle moves by 360 / 1440 = 0.25 degrees, which is the largest step
// the light makes while time runs normally and frames keep coming.
constexpr uint32_t kSunPeriodSeconds = 60;

// A missing resource is logged and returned as an empty pointer instead of stopping Init, so
// whoever uses the result has to test it first.
template <class T> Library::ResPtr<T> FromSkin(Library::CSkinManager& skins, const char* key)
{
    Library::ResPtr<T> resource(skins.Get(Root::CString(key)));
    if (resource.Get() == nullptr)
        MORVA_LOG(Warn) << "Globe layer: the skin has no usable \"" << key << "\"; what it draws is left out";
    return resource;
}

bool Usable(const Library::ResPtr<Library::CEffect>& effect)
{
    return effect.Get() != nullptr;
}
}  // namespace

// One mode for all globe groups: SetProcessingMode on one instance changes it for the others too.
Renderer::CGeometryGroup::EProcessingMode CGlobeGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;
// Worked out once at start-up, so a later change of the globe radius would not carry over to it.
float CGlobeGroup::ms_fAtmosphereRadius = 1.1f * C3DMapView::ms_fGlobeRadius;
Library::Point3 CGlobeGroup::ms_vNormalizedLightDir = Library::Point3(1.0f, 0.0f, 0.0f);
float CGlobeGroup::ms_fGlobeLightingCoeficient = 1.0f;
float CGlobeGroup::ms_fMapColours = 0.0f;

CGlobeGroup::CGlobeGroup() = default;

CGlobeGroup::~CGlobeGroup()
{
    Clear();
}

// Needs m_pMapView, whose skin manager supplies the resources.
void CGlobeGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_ptrDetailed = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.globe_detailed");
    m_ptrDetailedFlat = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.globe_detailed_flat");
    m_ptrDetailedGrid = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.globe_detailed_grid");
    m_ptrTransition =
        FromSkin<Library::COneParameterFunctionObject>(skins, "map/globe/functions/function.effects_transition");
    m_ptrMapColours = FromSkin<Library::COneParameterFunctionObject>(skins, "map/globe/functions/function.map_colours");
    m_ptrSpecular = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.globe_specular_with_lights");
    m_ptrSpace = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.space");
    m_ptrAtmosphere = FromSkin<Library::CEffect>(skins, "map/globe/effects/effect.atmosphere");
    m_bShowGrid = false;
}

void CGlobeGroup::Clear()
{
    m_ptrDetailed.Reset();
    m_ptrDetailedFlat.Reset();
    m_ptrDetailedGrid.Reset();
    m_ptrTransition.Reset();
    m_ptrMapColours.Reset();
}

void CGlobeGroup::Update(float /*frameTime*/)
{
    // Emptied before the view test, so that nothing of the last globe frame stays listed once the
    // view has left the globe.
    m_vecObjects.clear();
    if (!IsGlobeView())
        return;
    // Comes before the choice of near or far, because the statics are kept up to date for both.
    UpdateLight();
    const Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
    const bool shaders = renderer != nullptr && renderer->GetCaps().m_bShaders;
    if (m_pMapView->GetCamera().GetGroundDistance() / 1000.0f >= kFarViewKm)
    {
        // The far view is drawn by shaders only; a missing renderer counts as having none.
        if (!shaders)
            return;
        AddObject<CGlobeObject>(CGlobeGroupManager::kGlobe, m_ptrSpecular);
        if (IsLod(3))
        {
            AddObject<CSpaceObject>(CGlobeGroupManager::kSpace, m_ptrSpace);
            AddObject<CAtmosphereObject>(CGlobeGroupManager::kAtmosphere, m_ptrAtmosphere);
        }
        return;
    }
    UpdateCells();
}

// A key with no object and a key holding another type both give null from the dynamic_cast, and a
// new T is then registered. The draw call is appended in either case; the return value tells only
// whether the object is new, and is also false when the effect is missing.
template <class T>
bool CGlobeGroup::AddObject(CGlobeGroupManager::EGlobeObjectID key, const Library::ResPtr<Library::CEffect>& effect)
{
    if (!Usable(effect))
        return false;
    CGlobeGroupManager& objects = m_pMapView->GetPointTiles().globe;
    bool made = false;
    auto* object = dynamic_cast<T*>(objects.FindAndTouch(key));
    if (object == nullptr)
    {
        object = new T();
        objects.AddManual(key, object, /*bUpdateSizes=*/true);
        made = true;
    }
    m_vecObjects.push_back({object, effect});
    return made;
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here; a further object type needs its own line.
template bool CGlobeGroup::AddObject<CGlobeObject>(CGlobeGroupManager::EGlobeObjectID,
                                                   const Library::ResPtr<Library::CEffect>&);
template bool CGlobeGroup::AddObject<CSpaceObject>(CGlobeGroupManager::EGlobeObjectID,
                                                   const Library::ResPtr<Library::CEffect>&);
template bool CGlobeGroup::AddObject<CAtmosphereObject>(CGlobeGroupManager::EGlobeObjectID,
                                                        const Library::ResPtr<Library::CEffect>&);

void CGlobeGroup::UpdateCells()
{
    int columns = 0;
    int rows = 0;
    // Above level 3 the cell tables have no grid: nothing to draw.
    if (!GlobeGrid::Size(m_pMapView->GetLod(), columns, rows))
        return;
    const Map::C3DMapNormalmap* normalmap = m_pMapView->GetNormalmap();
    // Relief shading needs both relief data and its effect; if either is missing, the flat effect
    // takes over instead of leaving the globe undrawn.
    const bool relief = normalmap != nullptr && normalmap->HasRelief() && Usable(m_ptrDetailed);
    const Library::ResPtr<Library::CEffect>& effect =
        m_bShowGrid ? m_ptrDetailedGrid : (relief ? m_ptrDetailed : m_ptrDetailedFlat);
    if (!Usable(effect))
        return;
    CGlobeGroupManager& objects = m_pMapView->GetPointTiles().globe;
    // The two modes need separate caches: their cells differ in segments, extent and texture
    // coordinates, and a stored row mesh does not record the mode it was made for.
    const auto key = m_bShowGrid ? CGlobeGroupManager::kGridCells : CGlobeGroupManager::kNormalCells;
    auto* cache = dynamic_cast<CGlobeCacheObject*>(objects.FindAndTouch(key));
    if (cache == nullptr)
    {
        cache = new CGlobeCacheObject();
        // The cache is still empty here, so its size is not taken yet; that follows after the
        // walk, once cells exist.
        objects.AddManual(key, cache, /*bUpdateSizes=*/false);
    }
    bool created = false;
    // The walk holds references to the draw list, the row meshes and the created flag, so it fills
    // m_vecObjects directly and reports new cells through created.
    GatherVisible walk{m_vecObjects,
                       cache->m_Rows,
                       m_pMapView->GetLod(),
                       {columns, rows},
                       GlobeSP::CameraInfo(m_pMapView->GetCamera()),
                       created,
                       effect};
    cache->m_Root.Recurse(walk, m_bShowGrid);
    // Sizes change only when a cell was made, so frames that reuse their cells skip the recount.
    if (created)
        cache->UpdateSizes();
}

void CGlobeGroup::UpdateLight()
{
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    // The times are unsigned, so the smaller is taken from the larger. A clock set back by 10
    // seconds gives 10 and waits, where a plain subtraction would wrap round to a huge number.
    const uint32_t since = now > m_nSunTime ? now - m_nSunTime : m_nSunTime - now;
    if (since >= kSunPeriodSeconds)
    {
        m_nSunTime = now;
        const Library::Point3 light = GetSunlightDirection(now);
        const float length = light.Length();
        // A zero vector is passed on as it is, since dividing by its length would give no valid
        // numbers.
        ms_vNormalizedLightDir = length == 1.0f || length == 0.0f ? light : light / length;
    }
    // Without the function the coefficient stays as it was.
    const float groundKm = m_pMapView->GetCamera().GetGroundDistance() * 0.001f;
    if (const Library::COneParameterFunctionObject* transition = m_ptrTransition.Get())
        ms_fGlobeLightingCoeficient = transition->GetValue(groundKm);
    // Without the function the texture keeps its own colours.
    const Library::COneParameterFunctionObject* mapColours = m_ptrMapColours.Get();
    ms_fMapColours = mapColours != nullptr ? mapColours->GetValue(groundKm) : 0.0f;
}

// The year and the seconds play no part. The result has length 1 apart from rounding, as the
// squares of its three parts add up to 1.
Library::Point3 CGlobeGroup::GetSunlightDirection(uint32_t time)
{
    uint32_t year = 0;
    uint8_t month = 1;
    uint8_t day = 1;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    CLowTime::TimeGetTime(time, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    // The hour angle in radians, zero at 13:00 UTC and a full turn in 24 hours. At 19:00 it is a
    // quarter turn, which gives x = cos(declination) and z about 0.
    const float a = 6.283184f * (static_cast<float>(hour) + static_cast<float>(minute) / 60.0f - 13.0f) / 24.0f;
    // Swings by at most 0.41 radians, about 23.5 degrees, either side of zero. Months count as 30
    // days: 21 June gives 150 + 21 + 80 = 251, a sine of about -0.92 and so a negative y.
    const float declination =
        0.4101523f * std::sin(6.283184f * static_cast<float>((month - 1) * 30 + day + 80) / 365.0f);
    return {std::sin(a) * std::cos(declination), std::sin(declination), -std::cos(a) * std::cos(declination)};
}

Library::Point2 CGlobeGroup::GetCellSize(int lod)
{
    return GlobeGrid::CellSize(lod);
}

// The success flag is dropped: for a level outside 0 to 3 both results keep what the caller put in
// them, so set them beforehand.
void CGlobeGroup::GetGridSize(int lod, int& columns, int& rows)
{
    GlobeGrid::Size(lod, columns, rows);
}

Library::Point2i CGlobeGroup::GetCellXY(const Library::Point2& geo, int lod)
{
    return GlobeGrid::CellOf(geo, lod);
}

void CGlobeGroup::GetCellXY(const Library::Point2& geo, int lod, int& x, int& y)
{
    const Library::Point2i cell = GlobeGrid::CellOf(geo, lod);
    x = cell.x;
    y = cell.y;
}

void CGlobeGroup::SnapToGrid(float& value, bool up, float step)
{
    GlobeGrid::Snap(value, up, step);
}

// Both axes go the same way, each by its own step: for a (longitude, latitude) point, up gives the
// north-east grid corner and down the south-west one.
void CGlobeGroup::SnapToGrid(Library::Point2& value, bool up, const Library::Point2& step)
{
    GlobeGrid::Snap(value.x, up, step.x);
    GlobeGrid::Snap(value.y, up, step.y);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CGlobeGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
// Effects bind the shader inputs by these names; none is serialized.
REGISTER_STATIC_MEMBER_ALIAS(ms_fAtmosphereRadius, "ms_fAtmosphereRadius", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_vNormalizedLightDir, "ms_vNormalizedLightDir", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_fGlobeLightingCoeficient, "ms_fGlobeLightingCoeficient", 0)
REGISTER_STATIC_MEMBER_ALIAS(ms_fMapColours, "ms_fMapColours", 0)
END_REGISTER_CLASS()
