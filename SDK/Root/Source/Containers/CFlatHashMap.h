#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Root
{
// A hash map whose lookups read one run of neighbouring slots of one array instead of following list nodes: open
// addressing with linear probing, for keys that are added and never removed one by one (a route search's nodes,
// the junctions it has read). It grows before three slots in four are used. A pointer or reference into it holds
// until the next insertion.
//
//   Root::CFlatHashMap<Key, double, KeyHash> best;
//   double& cost = best[key];                   // a default value when the key is new
//   if (const double* known = best.Find(key)) ...
template <class Key, class Value, class Hash> class CFlatHashMap
{
public:
    // capacity: slots to begin with, a power of two.
    explicit CFlatHashMap(size_t capacity = 64) : m_slots(capacity) {}

    Value& operator[](const Key& key)
    {
        if (4 * (m_nCount + 1) > 3 * m_slots.size())
            Grow();
        Slot& slot = m_slots[Probe(key)];
        if (!slot.used)
        {
            slot.used = true;
            slot.key = key;
            ++m_nCount;
        }
        return slot.value;
    }

    const Value* Find(const Key& key) const
    {
        const Slot& slot = m_slots[Probe(key)];
        return slot.used ? &slot.value : nullptr;
    }

    size_t Size() const { return m_nCount; }

    // Every key goes; the slots stay.
    void Clear()
    {
        for (Slot& slot : m_slots)
            slot = Slot();
        m_nCount = 0;
    }

private:
    // The flag beside the key fills the key's padding rather than a word of its own after the value.
    struct Slot
    {
        Key key{};
        bool used = false;
        Value value{};
    };

    // The key's slot, or the free slot where it would go.
    size_t Probe(const Key& key) const
    {
        const size_t mask = m_slots.size() - 1;
        // The high half of a multiplicative mix: the low bits of many hashes cluster.
        const uint64_t mixed = static_cast<uint64_t>(Hash()(key)) * 0x9E3779B97F4A7C15ULL;
        size_t i = static_cast<size_t>(mixed >> 32) & mask;
        while (m_slots[i].used && !(m_slots[i].key == key))
            i = (i + 1) & mask;
        return i;
    }

    void Grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        std::swap(old, m_slots);
        for (Slot& slot : old)
        {
            if (slot.used)
                m_slots[Probe(slot.key)] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_nCount = 0;
};
}  // namespace Root
