#include "Map/Source/Map/Groups/World/Collections/CollectionStats.h"

#include <cstddef>

namespace Map
{
CollectionStats::StatCollection& CollectionStats::At(ECollectionGroup group)
{
    // Group values are small and not negative; a negative one is counted with group 0.
    const auto value = static_cast<int32_t>(group);
    const size_t index = value > 0 ? static_cast<size_t>(value) : 0u;
    if (m_vecCollections.size() <= index)
        m_vecCollections.resize(index + 1);
    return m_vecCollections[index];
}
}  // namespace Map
