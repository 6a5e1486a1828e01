/*
 * Turns the code stored beside a closure into a driving direction relative to the order of the
 * road's points. KeptDirection answers for a road already read, while KeepsClosedRoadDirection
 * answers for a graph element and reads its road only when the code names a single way.
 */
#include "Routing/Source/Routing/Common/MapAccess/ClosedRoadDirection.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

namespace RouteCompute
{
namespace
{
// The stored codes of DirectionTraffic.
constexpr uint32_t kPositiveOnly = 1;
constexpr uint32_t kNegativeOnly = 2;
}  // namespace

MapReader::ERoadDirection KeptDirection(const MapReader::IRoadSimple& road)
{
    const MapReader::ERoadDirection own = road.GetDirectionOfTraffic();
    if (own != MapReader::Closed)
        return own;
    switch (road.GetAttribute().GetAttribute(MapReader::ClosedRoadDirection))
    {
    case kPositiveOnly:
        return MapReader::AlongGeometry;
    case kNegativeOnly:
        return MapReader::AgainstGeometry;
    default:
        return MapReader::BothWays;
    }
}

bool KeepsClosedRoadDirection(MapReaderServiceProvider& maps, const CGraphElement& element, bool backwards)
{
    const uint32_t kept = element.m_attributes.GetAttribute(MapReader::ClosedRoadDirection);
    if ((kept != kPositiveOnly && kept != kNegativeOnly) || element.GetGraphLevel() != 0)
        return true;
    const std::shared_ptr<MapReader::IRoadSimple> road = maps.GetSimpleRoad(element.GetRoadId());
    if (!road)
        return false;
    // An element that starts at the road's first point runs along its points, and meeting it
    // backwards flips that. One that starts at the last point and is met backwards is thus driven
    // along them, and passes under kPositiveOnly.
    const bool alongPoints = (road->GetXYZFirstPosition() == element.GetFromPosition()) != backwards;
    return alongPoints == (kept == kPositiveOnly);
}
}  // namespace RouteCompute
