#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

// The guidance data of a road network, as the map's records hold it: bridges, tunnels and level crossings.
namespace MapBuilder
{
enum class EBrunnel : uint8_t
{
    Bridge,
    Tunnel,
    LevelCrossing,
};

// A brunnel record of the road's rectangle: the road's points on a bridge or through a tunnel, or the road's one
// point where it crosses a railway.
struct Brunnel
{
    uint32_t road = 0;
    EBrunnel kind = EBrunnel::Bridge;
    std::vector<GeoPoint> points;

    bool operator==(const Brunnel&) const = default;
};

struct RoadGuidance
{
    std::vector<Brunnel> brunnels;   // by road, level crossings after its bridge or tunnel
    uint64_t crossingsOffRoads = 0;  // level crossings on no road for cars (of footways or railways alone)
};
}  // namespace MapBuilder
