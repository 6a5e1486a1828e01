#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace RouteCompute
{
class PriorityFrontEntry;

// What a front keeps of each node it has priced: the best cost of an arrival at it and the predecessor of the best
// arrival from it, in one open-addressing table. A node's slot is found by probing on from its hash, so a lookup
// reads one run of neighbouring slots instead of following list nodes; a search adds nodes and never removes one.
//
//   NodeTable nodes;
//   NodeTable::Node& node = nodes.At(key);   // made empty when the key is new
//   if (!node.hasCost || node.bestCost > cost) ...
class NodeTable
{
public:
    struct Node
    {
        double bestCost = 0.0;  // when hasCost
        PriorityFrontEntry* predecessor = nullptr;
        bool hasCost = false;
    };

    NodeTable();

    // The node of the key, made empty when it is new; valid until the next call of At.
    Node& At(const NodeKey& key);
    // Null when the key is not in the table.
    const Node* Find(const NodeKey& key) const;

private:
    struct Slot
    {
        NodeKey key;
        Node node;
        bool used = false;
    };

    size_t FirstSlot(const NodeKey& key) const;
    void Grow();

    std::vector<Slot> m_slots;  // a power of two of them
    size_t m_nUsed = 0;
};
}  // namespace RouteCompute
