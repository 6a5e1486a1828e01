#include "Routing/Source/Routing/Common/PriorityFront/NodeTable.h"

#include <utility>

namespace RouteCompute
{
namespace
{
constexpr size_t kFirstCapacity = 4096;

// The table grows before three slots in four are used, so that probe runs stay short.
bool TooFull(size_t used, size_t capacity)
{
    return 4 * (used + 1) > 3 * capacity;
}
}  // namespace

NodeTable::NodeTable() : m_slots(kFirstCapacity) {}

size_t NodeTable::FirstSlot(const NodeKey& key) const
{
    // The high bits of a multiplicative mix, as many as the capacity needs: the key hash's low bits alone cluster.
    const uint64_t mixed = static_cast<uint64_t>(NodeKeyHash()(key)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(mixed >> 32) & (m_slots.size() - 1);
}

NodeTable::Node& NodeTable::At(const NodeKey& key)
{
    if (TooFull(m_nUsed, m_slots.size()))
        Grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t i = FirstSlot(key);; i = (i + 1) & mask)
    {
        Slot& slot = m_slots[i];
        if (!slot.used)
        {
            slot.used = true;
            slot.key = key;
            ++m_nUsed;
            return slot.node;
        }
        if (slot.key == key)
            return slot.node;
    }
}

const NodeTable::Node* NodeTable::Find(const NodeKey& key) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = FirstSlot(key);; i = (i + 1) & mask)
    {
        const Slot& slot = m_slots[i];
        if (!slot.used)
            return nullptr;
        if (slot.key == key)
            return &slot.node;
    }
}

void NodeTable::Grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    std::swap(old, m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old)
    {
        if (!slot.used)
            continue;
        size_t i = FirstSlot(slot.key);
        while (m_slots[i].used)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}
}  // namespace RouteCompute
