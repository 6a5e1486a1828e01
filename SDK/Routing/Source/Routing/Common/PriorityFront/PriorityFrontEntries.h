#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

namespace RouteCompute
{
// The entries of one search, made in blocks of kBlockEntries rather than one allocation each (an entry is larger
// than a deque's block, so a deque allocates for every one). An entry never moves once made: predecessors, fronts
// and cost contexts point into the store for as long as it lives.
//
//   PriorityFrontEntries entries;
//   PriorityFrontEntry& entry = entries.Emplace(priority, cost, element, predecessor, ...);
class PriorityFrontEntries
{
public:
    static constexpr size_t kBlockEntries = 128;

    template <class... Arguments> PriorityFrontEntry& Emplace(Arguments&&... arguments)
    {
        if (m_blocks.empty() || m_blocks.back().size() == kBlockEntries)
            m_blocks.emplace_back().reserve(kBlockEntries);
        return m_blocks.back().emplace_back(std::forward<Arguments>(arguments)...);
    }

    size_t Size() const
    {
        return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * kBlockEntries + m_blocks.back().size();
    }
    // The roads of the entries, each once however many entries it has (stale ones, other ways in).
    size_t RoadCount() const
    {
        std::unordered_set<NodeKey, NodeKeyHash> roads;
        for (const std::vector<PriorityFrontEntry>& block : m_blocks)
        {
            for (const PriorityFrontEntry& entry : block)
                roads.insert({entry.Road().To(), entry.Road().EndRoad()});
        }
        return roads.size();
    }
    // Whether an entry, in the order made, satisfies the predicate.
    template <class Predicate> bool AnyOf(Predicate predicate) const
    {
        for (const std::vector<PriorityFrontEntry>& block : m_blocks)
        {
            for (const PriorityFrontEntry& entry : block)
            {
                if (predicate(entry))
                    return true;
            }
        }
        return false;
    }

private:
    // Each block is reserved once and never grows past it, so its entries stay where they were made; moving a
    // block when the outer vector grows keeps its storage.
    std::vector<std::vector<PriorityFrontEntry>> m_blocks;
};
}  // namespace RouteCompute
