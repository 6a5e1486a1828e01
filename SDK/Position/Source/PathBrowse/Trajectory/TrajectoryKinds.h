#pragma once

#include <cstdint>

namespace Position::Trajectory
{
// How far each matching step of a trajectory reaches. The trajectory cache keeps one entry per policy.
enum class Policy : uint32_t
{
    Incremental = 0,  // short steps while consumers read on: every location-based caller
    Whole = 1,        // each step as far as the appender allows: the speed cameras along a whole route
};

// The kind of appender behind a cached trajectory.
enum class Type : uint32_t
{
    Online = 0,   // along a route computed by an online service
    Offline = 1,  // along a route computed offline
    Road = 2,     // the roads ahead of a position, without a route
};
}  // namespace Position::Trajectory
