#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapContentProviderCommonImpl.h"
#include "Root/Source/String/CFilePath.h"

#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace MapReader
{
class IMapServices;

// The maps installed in a storage folder (MapFolderScan.h): binds each requested map's files, reads its header and
// holds it, or reports why not. The map manager makes one and routes the offline loads to it.
//
//   OfflineMapContentProvider offline(services);
//   offline.m_signals.MapsLoadFailed.connect(&manager, &MapManagerImpl::MapsLoadFailedSlot);
//   offline.LoadMaps("maps", {Library::CIso("deu")});
class OfflineMapContentProvider : public MapContentProviderCommonImpl
{
public:
    // The maps' files open through services, which must outlive every map.
    explicit OfflineMapContentProvider(IMapServices& services) : m_services(services) {}

    // From the maps storage folder, with the world overview map "wcl" added.
    bool LoadMaps(const std::vector<Library::CIso>& codes);
    // Loads, while the worker pools are stopped, each code that is not loaded yet, in the given order. Reports the
    // scan's superseded maps, then MapsLoadFailed (codes not found, maps whose files or header were refused),
    // MapsLoaded and, when a map was loaded or refused, MapsLoadStatus with the reasons of the refusals (the
    // folders of a map's files without its level-2 file among them) and the refused or missing files of the maps
    // loaded. Every file a map has is opened here, so that a file that does not open is reported now rather than at
    // the first query on it. False when no map was loaded; an empty list loads nothing and reports only the folders
    // without a level-2 file.
    bool LoadMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes);
    // The codes of the maps a load from the folder would find, without a report.
    std::vector<Library::CIso> GetAvailableMaps(const Root::CFilePath& folder) const;
    // The country of a regional map that has been loaded, also after it was unloaded; any other code as it is.
    Library::CIso GetRegionCountryIso(const Library::CIso& iso) const;
    // The language the names of maps loaded from now on are read in (a three-letter code); English until set.
    void SetNameLanguage(const Library::CIso& language) { m_nameLanguage = language; }

private:
    IMapServices& m_services;
    Library::CIso m_nameLanguage{"eng"};
    mutable std::shared_mutex m_regionsMutex;
    std::unordered_map<Library::CIso, Library::CIso> m_regionToCountry;
};
}  // namespace MapReader
