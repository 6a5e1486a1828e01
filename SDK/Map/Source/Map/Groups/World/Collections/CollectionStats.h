#pragma once

#include "Map/Source/Map/Groups/World/Collections/ECollectionGroup.h"

#include <cstdint>
#include <vector>

namespace Map
{
// The label requests of one frame per collection group: submitted, and handed to the placement pass.
struct CollectionStats
{
    struct StatCollection
    {
        uint32_t m_nAll = 0;
        uint32_t m_nVisible = 0;
    };

    void Clear() { m_vecCollections.clear(); }
    void IncreaseCollection(ECollectionGroup group) { At(group).m_nAll++; }
    void IncreaseCollectionVisible(ECollectionGroup group) { At(group).m_nVisible++; }
    // Indexed by the group value; grown on demand.
    const std::vector<StatCollection>& Collections() const { return m_vecCollections; }

private:
    StatCollection& At(ECollectionGroup group);

    std::vector<StatCollection> m_vecCollections;
};
}  // namespace Map
