/*
 * Asks the road once and falls back to its stored direction.
 */
#include "Position/Source/Position/MapMatching/NetworkDistance/RoadDirectionNow.h"

#include "Library/Source/Async/CFuture.h"

#include <chrono>

namespace Position::MapMatching
{
MapReader::ERoadDirection RoadDirectionNow(const MapReader::IRoadExtended& road)
{
    Library::CFuture<MapReader::ERoadDirection> asked = road.GetRoadDirection(std::chrono::seconds(0));
    // Readiness is tested first, so the exception check and the read touch only a finished future.
    return asked.IsReady() && !asked.HasException() ? asked.GetValue() : road.GetDirectionOfTraffic();
}
}  // namespace Position::MapMatching
