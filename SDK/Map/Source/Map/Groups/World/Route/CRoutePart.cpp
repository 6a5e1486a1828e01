/*
 * Holds the geometry of one leg and turns it into coloured segments on demand. Each update first
 * compares the traffic cuts with the stored ones, discards the segments if they differ, then
 * builds the current level if it is empty and lets its segments draw themselves. The closest-point
 * search reads those same segments but does not build them, so it finds nothing at a level that
 * has not been updated yet.
 */
#include "Map/Source/Map/Groups/World/Route/CRoutePart.h"

#include "Map/Source/Map/MapModel/CMapRoute.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include <cfloat>
#include <stdexcept>

namespace Map
{
CRoutePart::CRoutePart(IRouteLayer& layer, std::vector<CPathPoint> points, int32_t objectId, uint32_t routeId,
                       int32_t routeIndex)
    : m_nRouteIndex(routeIndex), m_nRouteId(routeId), m_nObjectId(objectId), m_pLayer(&layer),
      m_Points(std::move(points))
{
    if (m_Points.size() < 2)
        throw std::runtime_error("Route part without geometry");
    // The bounds enclose the points, which lets the layer rule out a pair of parts before
    // comparing their regions.
    for (const CPathPoint& point : m_Points)
        m_Bounds.Grow(point.position.lX, point.position.lY);
    m_Regions = ComputeRouteRegions(m_Points);
}

void CRoutePart::GenerateLod(int lod)
{
    // at() throws for a level outside the array. The list is emptied first, so a repeated call
    // replaces the segments instead of doubling them.
    std::vector<CRouteSegment>& segments = m_Segments.at(static_cast<size_t>(lod));
    segments.clear();
    for (RouteSegment& segment : GenerateRouteSegments(lod, m_Points, m_Cuts))
        segments.emplace_back(*m_pLayer, std::move(segment));
}

const std::vector<CRouteSegment>& CRoutePart::GetSegments(int lod) const
{
    return m_Segments.at(static_cast<size_t>(lod));
}

void CRoutePart::Update(const CMapRoute& route)
{
    // Traffic goes first: a change empties the lists, and the test below then rebuilds the current
    // level in the same frame. The other levels wait until they are drawn.
    UpdateTraffic(route);
    const int lod = m_pLayer->GetLevelOfDetail();
    std::vector<CRouteSegment>& segments = m_Segments.at(static_cast<size_t>(lod));
    if (segments.empty())
        GenerateLod(lod);
    for (CRouteSegment& segment : segments)
        segment.Update(route);
}

bool CRoutePart::UpdateTraffic(const CMapRoute& route)
{
    std::vector<RouteTrafficCut> cuts = GetTrafficCuts(route.GetRoute());
    if (cuts == m_Cuts)
        return false;
    // Segments of each level were split at the old cuts, so none of them can be kept.
    for (std::vector<CRouteSegment>& segments : m_Segments)
        segments.clear();
    m_Cuts = std::move(cuts);
    return true;
}

std::vector<RouteTrafficCut> CRoutePart::GetTrafficCuts(const std::shared_ptr<Routing::IRoute>& route)
{
    if (route == nullptr)
        return {};
    return ComputeTrafficCuts(route->GetRawTrafficFlags().getOnRouteData());
}

std::pair<Library::LONGPOSITION, Library::Point2> CRoutePart::ClosestPointOnPart(const Library::Point2i& screen)
{
    std::pair<Library::LONGPOSITION, Library::Point2> best{Library::LONGPOSITION::Invalid,
                                                           Library::Point2(-FLT_MAX, -FLT_MAX)};
    // The search runs in two spaces: each segment finds its nearest position on the ground, and
    // the candidates are then compared in pixels, which is what the caller's radius refers to.
    const Library::LONGPOSITION ground = m_pLayer->ScreenToGeo(screen).l();
    if (!ground.IsValid())
        return best;
    const Library::Point2 target(static_cast<float>(screen.x), static_cast<float>(screen.y));
    float bestDistance = FLT_MAX;
    for (CRouteSegment& segment : m_Segments.at(static_cast<size_t>(m_pLayer->GetLevelOfDetail())))
    {
        const Library::LONGPOSITION position = segment.ClosestPointOnVisibleSegment(ground);
        Library::Point2 onScreen;
        if (!position.IsValid() || !m_pLayer->GeoToScreen(onScreen, position))
            continue;
        const float dx = onScreen.x - target.x;
        const float dy = onScreen.y - target.y;
        // Strictly smaller, so the earlier segment wins a tie, as at a point two segments share.
        if (dx * dx + dy * dy < bestDistance)
        {
            bestDistance = dx * dx + dy * dy;
            best = {position, onScreen};
        }
    }
    return best;
}
}  // namespace Map
