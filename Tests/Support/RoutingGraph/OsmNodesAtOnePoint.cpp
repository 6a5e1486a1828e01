/*
 * Links node ids into chains that run down to the lowest id of each group, then rewrites the car
 * rules' data through them. A join made after the merge does not reach data already rewritten.
 */
#include "Support/RoutingGraph/OsmNodesAtOnePoint.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
void NodesAtOnePoint::Join(NodeId node, NodeId other)
{
    const NodeId a = Of(node);
    const NodeId b = Of(other);
    // Links the ends of the two chains, not the nodes themselves, so no earlier link is
    // overwritten: Join(7, 5) then Join(7, 3) stores 7 to 5 and 5 to 3.
    if (a != b)
        m_lower[std::max(a, b)] = std::min(a, b);
}

NodeId NodesAtOnePoint::Of(NodeId node) const
{
    // Ends because each link leads to a strictly lower id; a node never joined comes back
    // unchanged.
    for (auto lower = m_lower.find(node); lower != m_lower.end(); lower = m_lower.find(node))
        node = lower->second;
    return node;
}

void NodesAtOnePoint::MergeInto(OsmCarRules::Data& data) const
{
    if (m_lower.empty())
        return;
    const auto of = [this](NodeId node) { return Of(node); };
    for (OsmCarRules::Data::Way& way : data.ways)
    {
        std::transform(way.nodes.begin(), way.nodes.end(), way.nodes.begin(), of);
        // Neighbours now equal would leave a step from a node to itself.
        way.nodes.erase(std::unique(way.nodes.begin(), way.nodes.end()), way.nodes.end());
    }
    std::map<std::pair<NodeId, NodeId>, std::vector<size_t>> segments;
    for (const auto& [segment, ways] : data.segments)
    {
        const std::pair<NodeId, NodeId> merged{Of(segment.first), Of(segment.second)};
        if (merged.first == merged.second)
            continue;
        std::vector<size_t>& on = segments[merged];
        for (const size_t way : ways)
        {
            // Two segments can become one, and a way on both must be listed once.
            if (std::find(on.begin(), on.end(), way) == on.end())
                on.push_back(way);
        }
    }
    data.segments = std::move(segments);
    for (auto& [position, node] : data.nodeAt)
        node = Of(node);
    std::set<std::pair<PositionKey, NodeId>> nodesAt;
    for (const auto& [position, node] : data.nodesAt)
        nodesAt.emplace(position, Of(node));
    data.nodesAt = {nodesAt.begin(), nodesAt.end()};
    for (std::set<NodeId>* nodes : {&data.barriers, &data.walkwayNodes})
    {
        std::set<NodeId> merged;
        std::transform(nodes->begin(), nodes->end(), std::inserter(merged, merged.end()), of);
        *nodes = std::move(merged);
    }
    // Map keys can't be changed in place, hence the rebuild.
    std::multimap<NodeId, OsmCarRules::Data::Turn> turnsAt;
    for (const auto& [node, turn] : data.turnsAt)
        turnsAt.emplace(Of(node), turn);
    data.turnsAt = std::move(turnsAt);
}
}  // namespace MorvaTest::RoutingGraph
