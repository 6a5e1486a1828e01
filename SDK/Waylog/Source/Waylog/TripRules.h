#pragma once

#include "Waylog/Source/Statistics/IStatistics.h"

#include "Position/Source/Position/Location/CLocation.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>
#include <optional>

namespace Waylog
{
class TripIo;

// Where one trip ends and the next begins: between two valid fixes more than 5000 m apart, or more than 7200 s
// apart by their UTC time stamps (a negative difference, or a fix without one, never splits by time).
bool ShouldSplitTrip(const Position::CLocation& last, const Position::CLocation& next);
// Whether a closed trip is kept: more than 300 m from its start to its finish in a straight line, more than 300 m
// recorded and more than 15 s moving.
bool IsTripValid(const std::shared_ptr<TripIo>& trip);
// The transport mode a vehicle is noted as: car for the two car vehicles, pedestrian for the walker, other for the
// rest; none for no vehicle (0).
std::optional<ETransportMode> TransportModeOf(Routing::ERouteVehicle vehicle);
}  // namespace Waylog
