#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

namespace Routing
{
// The road a waypoint is placed on: the road nearest to a position, the point of the road nearest to it and the
// index of the road geometry's segment that point lies on.
struct RoadAtPosition
{
    std::shared_ptr<MapReader::IRoadExtended> road;  // null when no road was found
    Library::LONGPOSITION position;
    int geometryIndex = 0;

    // The segment as a request holds it.
    uint64_t EdgeIndex() const { return geometryIndex > 0 ? static_cast<uint64_t>(geometryIndex) : 0; }
};

// What routing needs of a reverse geocoder: the road at a position. Start-up provides the search module's reverse
// geocoder behind it (Context::CSearchRoadLocator); routing itself does not know the search module.
class IRoadLocator
{
public:
    virtual ~IRoadLocator() = default;

    // The nearest road that the vehicle may use: a walkway only for a pedestrian. May complete on another thread;
    // fails when the maps cannot be read.
    virtual Library::CFuture<RoadAtPosition> FindRoad(const Library::LONGPOSITION& position, ERouteVehicle vehicle) = 0;
};

// Where the engine provides the road locator of compute requests.
class RoadLocatorService
{
public:
    // Null withdraws the locator.
    static void Provide(std::shared_ptr<IRoadLocator> locator);
    // Null when none is provided.
    static std::shared_ptr<IRoadLocator> Service();
};
}  // namespace Routing
