#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace RouteCompute::Overlay
{
// The overlay's searches' queue of (cost, node) items, the least first, ties by the lower node. A node is queued again
// only for a lower cost, so no two items are equal and any heap takes them in one order: four children an item
// rather than two halve the levels a removal sifts through, the searches' most frequent step.
//
//   CostHeap heap;
//   heap.Push({0.5, node});
//   const auto [cost, next] = heap.Top();
//   heap.Pop();
class CostHeap
{
public:
    using Item = std::pair<double, uint32_t>;

    bool Empty() const { return m_items.empty(); }
    const Item& Top() const { return m_items.front(); }
    void Clear() { m_items.clear(); }

    void Push(const Item& item)
    {
        size_t at = m_items.size();
        m_items.push_back(item);
        while (at > 0)
        {
            const size_t parent = (at - 1) / kChildren;
            if (!(item < m_items[parent]))
                break;
            m_items[at] = m_items[parent];
            at = parent;
        }
        m_items[at] = item;
    }

    void Pop()
    {
        const Item last = m_items.back();
        m_items.pop_back();
        const size_t count = m_items.size();
        if (count == 0)
            return;
        size_t at = 0;
        for (;;)
        {
            const size_t first = at * kChildren + 1;
            if (first >= count)
                break;
            size_t least = first;
            const size_t end = first + kChildren < count ? first + kChildren : count;
            for (size_t child = first + 1; child < end; ++child)
            {
                if (m_items[child] < m_items[least])
                    least = child;
            }
            if (!(m_items[least] < last))
                break;
            m_items[at] = m_items[least];
            at = least;
        }
        m_items[at] = last;
    }

private:
    static constexpr size_t kChildren = 4;

    std::vector<Item> m_items;
};
}  // namespace RouteCompute::Overlay
