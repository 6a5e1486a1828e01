#pragma once

#include "Root/Source/Containers/CMap.h"

namespace Root
{
// A chained hash set of the same construction as CMap: elements hashed with HashKey and compared with operator==,
// nodes from plex blocks.
//
//   Root::CSet<Library::TCommonKeyGroup> keys(17, 10);
//   keys[{7, 0}];                // inserts unless an equal element is there
//   if (keys.Contains({7, 0})) ...
//   keys.Remove({7, 0});         // the storage goes with the last element
template <class TYPE, class ARG_TYPE = const TYPE&> class CSet
{
    struct CNone
    {
    };
    using Map = CMap<TYPE, ARG_TYPE, CNone, const CNone&>;

public:
    explicit CSet(unsigned int bucketCount = 17, int blockSize = 10) : m_map(bucketCount, blockSize) {}

    int GetCount() const { return m_map.GetCount(); }
    bool IsEmpty() const { return m_map.IsEmpty(); }

    // The stored element equal to element, which is inserted when there is none.
    const TYPE& operator[](ARG_TYPE element) { return m_map.SetAtAssoc(element, CNone{})->m_key; }

    // The stored element equal to element, or null.
    const TYPE* Find(ARG_TYPE element) const
    {
        unsigned int bucket = 0;
        const typename Map::CAssoc* assoc = m_map.GetAssocAt(element, bucket);
        return assoc != nullptr ? &assoc->m_key : nullptr;
    }
    bool Contains(ARG_TYPE element) const { return Find(element) != nullptr; }

    // False when no equal element is stored. Removing the last element frees the storage.
    bool Remove(ARG_TYPE element)
    {
        unsigned int bucket = 0;
        typename Map::CAssoc* assoc = m_map.GetAssocAt(element, bucket);
        if (assoc == nullptr)
        {
            return false;
        }
        m_map.RemoveAssoc(assoc, /*freeMemory=*/true);
        return true;
    }
    void RemoveAll() { m_map.RemoveAll(/*freeMemory=*/true); }

    // Calls visit with every element, in no particular order.
    template <class VISIT> void ForEach(VISIT&& visit) const
    {
        for (const auto& assoc : m_map)
        {
            visit(assoc.m_key);
        }
    }

private:
    Map m_map;
};
}  // namespace Root
