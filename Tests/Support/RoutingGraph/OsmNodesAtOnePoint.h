#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmCarRulesData.h"

#include <map>

namespace MorvaTest::RoutingGraph
{
// Nodes of the extract that the map draws as one point: a way runs from one to the next at one position of 1e-5
// degree. Each group becomes its node of the lowest id wherever the rules hold any of them (but among the open nodes,
// which the seeded draws take positions from), so that the ways which meet there through different nodes of the
// group (one way enters by the first, another leaves by the second) still meet, as on the map.
//
//   NodesAtOnePoint same;
//   same.Join(node, nodeBefore);  // while reading the ways
//   same.MergeInto(data);         // once all is read
class NodesAtOnePoint
{
public:
    void Join(NodeId node, NodeId other);
    NodeId Of(NodeId node) const;
    void MergeInto(OsmCarRules::Data& data) const;

private:
    std::map<NodeId, NodeId> m_lower;  // per node joined, a node of its group with a lower id
};
}  // namespace MorvaTest::RoutingGraph
