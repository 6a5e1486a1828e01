/*
 * Keeps a table of loaded maps by code, read under a shared lock and changed under an exclusive
 * one. Lookups hand out shared pointers, so a reader's map outlives its removal. Unloading
 * announces the maps, stops the worker pools, removes the entries one by one and reports the
 * outcome before the pools run again.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/MapContentProviderCommonImpl.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/ScopedThreadPoolLock.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <mutex>

namespace MapReader
{
std::shared_ptr<const CMMFMap> MapContentProviderCommonImpl::GetMMFMap(const Library::CIso& iso) const
{
    if (iso.IsEmpty())
    {
        MORVA_LOG(Error) << "Accessing non existing map " << iso;
        return nullptr;
    }
    std::shared_lock lock(m_mutex);
    const auto found = m_maps.find(iso);
    return found == m_maps.end() ? nullptr : found->second;
}

bool MapContentProviderCommonImpl::IsLoaded(const Library::CIso& iso) const
{
    std::shared_lock lock(m_mutex);
    return m_maps.count(iso) != 0;
}

std::vector<Library::CIso> MapContentProviderCommonImpl::GetLoadedMaps() const
{
    std::shared_lock lock(m_mutex);
    std::vector<Library::CIso> codes;
    codes.reserve(m_maps.size());
    for (const auto& [iso, map] : m_maps)
        codes.push_back(iso);
    return codes;
}

bool MapContentProviderCommonImpl::UnloadMaps(const std::vector<Library::CIso>& codes)
{
    if (codes.empty())
        return true;
    // Each code once: a repeated one would be removed the first time and reported as not loaded
    // the second.
    std::vector<Library::CIso> requested;
    for (const Library::CIso& iso : codes)
    {
        if (std::find(requested.begin(), requested.end(), iso) == requested.end())
            requested.push_back(iso);
    }
    // Gathered before the removal, as the online flag can only be asked of a map still in the
    // table.
    MapList releasing;
    for (const Library::CIso& iso : requested)
    {
        if (const std::shared_ptr<const CMMFMap> map = GetMMFMap(iso))
            releasing.emplace_back(iso, map->IsOnline());
    }
    if (!releasing.empty())
        m_signals.MapsWillRelease.emit(releasing);

    const CScopedThreadPoolLock pools;
    MapList notLoaded;
    for (const Library::CIso& iso : requested)
    {
        if (!Remove(iso))
            notLoaded.emplace_back(iso, false);
    }
    if (!notLoaded.empty())
        m_signals.MapsReleaseFailed.emit(notLoaded);
    // One removal is enough: of "deu", "deu" and "fra" with only "deu" loaded, "fra" is reported
    // as failed, and 1 < 2 gives true.
    const bool removed = notLoaded.size() < requested.size();
    if (removed)
        m_signals.MapsDidRelease.emit(releasing);
    return removed;
}

bool MapContentProviderCommonImpl::Remove(const Library::CIso& iso)
{
    // Declared before the lock: the map goes after the lock is released, unless a reader still holds it.
    std::shared_ptr<const CMMFMap> removed;
    std::unique_lock lock(m_mutex);
    const auto found = m_maps.find(iso);
    if (found == m_maps.end())
        return false;
    removed = std::move(found->second);
    m_maps.erase(found);
    return true;
}

// Needs a non-null map, whose own code is the key; a map already held under that code is replaced
// without a signal.
void MapContentProviderCommonImpl::Publish(const std::shared_ptr<const CMMFMap>& map)
{
    std::unique_lock lock(m_mutex);
    m_maps[map->GetIso()] = map;
}
}  // namespace MapReader
