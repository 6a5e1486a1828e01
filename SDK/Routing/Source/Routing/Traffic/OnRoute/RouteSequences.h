#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RouteCompute::Sequencer
{
// Positions of route elements by the id of the road they lie on, each list ascending.
using RoadPositions = std::unordered_map<uint32_t, std::vector<size_t>>;
// Half-open ranges of route element positions.
using Runs = std::vector<std::pair<size_t, size_t>>;

// The runs of consecutive route elements along which the roads of ids are met in the order of ids: a run grows
// while the next road lies on the element right after its last one (or, for a run met against the order, right
// before it). Runs that met the roads against
// their order are left out; a run of one element carries no order, so its caller checks its direction.
Runs SplitToSequence(const std::vector<uint32_t>& ids, const RoadPositions& positions);
}  // namespace RouteCompute::Sequencer
