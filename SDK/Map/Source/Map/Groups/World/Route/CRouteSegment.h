#pragma once

#include "Map/Source/Map/Groups/World/Route/ERoutePartStyle.h"
#include "Map/Source/Map/Groups/World/Route/IRouteLayer.h"
#include "Map/Source/Map/Groups/World/Route/RouteSegments.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>

namespace Map
{
struct CMapRoute;

// One drawable ribbon of a route part with one jam factor: every frame it picks its style against the vehicle's
// progress, asks the layer for the style's effect and width and for its ribbon, cuts the ribbon at the passed
// distance and hands it to the layer's draw list.
//
//   for (CRouteSegment& segment : part.GetSegments(lod)) segment.Update(mapRoute);
//
// The ribbon belongs to the path geometry cache; the segment keeps only its input. Engine thread only.
class CRouteSegment
{
public:
    CRouteSegment(IRouteLayer& layer, RouteSegment segment);

    // False while the layer's area is empty or the segment lies outside it.
    bool IsSegmentVisible();
    ERoutePartStyle GetPartStyle(const CMapRoute& route) const;
    // Draws the segment of a shown route when it is in the area, not passed, and its effect and ribbon exist.
    void Update(const CMapRoute& route);
    // The point of the segment nearest to a position (planar, in map units); invalid while the segment is not
    // visible.
    Library::LONGPOSITION ClosestPointOnVisibleSegment(const Library::LONGPOSITION& position);

    const CPathGeometryInput& GetInput() const { return m_Input; }
    int32_t GetJam() const { return m_nJam; }

private:
    IRouteLayer* m_pLayer;
    CPathGeometryInput m_Input;
    int32_t m_nJam;
};
}  // namespace Map
