#pragma once

#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace RouteCompute::Overlay
{
// Roads a car search from the sources takes, counted one at a time: at least as many as Counted() says. The way out
// keeps to the metric's turns, which a search takes wherever what came before does not matter: never onto a road a
// prohibited manoeuvre over a via road may end with (it bans the turn after some ways in only), nor through the
// target's junctions, where the search's stretch into the target ends its way. Counts no road that ends where it
// began (its two ways are one of the search's entries). For one map only: at a border two maps' roads may be one
// entry of the search.
//
//   StartSideReach reach(metric, sources, targetJunctions);
//   while (reach.Grow()) ...
class StartSideReach
{
public:
    StartSideReach(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                   const std::vector<uint32_t>& targetJunctions);

    // Counts one more road; false once none is left.
    bool Grow();
    uint32_t Counted() const { return m_nCounted; }

private:
    bool Passes(uint32_t node) const;
    void Reach(uint32_t node);

    const OverlayMetric& m_rMetric;
    std::vector<uint32_t> m_targetJunctions;
    std::vector<bool> m_reached;  // by node
    std::deque<uint32_t> m_queue;
    uint32_t m_nCounted = 0;
};
}  // namespace RouteCompute::Overlay
