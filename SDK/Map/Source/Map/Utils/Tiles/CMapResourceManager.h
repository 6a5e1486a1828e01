#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManagerBase.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include <stdexcept>

namespace Map
{
// A map layer's cache of tile objects: a resource manager (sizes, ages and evictions by the resource framework)
// that drops every object whenever maps load or are released, whatever maps are named.
//
//   class CRoadGroupManager : public Map::CMapResourceManager<Map::CTile, Library::CResource>, ... { ... };
//
// Engine thread only, where the map notices come.
template <class K, class V>
class CMapResourceManager : public CMapResourceManagerBase, public Library::CResourceManager<K, V>
{
public:
    // Loads that need not be synchronous run on the pool; null for a cache of manual holders only.
    CMapResourceManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools,
                        Library::ILockableThreadPool* pool, unsigned int bucketCount, int blockSize)
        : CMapResourceManagerBase(maps, pools), Library::CResourceManager<K, V>(pool, bucketCount, blockSize),
          m_bHasPool(pool != nullptr)
    {
    }

    // The key's object with its holder's time stamp renewed; null when the key has no entry or its entry lost its
    // object.
    Library::CResource* FindAndTouch(const K& key) const
    {
        const typename Library::CResourceManager<K, V>::Handle found = this->Find(key);
        Library::CResourceHolder* holder = found.GetHolder();
        if (holder == nullptr)
            return nullptr;
        holder->SetTimeStamp();
        return holder->GetResource();
    }

    void OnMapsWillReleaseOrLoaded(const MapReader::MapList& /*maps*/) override { this->ClearAllHolders(); }
    // A cache whose loads run on a pool may only let go of a released map's data while the pools stand still.
    void OnMapDidRelease(const MapReader::MapList& /*maps*/) override
    {
        if (m_bHasPool && !ThreadPoolLocked())
            throw std::runtime_error("Thread pool must be locked when releasing map");
        this->ClearPendingObjects();
        this->ClearAllHolders();
    }

private:
    bool m_bHasPool;
};
}  // namespace Map
