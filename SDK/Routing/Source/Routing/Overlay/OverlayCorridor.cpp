#include "Routing/Source/Routing/Overlay/OverlayCorridor.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
constexpr double kUnreached = std::numeric_limits<double>::infinity();

// The cheapest costs within bound over the metric's turns from the ends: forwards from sources to each node's end,
// or backwards from each node's end into targets, offered only where within(node, cost) holds.
template <typename Within>
std::vector<double> CostsFrom(const OverlayMetric& metric, const std::vector<QueryEnd>& ends, bool forward,
                              const Within& within)
{
    std::vector<double> costs(metric.Topology().NodeCount(), kUnreached);
    std::vector<std::pair<double, uint32_t>> heap;
    const auto offer = [&](uint32_t node, double cost)
    {
        if (cost < costs[node] && within(node, cost))
        {
            costs[node] = cost;
            heap.emplace_back(cost, node);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    };
    for (const QueryEnd& end : ends)
        offer(end.node, end.cost);
    while (!heap.empty())
    {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const auto [cost, node] = heap.back();
        heap.pop_back();
        if (cost > costs[node])
            continue;
        const std::span<const Turn> turns = forward ? metric.TurnsFrom(node) : metric.TurnsInto(node);
        for (const Turn& turn : turns)
            offer(turn.to, cost + turn.cost);
    }
    return costs;
}
}  // namespace

std::vector<uint32_t> CorridorWithin(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                     const std::vector<QueryEnd>& targets, double bound)
{
    const std::vector<double> fromSources =
        CostsFrom(metric, sources, true, [&](uint32_t, double cost) { return cost <= bound; });
    // A node on the cheapest way on from a node of the corridor is of it too: the way back needs no other.
    const std::vector<double> toTargets = CostsFrom(
        metric, targets, false, [&](uint32_t node, double cost) { return fromSources[node] + cost <= bound; });
    std::vector<uint32_t> nodes;
    for (uint32_t node = 0; node < toTargets.size(); ++node)
    {
        if (toTargets[node] != kUnreached)
            nodes.push_back(node);
    }
    return nodes;
}
}  // namespace RouteCompute::Overlay
