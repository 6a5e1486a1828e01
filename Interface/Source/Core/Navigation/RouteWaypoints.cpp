/*
 * Walks the parts of a route in order and turns the requests at their ends into public waypoints.
 * A route of n parts gives n + 1 waypoints, because the first part also contributes its start.
 */
#include "Core/Navigation/RouteWaypoints.h"

#include "Core/Routing/Manager/EngineRoutes.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

namespace Morva::Navigation
{
std::vector<std::shared_ptr<Router::Waypoint>> RouteWaypoints(const Routing::IRoute& route, int32_t currentPart)
{
    std::vector<std::shared_ptr<Router::Waypoint>> waypoints;
    const int32_t parts = static_cast<int32_t>(route.PartCount());
    for (int32_t i = 0; i < parts; ++i)
    {
        const Routing::IRoute::PartPtr part = route.At(static_cast<size_t>(i));
        // A null part ends the walk, so the list may then stop without an End waypoint, or be
        // empty if it is the first part.
        if (!part)
            break;
        if (i == 0)
            waypoints.push_back(Router::PublicWaypoint(part->GetFromRequest(), Router::EWaypointType::Start,
                                                       Router::EWaypointStatus::Reached));
        // With 3 parts and currentPart 1, the end of part 0 is a reached via point, that of part 1
        // a via point ahead, and that of part 2 the End, ahead. With -1 no part counts as passed.
        waypoints.push_back(Router::PublicWaypoint(
            part->GetToRequest(), i == parts - 1 ? Router::EWaypointType::End : Router::EWaypointType::Via,
            i < currentPart ? Router::EWaypointStatus::Reached : Router::EWaypointStatus::Ahead));
    }
    return waypoints;
}
}  // namespace Morva::Navigation
