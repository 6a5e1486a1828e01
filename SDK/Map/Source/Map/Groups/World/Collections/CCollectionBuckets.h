#pragma once

#include "Map/Source/Map/Groups/World/Collections/CollectionDrawPosition.h"
#include "Map/Source/Map/Groups/World/Collections/CollectionGrid.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Map
{
// The 144 cells of the collection grid, each keeping the 16 best geo-anchored requests of the frame in sort order,
// whatever the order in which they arrive.
//
//   if (CCollectionDraw* back = buckets.Admit(request, bucket, /*bUnlimited=*/false)) back->UpdateAndDraw(...false);
//   buckets.MoveInto(drawList);
class CCollectionBuckets
{
public:
    static constexpr size_t kBucketCapacity = 16;

    // The request to hand back unplaced: the newcomer when it is a duplicate of the request before it (same
    // position, group and priority) or sorts after 16 others; the one it pushed out of a full bucket; else null.
    // bUnlimited admits every request that is no duplicate.
    CCollectionDraw* Admit(const CDrawPosition& request, size_t bucket, bool bUnlimited);
    // Appends the buckets in index order and empties them, capacity kept.
    void MoveInto(std::vector<CDrawPosition>& list);
    // Empties every bucket without handing anything back.
    void Clear();
    const std::vector<CDrawPosition>& Bucket(size_t bucket) const { return m_arrBuckets.at(bucket); }

private:
    std::array<std::vector<CDrawPosition>, kCollectionBucketCount> m_arrBuckets;
};
}  // namespace Map
