#pragma once

#include <cstddef>
#include <cstdint>

namespace Map
{
// A route part in the route layer's table: the route's id and the id of its part between two waypoints.
struct RoutePartId
{
    uint32_t routeId;
    uint32_t partId;

    bool operator==(const RoutePartId& o) const = default;
};

struct RoutePartIdHash
{
    size_t operator()(const RoutePartId& id) const
    {
        const uint64_t s = uint64_t{id.routeId} + 0x9E3779B9u;
        const uint64_t p = uint64_t{id.partId} + 0x9E3779B9u;
        return static_cast<size_t>(s + (p << 6) + (p >> 2));
    }
};
}  // namespace Map
