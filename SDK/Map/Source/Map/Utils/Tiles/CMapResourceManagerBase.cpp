/*
 * Connects a cache to the map notices on construction and asks the pool manager for the lock state
 * whenever a cache needs it.
 */
#include "Map/Source/Map/Utils/Tiles/CMapResourceManagerBase.h"

#include "Library/Source/Threading/CThreadPoolManager.h"

namespace Map
{
// The pool manager is held by reference and must outlive this object.
CMapResourceManagerBase::CMapResourceManagerBase(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : m_Pools(pools)
{
    maps.MapsWillRelease.connect(this, &CMapResourceManagerBase::OnMapsWillReleaseOrLoaded);
    maps.MapsDidRelease.connect(this, &CMapResourceManagerBase::OnMapDidRelease);
    maps.MapsLoaded.connect(this, &CMapResourceManagerBase::OnMapsWillReleaseOrLoaded);
}

bool CMapResourceManagerBase::ThreadPoolLocked() const
{
    return m_Pools.IsTPsLocked();
}
}  // namespace Map
