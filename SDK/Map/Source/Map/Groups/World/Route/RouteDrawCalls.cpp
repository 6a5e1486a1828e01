/*
 * Keeps the calls ordered by ribbon address while they are added, so that a binary search finds a
 * repeated ribbon, then reorders them by key; once sorted, the list takes no more Adds until
 * Clear.
 */
#include "Map/Source/Map/Groups/World/Route/RouteDrawCalls.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include <algorithm>
#include <functional>

namespace Map
{
void RouteDrawCalls::Add(uint64_t key, CPathGeometry* geometry, const Library::ResPtr<Library::CEffect>& effect)
{
    // std::less gives unrelated pointers a total order, which a plain < need not.
    const auto at = std::lower_bound(m_Calls.begin(), m_Calls.end(), geometry,
                                     [](const RouteDrawCall& call, const CPathGeometry* g)
                                     { return std::less<const CPathGeometry*>()(call.geometry, g); });
    if (at == m_Calls.end() || at->geometry != geometry)
    {
        m_Calls.insert(at, {key, geometry, effect});
        return;
    }
    // On equal keys the first effect stays.
    if (at->key < key)
    {
        at->key = key;
        at->effect = effect;
    }
}

void RouteDrawCalls::SortByKey()
{
    std::sort(m_Calls.begin(), m_Calls.end(),
              [](const RouteDrawCall& a, const RouteDrawCall& b) { return a.key < b.key; });
}
}  // namespace Map
