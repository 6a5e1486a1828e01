#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Codes/LanguageCodes.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "Root/Source/String/CFilePath.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IMap;
class ISpeedCamerasProvider;

// The owner of the loaded maps: finds map folders in the maps storage folder, loads and unloads
// them on the engine thread and reports every change through m_signals. Maps are keyed by their code (a regional
// map by its region code, the world overview map by "wcl").
//
//   auto manager = MapReader::IMapManager::SharedInstance();
//   manager->m_signals.MapsLoadFailed.connect(&observer, &CObserver::OnMapsLoadFailed);
//   manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut")});
//   std::shared_ptr<const MapReader::IMap> germany = manager->GetMap(Library::CIso("deu"));
class IMapManager
{
public:
    // What the map readers fail with (MapReadErrors.h), under the manager's name too.
    template <typename TCause> using map_error = MapReader::map_error<TCause>;
    using no_map = MapReader::no_map;
    using no_map_info = MapReader::no_map_info;
    using no_file_handle = MapReader::no_file_handle;
    using multilang_mismatch = MapReader::multilang_mismatch;

    // The initialised manager (the running engine context's); null while none is.
    static std::shared_ptr<IMapManager> SharedInstance();

    virtual ~IMapManager() = default;

    // Engine start-up and shut-down, on the engine thread. Deinitialize unloads every map first.
    virtual bool Initialize() = 0;
    virtual void Deinitialize() = 0;

    // Loads the requested maps that are not loaded yet, and the world overview map, from the maps storage folder.
    // False when no map was loaded; every requested map that did not load is reported in MapsLoadFailed.
    virtual bool LoadMaps(const std::vector<Library::CIso>& codes) = 0;
    // Loads from a folder (empty: the maps storage folder) the given maps (empty: every map available there).
    virtual bool LoadOfflineMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes) = 0;
    // False when none of the codes named a loaded map.
    virtual bool UnloadMaps(const std::vector<Library::CIso>& codes) = 0;

    virtual std::vector<Library::CIso> GetLoadedMaps() const = 0;
    // Null when no map of the code is loaded. Holding the map keeps it readable after it has been unloaded.
    virtual std::shared_ptr<const IMap> GetMap(const Library::CIso& iso) const = 0;
    virtual bool IsLoaded(const Library::CIso& iso) const = 0;
    // The maps that a load from the folder (empty: the maps storage folder) would find, in code order; reports
    // nothing.
    virtual std::vector<Library::CIso> GetAvailableOfflineMaps(const Root::CFilePath& folder) const = 0;
    // The maps of the installed online-map version, loaded or not.
    virtual std::vector<Library::CIso> GetAvailableOnlineMaps() const = 0;
    // The country of a regional map that has been loaded; any other code as it is.
    virtual Library::CIso GetRegionCountryIso(const Library::CIso& iso) const = 0;

    // The language of the names of maps loaded from now on.
    virtual void SetLangTag(const Library::CLangTag& tag) = 0;
    virtual Library::CLangTag GetLanguage() const = 0;

    // The offline speed-camera database: replaced by a copy of a downloaded file (which stays where it is); false,
    // with the working database kept, when the file is no sound camera database.
    virtual bool UpdateSpeedCamerasDB(const Root::CFilePath& path) = 0;
    virtual bool SpeedCamerasDBExist() const = 0;
    // Further camera sources, such as the online incidents service; kept alive while registered.
    virtual void RegisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider) = 0;
    virtual void UnregisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider) = 0;

    MapSignals m_signals;
};
}  // namespace MapReader
