/*
 * Keeps each cell's requests sorted as they arrive and returns whichever label loses its place, so
 * the caller can fade it out.
 */
#include "Map/Source/Map/Groups/World/Collections/CCollectionBuckets.h"

#include <algorithm>
#include <iterator>

namespace Map
{
CCollectionDraw* CCollectionBuckets::Admit(const CDrawPosition& request, size_t bucket, bool bUnlimited)
{
    std::vector<CDrawPosition>& requests = m_arrBuckets.at(bucket);
    // The position after all equal requests, so a duplicate can only be the one just before it.
    const auto at = std::upper_bound(requests.begin(), requests.end(), request);
    // The same label delivered twice, for example by two overlapping tiles.
    if (at != requests.begin() && std::prev(at)->IsEquivalent(request))
        return request.m_pDraw;
    if (requests.size() < kBucketCapacity || bUnlimited)
    {
        requests.insert(at, request);
        return nullptr;
    }
    if (at == requests.end())
        return request.m_pDraw;
    // The newcomer is not last here, so the entry dropped is an older one: inserted fifth into a
    // full bucket, it pushes out the former sixteenth.
    requests.insert(at, request);
    CCollectionDraw* const pushedOut = requests.back().m_pDraw;
    requests.pop_back();
    return pushedOut;
}

void CCollectionBuckets::MoveInto(std::vector<CDrawPosition>& list)
{
    for (std::vector<CDrawPosition>& requests : m_arrBuckets)
    {
        list.insert(list.end(), requests.begin(), requests.end());
        requests.clear();
    }
}

void CCollectionBuckets::Clear()
{
    for (std::vector<CDrawPosition>& requests : m_arrBuckets)
        requests.clear();
}
}  // namespace Map
