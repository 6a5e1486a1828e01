/*
 * Explores the metric's turns breadth first from the sources and counts the roads taken off the
 * queue. Reach marks a node on first sight and queues it only if Passes allows, so none is counted
 * twice; each Grow counts one node and reaches those its turns lead to.
 */
#include "Routing/Source/Routing/Overlay/StartSideReach.h"

#include <algorithm>
#include <cmath>

namespace RouteCompute::Overlay
{
StartSideReach::StartSideReach(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                               const std::vector<uint32_t>& targetJunctions)
    : m_rMetric(metric), m_targetJunctions(targetJunctions), m_reached(metric.Topology().NodeCount(), false)
{
    for (const QueryEnd& source : sources)
        Reach(source.node);
}

bool StartSideReach::Passes(uint32_t node) const
{
    const OverlayTopology& topology = m_rMetric.Topology();
    const uint32_t end = topology.EndJunction(node);
    const auto atTarget = [&](uint32_t junction)
    { return std::find(m_targetJunctions.begin(), m_targetJunctions.end(), junction) != m_targetJunctions.end(); };
    return end != topology.StartJunction(node) && !atTarget(end) && !atTarget(topology.StartJunction(node));
}

void StartSideReach::Reach(uint32_t node)
{
    if (m_reached[node])
        return;
    // Marked before the test, so a node that fails it is not tested again.
    m_reached[node] = true;
    if (Passes(node))
        m_queue.push_back(node);
}

bool StartSideReach::Grow()
{
    if (m_queue.empty())
        return false;
    const uint32_t node = m_queue.front();
    m_queue.pop_front();
    ++m_nCounted;
    const OverlayTopology& topology = m_rMetric.Topology();
    const uint32_t end = topology.EndJunction(node);
    // Such a node is counted but leads nowhere; true still means that one was counted.
    if (end == OverlayTopology::kNone)
        return true;
    for (const Turn& turn : m_rMetric.TurnsFrom(node))
    {
        if (std::isfinite(turn.cost) && !topology.MayEndViaManoeuvre(turn.to))
            Reach(turn.to);
    }
    return true;
}
}  // namespace RouteCompute::Overlay
