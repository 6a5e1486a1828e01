#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapSignals.h"

#include <memory>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class CMMFMap;

// What every content provider does with the maps it holds: looks them up, lists and unloads them, and reports
// through its own signals, which only the map manager's relay slots receive. The table changes on the engine
// thread while the worker pools are stopped; lookups may come from any thread. A map unloaded while a reader
// holds it stays readable for that reader.
class MapContentProviderCommonImpl
{
public:
    MapContentProviderCommonImpl() = default;
    MapContentProviderCommonImpl(const MapContentProviderCommonImpl&) = delete;
    MapContentProviderCommonImpl& operator=(const MapContentProviderCommonImpl&) = delete;

    // Null when the provider holds no map of the code; an empty code is logged as an error.
    std::shared_ptr<const CMMFMap> GetMMFMap(const Library::CIso& iso) const;
    bool IsLoaded(const Library::CIso& iso) const;
    std::vector<Library::CIso> GetLoadedMaps() const;

    // Reports MapsWillRelease (before the pools stop), MapsReleaseFailed and MapsDidRelease; false when none of
    // the codes named a map of this provider. An empty list does nothing and gives true.
    bool UnloadMaps(const std::vector<Library::CIso>& codes);

    MapSignals m_signals;

protected:
    // Destroying a provider drops its maps without a report.
    ~MapContentProviderCommonImpl() = default;

    // Only while the worker pools are stopped.
    void Publish(const std::shared_ptr<const CMMFMap>& map);

private:
    // False when no map of the code is held.
    bool Remove(const Library::CIso& iso);

    mutable std::shared_mutex m_mutex;
    std::unordered_map<Library::CIso, std::shared_ptr<const CMMFMap>> m_maps;
};
}  // namespace MapReader
