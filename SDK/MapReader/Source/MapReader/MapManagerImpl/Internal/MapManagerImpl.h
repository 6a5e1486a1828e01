#pragma once

#include "Library/Source/File/DataBlock.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/RoadsCache.h"
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamManager.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurvesCache.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

class CSpeedCamsDatabase;

namespace MapReader
{
class CMMFMap;
class CSDKMapReader;
class OfflineMapContentProvider;
class OnlineMapContentProvider;

// The map manager: owns the content providers of the offline and the online maps, the pool "MapReader ThreadPool" on
// which map reading continues, the decoded blocks that all map files share and the map reader facade, and relays
// their reports to m_signals. Its maps reach it through IMapServices.
//
//   auto manager = MapReader::MapManagerImpl::Create();        // the engine context makes one
//   manager->Initialize();                                   // engine start-up, on the engine thread
//   manager->LoadOfflineMaps("maps", {});                    // every map of the folder
//   std::shared_ptr<const MapReader::CMMFMap> map = manager->GetMMFMap(Library::CIso("deu"));
//   manager->Deinitialize();                                 // engine shut-down: unloads every map
class MapManagerImpl : public IMapManager,
                       public sigslot::has_slots<sigslot::multi_threaded_local>,
                       public IMapServices,
                       public std::enable_shared_from_this<MapManagerImpl>
{
public:
    static constexpr size_t kMapReaderWorkers = 4;

    // A manager of its own: the engine context's, or a test's. One runs (is initialised) at a time: its facade is
    // the one ISDKMapReader::SharedInstance hands out, and it is the one IMapManager::SharedInstance hands out.
    static std::shared_ptr<MapManagerImpl> Create();

    MapManagerImpl(const MapManagerImpl&) = delete;
    MapManagerImpl& operator=(const MapManagerImpl&) = delete;
    ~MapManagerImpl() override;

    bool Initialize() override;
    void Deinitialize() override;
    // The facade over its maps, from Initialize to Deinitialize; throws std::logic_error at other times.
    CSDKMapReader& Facade() const;

    bool LoadMaps(const std::vector<Library::CIso>& codes) override;
    bool LoadOfflineMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes) override;
    bool UnloadMaps(const std::vector<Library::CIso>& codes) override;

    std::vector<Library::CIso> GetLoadedMaps() const override;
    std::shared_ptr<const IMap> GetMap(const Library::CIso& iso) const override;
    // The same map as the map object; from any thread.
    std::shared_ptr<const CMMFMap> GetMMFMap(const Library::CIso& iso) const;
    bool IsLoaded(const Library::CIso& iso) const override;
    std::vector<Library::CIso> GetAvailableOfflineMaps(const Root::CFilePath& folder) const override;
    std::vector<Library::CIso> GetAvailableOnlineMaps() const override;
    Library::CIso GetRegionCountryIso(const Library::CIso& iso) const override;

    // Names of maps loaded from now on are read in its language, where the maps have it.
    void SetLangTag(const Library::CLangTag& tag) override;
    Library::CLangTag GetLanguage() const override { return m_langTag; }

    // While initialised.
    bool UpdateSpeedCamerasDB(const Root::CFilePath& path) override;
    bool SpeedCamerasDBExist() const override;
    void RegisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider) override;
    void UnregisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider) override;
    // The offline database and every provider registered, as one source.
    const CSpeedCamManager& GetSpeedCamManager() const { return m_speedCamManager; }

    // Map files open as the map reader's settings say, block-compressed ones with the Zstandard dictionaries of
    // their folder.
    OpenedMapFile OpenMapFile(const Root::CFilePath& path, bool online) override;
    Library::CDataBlockCache& GetDataBlockCache() override { return m_cacheDataBlocks; }
    std::shared_ptr<const CMMFMap> FindMap(const Library::CIso& iso) override { return GetMMFMap(iso); }
    std::vector<std::shared_ptr<const CMMFMap>> GetLoadedMMFMaps() override;

    Library::LFThreadPool& GetThreadPool() { return m_threadPool; }
    Library::IExecutor& GetReaderPool() override { return m_threadPool; }
    // The speed-profile curves of the loaded maps; a map's curves go when the map is unloaded.
    SpeedProfileCurvesCache& GetSpeedProfileCache() override { return m_speedProfileCache; }
    CRoadsCache& GetRoadsCache() override { return m_roadsCache; }

    // Each emits the manager's signal of the same name with what a provider reported.
    void MapsLoadedSlot(const MapList& maps);
    void MapsLoadFailedSlot(const MapLoadFailures& failures);
    void MapsLoadStatusSlot(const MapLoadStatuses& statuses);
    void MapsWillReleaseSlot(const MapList& maps);
    void MapsDidReleaseSlot(const MapList& maps);
    void MapsReleaseFailedSlot(const MapList& maps);
    // Emits the facade's SpeedCamDataChanged on the engine thread, when a facade is there by then.
    void SpeedCamDataChangedSlot(const Library::LONGRECT& rect);

private:
    MapManagerImpl();

    void ConnectSlots();
    // The requested maps not loaded yet, and the world overview map.
    bool LoadMissingOfflineMaps(const std::vector<Library::CIso>& codes);
    // With streaming enabled, loads the online maps of every code not loaded offline; else unloads them all.
    bool RefreshOnlineMaps();

    Library::CLangTag m_langTag{Root::CString("EN-GB")};
    std::unique_ptr<OfflineMapContentProvider> m_pOfflineProvider;
    std::unique_ptr<OnlineMapContentProvider> m_pOnlineProvider;
    std::unique_ptr<CSDKMapReader> m_pMapReader;
    Library::CDataBlockCache m_cacheDataBlocks{Library::CDataBlockCache::kMapBlocks};
    Library::LFThreadPool m_threadPool{Root::CString("MapReader ThreadPool"), kMapReaderWorkers};
    CRoadsCache m_roadsCache;
    SpeedProfileCurvesCache m_speedProfileCache;
    CSpeedCamManager m_speedCamManager;
    std::shared_ptr<CSpeedCamsDatabase> m_pSpeedCamsDatabase;
};
}  // namespace MapReader
