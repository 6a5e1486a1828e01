#pragma once

#include <cstdint>

namespace RouteCompute::Overlay
{
// A state of a search over the overlay: a node and how the search holds it, packed into 64 bits (the role in the
// lowest bit). Where a search runs over a level's cliques, a node it entered a cell by goes on over the cell's
// clique, and one it reached over a clique leaves the cell by a turn.
enum ERole : uint32_t
{
    kEntered = 0,
    kCliqued = 1,
};

constexpr uint64_t kNoState = UINT64_MAX;

inline uint64_t StateOf(uint32_t node, ERole role)
{
    return uint64_t{node} << 1 | role;
}
inline uint32_t NodeOfState(uint64_t state)
{
    return static_cast<uint32_t>(state >> 1);
}
inline ERole RoleOf(uint64_t state)
{
    return static_cast<ERole>(state & 1);
}
}  // namespace RouteCompute::Overlay
