#pragma once

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

namespace Library
{
class CThreadPoolManager;
}  // namespace Library

namespace Map
{
// The base of the map layers' resource caches: it hears the map manager's notices and hands them on, a map loaded or
// about to be released to OnMapsWillReleaseOrLoaded and a map released to OnMapDidRelease.
//
//   class CRoadGroupManager : public Library::CResourceManager<Map::CTile, Library::CResource>,
//                             public Map::CMapResourceManagerBase { ... };
//
// The notices come on the engine thread, where the maps load.
class CMapResourceManagerBase : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CMapResourceManagerBase(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);

    virtual void OnMapDidRelease(const MapReader::MapList& maps) = 0;
    virtual void OnMapsWillReleaseOrLoaded(const MapReader::MapList& maps) = 0;

    // Whether the lockable worker pools are locked, as a cache must see them before it drops what a released map
    // gave it.
    bool ThreadPoolLocked() const;

private:
    const Library::CThreadPoolManager& m_Pools;
};
}  // namespace Map
