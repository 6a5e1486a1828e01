#pragma once

// One point of a route request or of a computed route: where it was asked for, where the route reaches the road
// network (the position computed from) and the nearest accessible point, with its role, status and name.
//
//   auto start = Morva::Router::Waypoint::WaypointWithPosition(position, Morva::Router::EWaypointType::Start,
//                                                               "Home", Morva::Router::EWaypointStatus::Ahead);

#include "Core/Position/GeoCoordinates.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Morva::Router
{
enum class EWaypointType : int32_t
{
    Start = 0,
    End = 1,
    Via = 2,
};

enum class EWaypointStatus : int32_t
{
    Ahead = 0,
    Reached = 1,
};

struct Waypoint
{
    static std::shared_ptr<Waypoint> WaypointWithPosition(const Position::GeoCoordinates& original,
                                                          const Position::GeoCoordinates& navigable,
                                                          const Position::GeoCoordinates& mapped, EWaypointType type,
                                                          std::string name, EWaypointStatus status);
    // All three positions the one given.
    static std::shared_ptr<Waypoint> WaypointWithPosition(const Position::GeoCoordinates& position,
                                                          EWaypointType type, std::string name,
                                                          EWaypointStatus status);

    Position::GeoCoordinates originalPosition;
    Position::GeoCoordinates navigablePosition;
    Position::GeoCoordinates mappedPosition;  // the nearest accessible point
    EWaypointType type = EWaypointType::End;
    EWaypointStatus status = EWaypointStatus::Ahead;
    std::string name;  // UTF-8
};
}  // namespace Morva::Router
