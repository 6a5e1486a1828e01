#pragma once

#include "Map/Source/Map/Groups/World/Route/CRouteSegment.h"
#include "Map/Source/Map/Groups/World/Route/IRouteLayer.h"
#include "Map/Source/Map/Groups/World/Route/RouteRegion.h"
#include "Map/Source/Map/Groups/World/Route/RouteSegments.h"
#include "Map/Source/Map/Groups/World/Route/RouteTrafficCuts.h"
#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Map
{
struct CMapRoute;

// One part of a shown route between two waypoints: its points (metres from the start of the whole route), the
// traffic cuts along it, its regions of about 5 km for the smart labels, and per level of detail its segments,
// built when the level is first drawn and dropped when the traffic changes.
//
//   CRoutePart part(layer, std::move(points), mapRoute.GetId(), route->GetId(), routeIndex);
//   part.Update(mapRoute);   // traffic refreshed, the level's segments built once and drawn
//
// The layer owns the parts. Engine thread only.
class CRoutePart
{
public:
    // Throws std::runtime_error "Route part without geometry" for fewer than 2 points.
    CRoutePart(IRouteLayer& layer, std::vector<CPathPoint> points, int32_t objectId, uint32_t routeId,
               int32_t routeIndex);

    // Builds the segment list of a level of detail (0 .. 3) from the points and the traffic cuts.
    void GenerateLod(int lod);
    // The frame of the part: traffic, the current level's segments built when missing, each segment drawn.
    void Update(const CMapRoute& route);
    // Takes the route's traffic cuts; when they changed, every level's segments go. True when they changed.
    bool UpdateTraffic(const CMapRoute& route);
    // The traffic cuts of a route's traffic on the route; none without a route.
    static std::vector<RouteTrafficCut> GetTrafficCuts(const std::shared_ptr<Routing::IRoute>& route);
    // The position of the part nearest to a screen point and its own screen point, over the segments of the current
    // level; the invalid position and (-FLT_MAX, -FLT_MAX) when there is none.
    std::pair<Library::LONGPOSITION, Library::Point2> ClosestPointOnPart(const Library::Point2i& screen);

    const std::vector<CPathPoint>& GetPoints() const { return m_Points; }
    const std::vector<RouteTrafficCut>& GetCuts() const { return m_Cuts; }
    // The level's segments; empty before the level is built.
    const std::vector<CRouteSegment>& GetSegments(int lod) const;
    std::vector<RouteRegion>& GetRegions() { return m_Regions; }
    const std::vector<RouteRegion>& GetRegions() const { return m_Regions; }
    const Library::LONGRECT& GetBounds() const { return m_Bounds; }

    // The layer's bookkeeping: which map route claims the part in the current update.
    bool m_bDirty = false;
    int32_t m_nRouteIndex;
    uint32_t m_nRouteId;
    int32_t m_nObjectId;

private:
    IRouteLayer* m_pLayer;
    std::vector<CPathPoint> m_Points;
    std::vector<RouteTrafficCut> m_Cuts;
    std::array<std::vector<CRouteSegment>, kRouteLevelsOfDetail> m_Segments;
    std::vector<RouteRegion> m_Regions;
    Library::LONGRECT m_Bounds;
};
}  // namespace Map
