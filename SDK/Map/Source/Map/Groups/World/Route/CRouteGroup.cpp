/*
 * Turns the map model's routes into drawn ribbons and answers which of them lie under a screen
 * point. Update copies the routes out of the model under its lock, brings the keyed parts in line
 * when a change was noted, and works out how far the vehicle has come. The parts and their
 * segments then call back through the layer for effect, width and ribbon, and queue draw calls
 * that are sorted before they become render objects. The second immediate pass reuses that queue,
 * so it depends on the full pass having filled it. Hit tests work on segments built by an earlier
 * full pass.
 */
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"

#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Groups/World/Route/RoutePartPoints.h"
#include "Map/Source/Map/Groups/World/Route/RoutingDebugMarks.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/Map/Utils/PathRibbon/CMapViewPathSurface.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>

namespace Map
{
namespace
{
constexpr float kDefaultWidth = 10.0f;
// A vehicle farther than this from the trace position is not used to refine the passed distance.
constexpr double kVehicleNearTrace = 300.0;  // metres
// A route part whose points run farther than this from its reported length is drawn anyway, with a warning.
constexpr double kLengthTolerance = 10.0;  // metres
// The routing debug marks are fetched per cell of this side, in map units.
constexpr int kDebugCellSize = 2500;
// The debug window offers graph levels -1 to this, the last meaning every level.
constexpr int32_t kDebugGraphLevelMax = 5;

// Free, light, hard, closed of the primary route, then of the others.
constexpr std::array<const char*, 8> kEffectKeys{
    "map/route/effects/effect.route",          "map/route/effects/effect.route_light",
    "map/route/effects/effect.route_hard",     "map/route/effects/effect.route_closed",
    "map/route/effects/effect.route_alt",      "map/route/effects/effect.route_alt_light",
    "map/route/effects/effect.route_alt_hard", "map/route/effects/effect.route_alt_closed"};
constexpr std::array<const char*, 2> kWidthKeys{"map/route/functions/function.route_width_by_distance",
                                                "map/route/functions/function.route_alt_width_by_distance"};

// 0 free, 1 light, 3 closed; any other jam counts as hard.
size_t JamIndex(int32_t jam)
{
    switch (jam)
    {
    case 0:
        return 0;
    case 1:
        return 1;
    case 3:
        return 3;
    default:
        return 2;
    }
}

// The lowest double in both components marks a position that is not set; one such component alone
// still counts as a position.
bool IsMissing(const Library::DOUBLEPOSITION& position)
{
    return position.lX == std::numeric_limits<double>::lowest() && position.lY == std::numeric_limits<double>::lowest();
}

// Both components equal within the double epsilon relative to their size.
bool SamePosition(const Library::DOUBLEPOSITION& a, const Library::DOUBLEPOSITION& b)
{
    // The tolerance scales with the larger of the two values. The comparison has to be <=, because
    // two zeros give a tolerance of 0 and must still be equal.
    const auto same = [](double x, double y)
    { return std::fabs(x - y) <= std::numeric_limits<double>::epsilon() * std::max(std::fabs(x), std::fabs(y)); };
    return same(a.lX, b.lX) && same(a.lY, b.lY);
}
}  // namespace

// Static, so a mode set through one layer applies to each instance of the class.
Renderer::CGeometryGroup::EProcessingMode CRouteGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CRouteGroup::~CRouteGroup() = default;

void CRouteGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    // The effects land in the order of the keys, and GetEffect computes its index from that order.
    // Reordering kEffectKeys therefore changes which effect a jam gets.
    for (size_t i = 0; i < kEffectKeys.size(); ++i)
        m_Effects[i] = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString(kEffectKeys[i])));
    for (size_t i = 0; i < kWidthKeys.size(); ++i)
        m_Widths[i] = Library::ResPtr<Library::COneParameterFunctionObject>(skins.Get(Root::CString(kWidthKeys[i])));
    // Or-ed in so that passes already set stay; Update has its own branch for this pass.
    m_GroupRenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
}

void CRouteGroup::Clear()
{
    m_Parts.clear();
    m_vecObjects.clear();
    m_DrawCalls.Clear();
    m_bRoutesDirty = false;
}

void CRouteGroup::Update(float /*frameTime*/)
{
    // This branch takes no routes and updates no parts. It must leave m_DrawCalls as the full pass
    // sorted them.
    if (ms_eCurrentRenderPass == Renderer::CRenderPasses::RpSecondImmediate)
    {
        // The second pass draws the first pass's ribbons again, as far background.
        for (const RouteDrawCall& call : m_DrawCalls.Get())
        {
            call.geometry->m_eDepthGroup = GetDepthGroup();
            m_vecObjects.push_back({call.geometry, call.effect});
        }
        return;
    }
    m_vecObjects.clear();
    m_DrawCalls.Clear();
    m_VisibleRect = GetVisibleArea();
    // Without a valid area both lists stay empty and the model is not asked for its routes. Their
    // change flags therefore stay set and are picked up by the next full pass that has an area.
    if (!m_VisibleRect.IsValid())
        return;
    const std::vector<CMapRoute> routes = TakeRoutes();
    // Parts refer to routes by index into this list, so a changed list needs new indices before
    // the loop below uses them.
    if (m_bRoutesDirty)
    {
        UpdateRouteParts(routes);
        MarkOverlaps();
    }
    // Must run before the parts update, since their segments compare themselves with the passed
    // distance to choose a style and a cut.
    UpdateCurrentValues();
    for (auto& [id, part] : m_Parts)
        part->Update(routes.at(static_cast<size_t>(part->m_nRouteIndex)));
    // Parts live in an unordered map, so the calls arrive in no useful order; sorting by key gives
    // the routes' draw order.
    m_DrawCalls.SortByKey();
    for (const RouteDrawCall& call : m_DrawCalls.Get())
        m_vecObjects.push_back({call.geometry, call.effect});
    RoutingDebugMarks(routes);
    // Reset last, because RoutingDebugMarks still reads the flag to decide whether its marks are
    // stale.
    m_bRoutesDirty = false;
}

void CRouteGroup::RoutingDebugMarks(const std::vector<CMapRoute>& routes)
{
    if (IsGlobeView())
        return;
    Renderer::CGeometryGroup* layer = m_pMapView->GetGeometryGroupByClass(&CDebugGroup::m_ClassInfo);
    // The class check guards the static_cast below; a layer of another class ends the step here.
    if (layer == nullptr || layer->GetClassInfo() == nullptr ||
        !layer->GetClassInfo()->IsDerivedFrom(&CDebugGroup::m_ClassInfo))
        return;
    auto& debug = static_cast<CDebugGroup&>(*layer);
    DebugGuiData& data = m_pMapView->m_DebugGuiData;
    data.m_nGraphLevelMax = kDebugGraphLevelMax;

    const auto primary =
        std::find_if(routes.begin(), routes.end(),
                     [](const CMapRoute& route) { return route.GetRouteType() == ERouteDisplay::Primary; });
    const int32_t routeId = primary != routes.end() ? primary->GetId() : -1;
    // Marks belong to one route, one graph level and one state of the routes. When one of these
    // differs, the old marks are taken out of the debug layer before their ids are forgotten, as
    // the ids are the means to remove them.
    if (m_bRoutesDirty || data.m_nGraphLevel != m_nDebugGraphLevel || routeId != m_nDebugRouteId)
    {
        for (const auto& [corner, id] : m_DebugObjects)
            debug.RemoveDebugObject(id);
        m_DebugObjects.clear();
    }
    m_nDebugGraphLevel = data.m_nGraphLevel;
    m_nDebugRouteId = routeId;
    // The order of the tests matters: without a primary route routeId is -1, which ends the
    // condition before the end iterator is dereferenced. A negative graph level stops here too,
    // after the old marks were removed above.
    if (m_nDebugGraphLevel < 0 || routeId == -1 || !primary->GetRoute())
        return;

    Library::CGrid grid;
    // Splits the visible area into cells, so that moving the map fetches records just for the
    // cells that newly come into view.
    grid.Update(m_VisibleRect, kDebugCellSize, kDebugCellSize);
    for (const Library::LONGRECT& cell : grid.m_vecCells)
    {
        const Library::LONGPOSITION corner(cell.lLeft, cell.lBottom);
        // A cell already asked for is skipped. Marks of cells that have left the view stay until
        // the route, the level or the routes change.
        if (m_DebugObjects.count(corner) != 0)
            continue;
        const Routing::RouteExtendedInfoList records = primary->GetRoute()->GetExtendedRouteInfo(
            cell, static_cast<unsigned>(m_nDebugGraphLevel), Routing::IRoute::ExtendedInfoForward);
        // The id is stored whatever the records held, so a cell without records is not queried
        // again in later frames.
        m_DebugObjects.emplace(corner, debug.AddDebugMarks(MakeRoutingDebugMarks(records)));
    }
}

std::vector<CMapRoute> CRouteGroup::TakeRoutes()
{
    ISDKMapModel* model = m_pMapView->GetMapModel();
    if (model == nullptr)
        return {};
    // Held while the flags are read, the removed routes are erased and the result is copied. The
    // caller then works on its copy without blocking the model.
    const std::lock_guard lock(model->m_lock);
    std::vector<CMapRoute>& routes = model->GetObjects(CMapRoute::Tag{});
    for (CMapRoute& route : routes)
    {
        // Has to come before the erase below, or the removal of a route would leave no trace and
        // its parts would stay. The flag is only raised here, so a change noted earlier is not
        // lost.
        if (route.m_changed || route.m_removed)
            m_bRoutesDirty = true;
        route.m_changed = false;
    }
    std::erase_if(routes, [](const CMapRoute& route) { return route.m_removed; });
    // Returns a copy, since routes is a reference into the model. It is taken after the erase, so
    // the indices given to the parts match the list without removed routes.
    return routes;
}

void CRouteGroup::UpdateRouteParts(const std::vector<CMapRoute>& routes)
{
    // Mark and sweep: each part starts as unclaimed, the loop below clears the mark on those still
    // shown, and the final erase drops the rest. Parts that survive keep their points and built
    // segments.
    for (auto& [id, part] : m_Parts)
        part->m_bDirty = true;
    for (size_t i = 0; i < routes.size(); ++i)
    {
        const CMapRoute& mapRoute = routes[i];
        const std::shared_ptr<Routing::IRoute>& route = mapRoute.GetRoute();
        if (route == nullptr)
            continue;
        // Distance in metres from the start of the route to the current leg. With legs of 1200 m
        // and 800 m the second starts at 1200, and its points should end near 2000.
        double start = 0.0;
        for (size_t j = 0; j < route->PartCount(); ++j)
        {
            const Routing::IRoute::PartPtr leg = route->At(j);
            if (leg == nullptr || !leg->IsValid())
                continue;
            // The key uses the id of the routing route, not that of the map route, so two map
            // routes showing the same route meet at the same part.
            const RoutePartId key{route->GetId(), leg->GetID()};
            if (const auto held = m_Parts.find(key); held != m_Parts.end())
            {
                // Two map routes showing one route: the larger draw-order key owns its parts.
                CRoutePart& part = *held->second;
                const bool claimed = !part.m_bDirty;
                // An unclaimed part still holds the index of an earlier list, which may be out of
                // range now; the short circuit keeps it from being used. With equal keys the first
                // claimant keeps the part.
                if (!claimed || mapRoute.GetZKey() > routes[static_cast<size_t>(part.m_nRouteIndex)].GetZKey())
                {
                    part.m_nObjectId = mapRoute.GetId();
                    part.m_nRouteIndex = static_cast<int32_t>(i);
                    part.m_bDirty = false;
                }
            }
            else
            {
                std::vector<CPathPoint> points = RoutePartPoints(*leg, start);
                // The part's constructor throws below two points, so such a leg is logged and left
                // out. Its length still counts towards the start of the next leg.
                if (points.size() < 2)
                {
                    MORVA_LOG(Error) << "Invalid route part geometry with ID=" << mapRoute.GetId();
                }
                else
                {
                    // Point distances count from the route's start, so the start is subtracted
                    // first: an end at 2000 with a start of 1200 gives 800 m to compare with the
                    // leg's own length.
                    const double length = points.back().distance - start;
                    if (std::fabs(length - leg->GetLength()) > kLengthTolerance)
                        MORVA_LOG(Warn) << "Inaccurate computed route part length =" << length << " m"
                                        << ", actual length =" << leg->GetLength() << " m";
                    m_Parts.emplace(key, std::make_unique<CRoutePart>(*this, std::move(points), mapRoute.GetId(),
                                                                      route->GetId(), static_cast<int32_t>(i)));
                }
            }
            // Uses the reported length rather than the computed one, so an inaccuracy in one leg's
            // points does not shift the legs after it.
            start += leg->GetLength();
        }
    }
    std::erase_if(m_Parts, [](const auto& entry) { return entry.second->m_bDirty; });
}

void CRouteGroup::MarkOverlaps()
{
    for (auto it = m_Parts.begin(); it != m_Parts.end(); ++it)
    {
        const auto next = std::next(it);
        if (next == m_Parts.end())
            break;
        CRoutePart& a = *it->second;
        CRoutePart& b = *next->second;
        if (!a.GetBounds().Intersects(b.GetBounds()))
            continue;
        for (RouteRegion& ra : a.GetRegions())
            for (RouteRegion& rb : b.GetRegions())
                if (ra.rect.Intersects(rb.rect))
                    ra.overlaps = rb.overlaps = true;
    }
}

void CRouteGroup::UpdateCurrentValues()
{
    const double traced = m_pMapView->GetTraceDistance();
    // A negative trace distance means nothing is passed, so the primary route is drawn from its
    // start.
    if (traced < 0.0)
    {
        m_dPassedDistance = 0.0;
        return;
    }
    m_dPassedDistance = traced;
    const Library::DOUBLEPOSITION vehicle = m_pMapView->GetVehiclePosition();
    const Library::DOUBLEPOSITION& trace = m_pMapView->GetTracePosition();
    const Library::DOUBLEPOSITION& next = m_pMapView->GetTraceNext();
    // The direction along the route is taken from trace to next, so both must be known and differ.
    // Otherwise the traced distance stands unrefined.
    if (IsMissing(vehicle) || IsMissing(trace) || IsMissing(next) || SamePosition(next, trace))
        return;
    // The vehicle shown ahead of or behind the trace position along the route.
    const double apart = Library::Geometry::HaversineDistance(vehicle, trace);
    if (apart >= kVehicleNearTrace)
        return;
    // Dot product of the route direction and the offset of the vehicle; its sign tells ahead from
    // behind. With trace (0,0), next (10,0) and vehicle (3,4) it is 30, so the vehicle is ahead.
    const double along =
        (next.lX - trace.lX) * (vehicle.lX - trace.lX) + (next.lY - trace.lY) * (vehicle.lY - trace.lY);
    // The full distance is applied, not its projection on the route: 1000 m traced and a vehicle
    // 20 m ahead give 1020, 20 m behind gives 980.
    m_dPassedDistance = along > 0.0 ? traced + apart : traced - apart;
}

int CRouteGroup::GetLevelOfDetail() const
{
    // The result indexes the per-level segment arrays of the parts, so a view level outside their
    // range is pulled to the nearest end.
    return std::clamp(m_pMapView->GetLod(), 0, kRouteLevelsOfDetail - 1);
}

Library::ResPtr<Library::CEffect> CRouteGroup::GetEffect(ERoutePartStyle style, int32_t jam) const
{
    // Passed stretches have no effect, and the empty pointer tells the caller to draw nothing.
    if (style == ERoutePartStyle::Passed)
        return {};
    // The second four slots are the alternatives': jam 3 gives 4 + 3 = 7, the closed alternative
    // effect, while on the primary route it gives 3.
    const size_t set = style == ERoutePartStyle::Alternative ? 4 : 0;
    return m_Effects[set + JamIndex(jam)];
}

float CRouteGroup::GetCurrentWidth(ERoutePartStyle style) const
{
    const Library::COneParameterFunctionObject* width = m_Widths[style == ERoutePartStyle::Alternative ? 1 : 0].Get();
    if (width == nullptr)
        return kDefaultWidth;
    const C3DMapCamera& camera = IsGlobeView() ? m_pMapView->GetGlobeCamera() : m_pMapView->GetFlatCamera();
    return width->GetValue(camera.GetGroundDistance());
}

Renderer::CGeometryObject::EDepthGroup CRouteGroup::GetDepthGroup() const
{
    return ms_eCurrentRenderPass == Renderer::CRenderPasses::RpFirst && !IsGlobeView()
               ? Renderer::CGeometryObject::DgCheckOnlyOverwrite
               : Renderer::CGeometryObject::DgFarBackground;
}

CPathGeometry* CRouteGroup::GetRibbon(CPathGeometryInput& input)
{
    return CPathGeometry::Create(input, m_pMapView->GetPathGeometries(), CMapViewPathSurface(*m_pMapView));
}

void CRouteGroup::Draw(uint64_t key, CPathGeometry* geometry, const Library::ResPtr<Library::CEffect>& effect)
{
    m_DrawCalls.Add(key, geometry, effect);
}

Library::DOUBLEPOSITION CRouteGroup::ScreenToGeo(const Library::Point2i& screen) const
{
    return m_pMapView->ScreenToGeo(screen);
}

bool CRouteGroup::GeoToScreen(Library::Point2& screen, const Library::LONGPOSITION& position) const
{
    return m_pMapView->GeoToScreen(screen, position);
}

std::vector<CRouteGroup::RoutePointResult> CRouteGroup::GetRoutesByPoint(const Library::Point2i& screen, int radius)
{
    std::vector<RoutePointResult> hits;
    for (auto& [id, part] : m_Parts)
    {
        // One hit per part at most, so a route with several parts near the point can appear more
        // than once with the same object id.
        const auto [position, onScreen] = part->ClosestPointOnPart(screen);
        if (!position.IsValid() || (onScreen.x == -FLT_MAX && onScreen.y == -FLT_MAX))
            continue;
        const int64_t dx = static_cast<int64_t>(onScreen.x) - screen.x;
        const int64_t dy = static_cast<int64_t>(onScreen.y) - screen.y;
        // Squares are compared in 64 bits to avoid a root and an overflow. With radius 30, an
        // offset of (18,24) gives 900, which is not below 900, so it is no hit.
        if (dx * dx + dy * dy < int64_t{radius} * radius)
            hits.push_back({part->m_nObjectId, position, onScreen});
    }
    const auto squared = [&screen](const RoutePointResult& hit)
    {
        const float dx = hit.screen.x - static_cast<float>(screen.x);
        const float dy = hit.screen.y - static_cast<float>(screen.y);
        return dx * dx + dy * dy;
    };
    std::sort(hits.begin(), hits.end(),
              [&squared](const RoutePointResult& a, const RoutePointResult& b) { return squared(a) > squared(b); });
    return hits;
}

Library::LONGPOSITION CRouteGroup::GetClosestPoint(const RoutePartId& id, const Library::Point2& screen)
{
    const auto held = m_Parts.find(id);
    if (held == m_Parts.end())
        return Library::LONGPOSITION::Invalid;
    // The screen point is cut to whole pixels first. The result is also invalid when the part has
    // no visible segment at the current level.
    return held->second
        ->ClosestPointOnPart(Library::Point2i(static_cast<int32_t>(screen.x), static_cast<int32_t>(screen.y)))
        .first;
}

std::vector<RouteRegion> CRouteGroup::GetCoverRectsById(uint32_t routeId) const
{
    std::vector<RouteRegion> regions;
    // Matches the id of the routing route, not the object id that GetRoutesByPoint returns.
    for (const auto& [id, part] : m_Parts)
        if (part->m_nRouteId == routeId)
            regions.insert(regions.end(), part->GetRegions().begin(), part->GetRegions().end());
    return regions;
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRouteGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
