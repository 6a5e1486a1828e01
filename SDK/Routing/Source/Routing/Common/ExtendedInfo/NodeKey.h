#pragma once

#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace RouteCompute
{
// A node of a search: the junction's position and the road it ends, as the front and the debug records key it.
using NodeKey = std::pair<Library::LONGPOSITION_XYZ, uint32_t>;

struct NodeKeyHash
{
    size_t operator()(const NodeKey& key) const noexcept;
};
}  // namespace RouteCompute
