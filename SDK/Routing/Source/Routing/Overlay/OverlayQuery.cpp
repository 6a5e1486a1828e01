/*
 * Answers a query with two searches over the overlay, one from each end, that advance in turn
 * until no cheaper meeting can be found. Each side keeps labels that name the node before, so the
 * meeting node leads back to both ends. Unpack then follows those labels and replaces each clique
 * step with the nodes that OverlayMetric::PathWithin returns. The two halves share the meeting
 * node, which is kept once.
 */
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include "Routing/Source/Routing/Overlay/Internal/QuerySides.h"

#include <algorithm>

namespace RouteCompute::Overlay
{
namespace
{
// The nodes of one side from its end to the meeting (forwards) or from the meeting to its end (backwards), in
// travel order, each clique unpacked into its roads.
void Unpack(const OverlayMetric& metric, const QueryLabels& labels, uint32_t meeting, bool forward,
            std::vector<uint32_t>& nodes)
{
    std::vector<uint32_t> chain;
    // Labels point back towards the side's own end, so the chain starts at the meeting. That is
    // already travel order for the backward side; the forward one needs reversing.
    for (uint32_t node = meeting; node != OverlayTopology::kNone; node = labels.Find(node)->from)
        chain.push_back(node);
    if (forward)
        std::reverse(chain.begin(), chain.end());
    // The first node is added here because every step below, PathWithin included, appends only
    // what follows its start.
    nodes.push_back(chain.front());
    for (size_t i = 1; i < chain.size(); ++i)
    {
        // The step's label is the later node's forwards, the earlier one's backwards: the node reached by it.
        const uint8_t cliqueLevel = labels.Find(forward ? chain[i] : chain[i - 1])->cliqueLevel;
        if (cliqueLevel == 0)
        {
            nodes.push_back(chain[i]);
            continue;
        }
        metric.PathWithin(cliqueLevel, chain[i - 1], chain[i], nodes);
    }
}
}  // namespace

std::optional<QueryPath> FindOverlayPath(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                         const std::vector<QueryEnd>& targets)
{
    const QueryLevels levels(metric, sources, targets);
    QuerySide forward(metric, levels, true);
    QuerySide backward(metric, levels, false);
    for (const QueryEnd& source : sources)
        forward.Seed(source);
    for (const QueryEnd& target : targets)
        backward.Seed(target);
    double best = kUnreachedCost;
    uint32_t meeting = OverlayTopology::kNone;
    // The two smallest keys together bound what is still to be found, so the first meeting is not
    // necessarily the answer: with best 20 and keys 9 and 8 the loop goes on, with 11 and 9 it
    // stops.
    while (forward.MinKey() + backward.MinKey() < best)
    {
        const bool forwardTurn = forward.MinKey() <= backward.MinKey();
        QuerySide& side = forwardTurn ? forward : backward;
        const std::optional<uint32_t> settled = side.Step();
        if (!settled)
            break;
        const QueryLabel* there = (forwardTurn ? backward : forward).Labels().Find(*settled);
        // A forward cost runs to the node's end and a backward cost starts there, so the sum
        // counts the meeting's own road once.
        const double total = side.Labels().Find(*settled)->cost + (there != nullptr ? there->cost : kUnreachedCost);
        if (total < best)
        {
            best = total;
            meeting = *settled;
        }
    }
    if (best == kUnreachedCost)
        return std::nullopt;
    QueryPath path{best, {}};
    Unpack(metric, forward.Labels(), meeting, true, path.nodes);
    std::vector<uint32_t> after;
    Unpack(metric, backward.Labels(), meeting, false, after);
    // Skips the meeting, already last in path.nodes: 4, 7, 9 and 9, 12 join as 4, 7, 9, 12.
    path.nodes.insert(path.nodes.end(), after.begin() + 1, after.end());
    return path;
}
}  // namespace RouteCompute::Overlay
