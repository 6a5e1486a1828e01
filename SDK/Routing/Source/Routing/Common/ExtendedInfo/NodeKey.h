#pragma once

#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstddef>
#include <cstdint>

namespace RouteCompute
{
// Where no prohibited manoeuvre over a road begins on the road a drive came by, every way in is one node.
constexpr uint32_t kAnyWayIn = UINT32_MAX;

// A node of a search, as the front and the debug records key it: the junction's position, the road it ends, and
// the road the drive came by where a prohibited manoeuvre over the road begins on that one (kAnyWayIn elsewhere):
// such an arrival may not go on the way another may, so it is a node of its own.
struct NodeKey
{
    Library::LONGPOSITION_XYZ position;
    uint32_t endRoad = 0;
    uint32_t wayIn = kAnyWayIn;

    bool operator==(const NodeKey&) const = default;
};

struct NodeKeyHash
{
    size_t operator()(const NodeKey& key) const noexcept;
};
}  // namespace RouteCompute
