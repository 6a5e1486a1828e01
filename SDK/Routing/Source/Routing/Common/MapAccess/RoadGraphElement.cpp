/*
 * Makes a level-0 graph element from a road's own data, without reading the graph.
 */
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace RouteCompute
{
CGraphElement GraphElementOfRoad(const MapReader::IRoadSimple& road)
{
    CGraphElement element;
    element.m_nRoadOffset = road.GetOldId();
    element.SetIso(road.GetIso());
    // The element runs in the order of the road's points whatever the direction of traffic, so a
    // caller that drives it the other way has to account for that.
    element.SetFromPosition(road.GetXYZFirstPosition());
    element.SetToPosition(road.GetXYZLastPosition());
    element.m_nFromPointOffset = road.GetFromPointOffset();
    element.m_nToPointOffset = road.GetToPointOffset();
    element.m_attributes = road.GetAttribute();
    element.m_dLength = road.GetRoadLength();
    element.SetGraphLevel(0);
    return element;
}
}  // namespace RouteCompute
