/*
 * Gives names to the road attribute tests, so that callers ask for a kind of road instead of
 * comparing attribute values.
 */
#pragma once

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <cstdint>

namespace RouteCompute::RoadKinds
{
// The road attributes the junction generators compare, by their meaning.
inline bool Is(const MapReader::CRoadFerryAttribute& road, MapReader::ERoadAttribute attribute)
{
    // Any non-zero value counts as set, so this suits flags; an attribute with graded values needs
    // a reading of its own, as in ClassOf.
    return road.GetAttribute(attribute) != 0;
}
inline int32_t ClassOf(const MapReader::CRoadFerryAttribute& road)
{
    return static_cast<int32_t>(road.GetAttribute(MapReader::RoadClass));
}
inline bool IsRamp(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::Ramp);
}
inline bool IsFerry(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::Ferry);
}
// Decided by the controlled access attribute alone; the road class plays no part.
inline bool IsMotorway(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::ControlledAccess);
}
inline bool IsInternal(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::IntersectionInternal);
}
inline bool IsFork(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::Bifurcation);
}
inline bool IsRoundabout(const MapReader::CRoadFerryAttribute& road)
{
    return Is(road, MapReader::RoundAbout);
}
}  // namespace RouteCompute::RoadKinds
