/*
 * Keeps one label per traffic entry and turns the visible ones into ribbons along the roads, with
 * their icons handed to the collections layer. Camera moves ask the online service for fresh
 * traffic; its answer, a traffic change or a map change merely invalidates the last fetched area.
 * The next Update that gets as far as the entries then fetches them again, matches them to labels
 * by id, chooses the icon style and lists the ribbons. Both the skin's traffic config and a roads
 * layer have to be there for anything to be drawn.
 */
#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadTypeStyle.h"
#include "Map/Source/Map/Utils/Math/PathFilter.h"
#include "Map/Source/Map/Utils/PathRibbon/CMapViewPathSurface.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"
#include "PAL/System/CLowTime.h"
#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Map
{
namespace
{
// These three distances apply where the skin gives none of its own.
constexpr float kDefaultMaxGroundDistance = 20000.0f;  // metres
constexpr float kDefaultIconLowDistance = 5000.0f;
constexpr float kDefaultIconHighDistance = 15000.0f;
// The flat polyline follows the road closely and is cut at the terrain grid; the globe's may be coarse.
constexpr float kFlatTolerance = 0.1f;
constexpr float kGlobeTolerance = 25.0f;
constexpr unsigned int kLabelBuckets = 307;
// A ribbon is never narrower than this many pixels.
constexpr float kMinWidthPixels = 2.5f;
// As the roads layer tests its tiles: the distance in thousands of scene units against the type's function.
constexpr float kDistanceFactor = 1000.0f;
constexpr float kDistanceScale = 0.001f;

template <class T> Library::ResPtr<T> FromSkin(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}

template <class T>
const T& ByJam(Traffic::EJamFactor jam, const T& free, const T& light, const T& hard, const T& closed)
{
    // Any jam value without its own case counts as hard. The result refers to one of the
    // arguments, so callers must pass objects that outlive it, as the members passed here do.
    switch (jam)
    {
    case Traffic::JamFree:
        return free;
    case Traffic::JamLight:
        return light;
    case Traffic::JamClosed:
        return closed;
    default:
        return hard;
    }
}

// The middle of the polyline: the middle of its middle segment for an even count, else of the segment before the
// middle point.
Library::LONGPOSITION Anchor(const std::vector<Library::LONGPOSITION>& points)
{
    // Needs at least two points, or half - 1 would wrap below zero; UpdateTrafficEntries checks
    // this before a label is made. Four points and five both give half = 2 and the middle between
    // points 1 and 2.
    const size_t half = points.size() / 2;
    const Library::LONGPOSITION& a = points[half - 1];
    const Library::LONGPOSITION& b = points[half];
    return Library::LONGPOSITION((a.lX + b.lX) / 2, (a.lY + b.lY) / 2);
}
}  // namespace

Renderer::CGeometryGroup::EProcessingMode CTrafficGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

// m_pAlive dies with the layer, so a weak copy held by a pending online request tells whether the
// layer still exists.
CTrafficGroup::CTrafficGroup() : m_Labels(kLabelBuckets), m_pAlive(std::make_shared<CTrafficGroup*>(this)) {}

CTrafficGroup::~CTrafficGroup()
{
    Clear();
}

void CTrafficGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_Config = FromSkin<CTrafficConfig>(skins, "map/traffic/config");
    m_IconStyle = FromSkin<CIconConfig>(skins, "map/traffic/icon.config");
    m_IconStyleHigh = FromSkin<CIconConfig>(skins, "map/traffic/icon.config.high");
    m_MaxGroundDistance = FromSkin<Library::CFloatResource>(skins, "map/traffic/max_ground_distance");
    m_MaxGroundDistanceIconLow = FromSkin<Library::CFloatResource>(skins, "map/traffic/max_ground_distance_icon_low");
    m_MaxGroundDistanceIconHigh = FromSkin<Library::CFloatResource>(skins, "map/traffic/max_ground_distance_icon_high");
    m_ColorFree = FromSkin<Library::CColor>(skins, "map/traffic/colors/color.traffic.free");
    m_ColorLight = FromSkin<Library::CColor>(skins, "map/traffic/colors/color.traffic.light");
    m_ColorHard = FromSkin<Library::CColor>(skins, "map/traffic/colors/color.traffic.hard");
    m_ColorClosed = FromSkin<Library::CColor>(skins, "map/traffic/colors/color.traffic.closed");
    m_EffectFree = FromSkin<Library::CEffect>(skins, "map/traffic/effects/effect.traffic_free");
    m_EffectLight = FromSkin<Library::CEffect>(skins, "map/traffic/effects/effect.traffic_light");
    m_EffectHard = FromSkin<Library::CEffect>(skins, "map/traffic/effects/effect.traffic_hard");
    m_EffectClosed = FromSkin<Library::CEffect>(skins, "map/traffic/effects/effect.traffic_closed");

    // Dropping the old connections first lets Init run again without a handler being called twice
    // for one signal.
    Disconnect();
    m_pMapView->GetViewCamera().m_sigPositionChanged.connect(this, &CTrafficGroup::OnCameraPositionChanged);
    if (Traffic::ISDKTraffic* traffic = m_pMapView->GetTraffic().traffic)
        traffic->m_sigTrafficChanged.connect(this, &CTrafficGroup::OnTrafficChanged);
    MapReader::MapSignals& maps = m_pMapView->GetMapSignals();
    maps.MapsDidRelease.connect(this, &CTrafficGroup::OnMapChanged);
    maps.MapsLoaded.connect(this, &CTrafficGroup::OnMapChanged);
}

void CTrafficGroup::Disconnect()
{
    disconnect_all();
}

// Also cuts the signals, so changes reach the layer again only after another Init. The invalid
// area makes the next visible Update fetch anew.
void CTrafficGroup::Clear()
{
    Disconnect();
    m_LastArea = Library::LONGRECT::Invalid;
    m_Labels.clear();
}

void CTrafficGroup::OnTrafficChanged()
{
    m_LastArea = Library::LONGRECT::Invalid;
}

// The driving side of a label comes from its country's map, so labels have to be refreshed when
// maps come or go.
void CTrafficGroup::OnMapChanged(const MapReader::MapList& /*maps*/)
{
    m_LastArea = Library::LONGRECT::Invalid;
}

void CTrafficGroup::OnCameraPositionChanged(const CCameraPosition& /*position*/)
{
    if (!m_bEnabled || GetCamera().m_bVisibilityLocked)
        return;
    const MapViewTraffic& traffic = m_pMapView->GetTraffic();
    Online::ISDKOnlineTraffic* online = traffic.online ? traffic.online() : nullptr;
    const Library::LONGRECT area = GetVisibleArea();
    if (online == nullptr || !IsTrafficVisible(area))
        return;
    // The answer comes later on the engine thread; by then the layer may be gone.
    const std::weak_ptr<CTrafficGroup*> alive = m_pAlive;
    online->UpdateTraffic(area).Then(
        "TrafficLayerRefresh",
        [alive](Library::CFuture<bool> done)
        {
            const std::shared_ptr<CTrafficGroup*> layer = alive.lock();
            // An answer of false leaves the last area valid, and so the labels untouched.
            if (layer != nullptr && done.GetValue())
                (*layer)->m_LastArea = Library::LONGRECT::Invalid;
        },
        m_pMapView->GetDispatcher());
}

float CTrafficGroup::DistanceOf(const Library::ResPtr<Library::CFloatResource>& resource, float fallback) const
{
    const Library::CFloatResource* value = resource.Get();
    return value != nullptr ? value->GetFloat(Root::CString()) : fallback;
}

// Strictly below: a camera exactly at the limit no longer passes.
bool CTrafficGroup::IsBelow(const Library::ResPtr<Library::CFloatResource>& resource, float fallback) const
{
    return DistanceOf(resource, fallback) > m_pMapView->GetCamera().GetGroundDistance();
}

bool CTrafficGroup::IsTrafficVisible(const Library::LONGRECT& area) const
{
    return area.IsValid() && IsBelow(m_MaxGroundDistance, kDefaultMaxGroundDistance);
}

// High and low stand for the camera heights of two icon styles. With the default distances a
// camera at 3000 passes both tests, at 10000 only this one and at 16000 neither, so code that
// chooses between the styles tests the low one first.
bool CTrafficGroup::IsIconHighVisible() const
{
    return IsBelow(m_MaxGroundDistanceIconHigh, kDefaultIconHighDistance);
}

bool CTrafficGroup::IsIconLowVisible() const
{
    return IsBelow(m_MaxGroundDistanceIconLow, kDefaultIconLowDistance);
}

PAL::Graphics::COLORREF CTrafficGroup::GetIconColor(Traffic::EJamFactor jam) const
{
    const Library::CColor* color = ByJam(jam, m_ColorFree, m_ColorLight, m_ColorHard, m_ColorClosed).Get();
    return color != nullptr ? color->ColorRef() : 0;
}

const Library::ResPtr<Library::CEffect>& CTrafficGroup::GetEffect(Traffic::EJamFactor jam) const
{
    return ByJam(jam, m_EffectFree, m_EffectLight, m_EffectHard, m_EffectClosed);
}

// The result points into the config's own table, so it lasts only as long as that resource. It is
// null without a config or for a code the table doesn't list.
const CTrafficIcon* CTrafficGroup::GetTrafficIcon(ETMCTraffic tmc) const
{
    const CTrafficConfig* config = m_Config.Get();
    if (config == nullptr)
        return nullptr;
    const auto found = config->trafficIcons.find(tmc);
    return found != config->trafficIcons.end() ? &found->second : nullptr;
}

// Gives 0 when there is no map manager or it has no map for the country.
uint32_t CTrafficGroup::DrivingSide(const Library::CIso& iso) const
{
    MapReader::IMapManager* maps = m_pMapView->GetTraffic().maps;
    const std::shared_ptr<const MapReader::IMap> map = maps != nullptr ? maps->GetMap(iso) : nullptr;
    return map != nullptr ? map->GetDrivingSide() : 0;
}

// Prepares the lines of both views at once, a close one for the flat map and a coarse one for the
// globe. The anchor comes from the full polyline, so it doesn't depend on either simplification.
// The points must number at least two.
void CTrafficGroup::AddLabel(uint64_t key, const Traffic::CTrafficEntry& entry)
{
    const std::vector<Library::LONGPOSITION>& points = entry.m_vecPolyline;
    std::vector<Library::LONGPOSITION> flat;
    PathFilter::SimplifyPolylineAndCut(points, flat, kFlatTolerance);
    std::vector<Library::LONGPOSITION> globe;
    PathFilter::SimplifyPolyline(points, globe, kGlobeTolerance);
    auto label = std::make_unique<CTrafficLabel>(*this, std::move(flat), std::move(globe), Anchor(points));
    label->UpdateRoadAttributes(entry, DrivingSide(entry.m_iso));
    m_Labels[key] = std::move(label);
}

void CTrafficGroup::UpdateTrafficEntries(const Library::LONGRECT& area)
{
    // An area inside the last fetched one is already covered, so zooming in costs no fetch.
    if (m_LastArea.IsValid() && m_LastArea.IncludesAllOf(area))
        return;
    m_LastArea = area;
    // First step of a mark and sweep. Only labels touching the area are marked, since the fetch
    // asks for that area alone; labels elsewhere stay although no entry confirms them.
    for (auto& [key, label] : m_Labels)
    {
        if (area.Intersects(label->GetRect()))
            label->SetStale();
    }
    Traffic::ISDKTraffic* traffic = m_pMapView->GetTraffic().traffic;
    const Traffic::ISDKTraffic::Entries entries =
        traffic != nullptr ? traffic->GetEntries(m_LastArea) : Traffic::ISDKTraffic::Entries{};
    ++m_nFetches;
    for (const Traffic::ISDKTraffic::EntryPtr& entry : entries)
    {
        if (entry == nullptr || !entry->IsValid() || entry->m_vecPolyline.empty())
            continue;
        const uint64_t key = entry->m_nId;
        // A known id keeps its label object and has its attributes refreshed; an unknown one needs
        // two points for a line and an anchor.
        const auto found = m_Labels.find(key);
        if (found != m_Labels.end())
            found->second->UpdateRoadAttributes(*entry, DrivingSide(entry->m_iso));
        else if (entry->m_vecPolyline.size() >= 2)
            AddLabel(key, *entry);
        else
            MORVA_LOG(Warn) << "Invalid traffic geometry!";
    }
    // Labels still marked after the loop are those that no entry of this fetch renewed.
    std::erase_if(m_Labels, [](const auto& item) { return item.second->IsStale(); });
}

// Sets the fonts and settings of one icon style by camera height. DrawIcon picks the icon name by
// the same low test, and the two must agree, or a name would be looked up in the other style's
// font.
void CTrafficGroup::SetUpIconDrawer()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    if (IsIconLowVisible())
    {
        m_IconDrawer.Init(m_pMapView->GetDrawer(), FromSkin<Library::CFont>(skins, "map/traffic/font.icon.background"),
                          FromSkin<Library::CFont>(skins, "map/traffic/font.icon"));
        m_IconDrawer.UpdateSettings(m_IconStyle);
    }
    else if (IsIconHighVisible())
    {
        m_IconDrawer.Init(m_pMapView->GetDrawer(),
                          FromSkin<Library::CFont>(skins, "map/traffic/font.icon.background.high"),
                          FromSkin<Library::CFont>(skins, "map/traffic/font.icon.high"));
        m_IconDrawer.UpdateSettings(m_IconStyleHigh);
    }
}

// Shows a label only where its road type would show: its rectangle must be in view, the type must
// have settings, and the type's distance rules must allow it.
bool CTrafficGroup::IsLabelVisible(const CRoadsGroup& roads, CTrafficLabel& label) const
{
    float distance = 0.0f;
    if (!IsAreaInFOV(label.GetRect(), distance))
        return false;
    const CRoadTileStyle::Settings* settings = roads.GetRoadsSettings();
    // With null settings the iterator is only a placeholder; the test below checks for null first
    // and so never compares it.
    const auto found =
        settings != nullptr ? settings->find(label.GetRoadType()) : CRoadTileStyle::Settings::const_iterator{};
    if (settings == nullptr || found == settings->end())
        return false;
    const CRoadSettings& road = found->second;
    // The distance from the view test is in scene units while the road rules take thousands: 4500
    // becomes 4.5.
    return IsTypeVisibleBase(MapReader::Lod::FromNew(m_pMapView->GetLod()), RoadStyleCameraOf(*m_pMapView).groundKm,
                             road.m_fMaxGroundDistance, distance * kDistanceScale,
                             road.m_resMaxDistanceByGroundDistance, kDistanceFactor);
}

void CTrafficGroup::Update(float /*frameTime*/)
{
    // Cleared before any return, so a pass that stops early leaves no ribbons of the one before.
    m_vecObjects.clear();
    if (ms_eCurrentRenderPass != Renderer::CRenderPasses::RpFirst)
        return;
    Renderer::CGeometryGroup* found = m_pMapView->GetGeometryGroupByClass(&CRoadsGroup::m_ClassInfo);
    // Checked before the cast to CRoadsGroup below; the labels' visibility and width both come
    // from that layer's settings.
    if (found == nullptr || !found->GetClassInfo()->IsDerivedFrom(&CRoadsGroup::m_ClassInfo))
        return;
    const Library::LONGRECT area = GetVisibleArea();
    if (!IsTrafficVisible(area))
        return;
    UpdateTrafficEntries(area);
    if (m_Config.Get() == nullptr)
    {
        MORVA_LOG(Error) << "Could not read traffic config";
        return;
    }
    SetUpIconDrawer();
    DrawLabels(static_cast<const CRoadsGroup&>(*found), area);
}

void CTrafficGroup::DrawLabels(const CRoadsGroup& roads, const Library::LONGRECT& area)
{
    const RoadStyleCamera camera = RoadStyleCameraOf(*m_pMapView);
    const CRoadTileStyle::Settings* settings = roads.GetRoadsSettings();
    // At 4 map units per pixel this is 10 units: a road 6 units wide with a factor of 1.2 gives
    // 7.2 and is raised to 10.
    const float minWidth = kMinWidthPixels * camera.unitsPerPixel;
    const uint32_t tick = CLowTime::TimeGetTickApp();
    CCollectionsGroup* collections = CCollectionsGroup::OfCurrentView();
    const bool iconsShown = IsIconHighVisible();
    const bool onGlobe = IsGlobeView();
    const CMapViewPathSurface surface(*m_pMapView);
    for (auto& [key, label] : m_Labels)
    {
        if (settings == nullptr || !IsLabelVisible(roads, *label))
            continue;
        label->SetLastTickVisible(tick);
        // The look-up can't fail, since IsLabelVisible has just found the same type.
        const CRoadSettings& road = settings->at(label->GetRoadType());
        // The road's drawn width in pixels, in map units.
        const float roadWidth = GetRoadWidth(camera.zoom, road) * camera.deviceScale * camera.unitsPerPixel;
        const float width = std::max(roadWidth * label->GetWidthFactor(), minWidth);
        if (CPathGeometry* ribbon =
                label->GetTrafficGeometry(area, onGlobe, width, m_pMapView->GetPathGeometries(), surface))
            m_vecObjects.push_back({ribbon, GetEffect(label->GetJamFactor())});
        // The icon isn't drawn here. The collections layer gets a plain pointer to the label,
        // which this group goes on owning, and gets it even when no ribbon was made.
        if (collections != nullptr && iconsShown && label->HasIcon(onGlobe))
            collections->AddScreenDraw(label.get(), ECollectionGroup::TrafficLabel,
                                       static_cast<int>(label->GetRoadType()));
    }
}

void CTrafficGroup::DrawIcon(const Library::Point2& screen, Traffic::EJamFactor jam, ETMCTraffic tmc, int32_t alpha)
{
    const CTrafficIcon* icon = GetTrafficIcon(tmc);
    if (icon == nullptr)
        return;
    const Root::CString& name = IsIconLowVisible() ? icon->mIcon : icon->mIconHigh;
    m_IconDrawer.DrawIcon(Root::CStringHashKey(name), screen, GetIconColor(jam), alpha);
}

Library::TRect<float> CTrafficGroup::GetCoverRect(const Library::Point2& screen) const
{
    // Widens the glyph's rectangle by the padding on each side: 100 to 120 with a padding of 4
    // becomes 96 to 124.
    const Library::TRect<float> glyph = m_IconDrawer.GetCoverRect(screen);
    const Library::Point2i& padding = m_IconDrawer.GetPadding();
    return Library::TRect<float>{glyph.left - static_cast<float>(padding.x), glyph.top - static_cast<float>(padding.y),
                                 glyph.right + static_cast<float>(padding.x),
                                 glyph.bottom + static_cast<float>(padding.y)};
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CTrafficGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
