/*
 * Builds shared waypoints; the form with one position hands it on three times to the full form,
 * which does the construction.
 */
#include "Core/Routing/Waypoint.h"

#include <utility>

namespace Morva::Router
{
std::shared_ptr<Waypoint> Waypoint::WaypointWithPosition(const Position::GeoCoordinates& original,
                                                         const Position::GeoCoordinates& navigable,
                                                         const Position::GeoCoordinates& mapped, EWaypointType type,
                                                         std::string name, EWaypointStatus status)
{
    // Filled by position in the order of the struct's members, where the status comes before the
    // name, unlike in the parameter list.
    return std::make_shared<Waypoint>(Waypoint{original, navigable, mapped, type, status, std::move(name)});
}

std::shared_ptr<Waypoint> Waypoint::WaypointWithPosition(const Position::GeoCoordinates& position,
                                                         EWaypointType type, std::string name, EWaypointStatus status)
{
    return WaypointWithPosition(position, position, position, type, std::move(name), status);
}
}  // namespace Morva::Router
