/*
 * Runs the life cycle of the map reader and joins the offline and online content providers into
 * one map manager. Initialize builds the shared services and connects the providers' signals;
 * Deinitialize takes them down in an order that lets readers finish before what they read goes.
 * Loading and unloading work on the offline maps first and then fit the online set to them, and a
 * lookup prefers the offline map. Provider reports come in through the slots, which drop stale
 * cache entries where needed and emit them again on m_signals.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "MapReader/Source/MapReader/DictionaryProviderImpl/DictProviderImpl.h"
#include "MapReader/Source/MapReader/Graph/MapGraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapFileOpener.h"
#include "MapReader/Source/MapReader/MapManagerImpl/OfflineMapContentProvider.h"
#include "MapReader/Source/MapReader/MapManagerImpl/OnlineMapContentProvider.h"
#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"
#include "MapReader/Source/MapReader/SpeedCams/CLowSql.h"
#include "MapReader/Source/MapReader/SpeedCams/CSpeedCamsDatabase.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace
{
// The order of codes: by their packed value, then by their text, since "usa" and "usa00" pack alike but differ.
bool PackedLess(const Library::CIso& left, const Library::CIso& right)
{
    // The tie-break on the text matters to the set_difference in LoadMissingOfflineMaps: by packed
    // value alone, a loaded "usa" would cancel a request for "usa00".
    if (left.GetPacked() != right.GetPacked())
        return left.GetPacked() < right.GetPacked();
    return std::strcmp(left.GetText(), right.GetText()) < 0;
}

// An empty folder stands for the maps folder of the storage.
Root::CFilePath FolderOrStorage(const Root::CFilePath& folder)
{
    return folder.IsEmpty() ? Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath())
                            : folder;
}
}  // namespace

namespace MapReader
{
// Null until Initialize has provided the facade and again once Deinitialize has withdrawn it. The
// result shares ownership of the manager, so it may outlive the running phase.
std::shared_ptr<IMapManager> IMapManager::SharedInstance()
{
    if (!MapReaderPrivateServiceLocator::HasService())
        return nullptr;
    return MapReaderPrivateServiceLocator::GetMapReader()->Manager().shared_from_this();
}

std::shared_ptr<MapManagerImpl> MapManagerImpl::Create()
{
    // The constructor is private, which rules out make_shared. The manager must be owned by a
    // shared_ptr, because SharedInstance and Initialize use shared_from_this and weak_from_this.
    return std::shared_ptr<MapManagerImpl>(new MapManagerImpl());
}

// The providers receive *this while the members declared after them, such as the block cache and
// the thread pool, do not exist yet. Their constructors may keep the reference but must not use
// those members.
MapManagerImpl::MapManagerImpl()
    : m_pOfflineProvider(std::make_unique<OfflineMapContentProvider>(*this)),
      m_pOnlineProvider(std::make_unique<OnlineMapContentProvider>(*this))
{
}

// Defined here because the header only forward-declares the provider and facade classes, and
// unique_ptr needs the complete types to delete them.
MapManagerImpl::~MapManagerImpl() = default;

bool MapManagerImpl::Initialize()
{
    // SQLite takes its configuration only before the first database opens.
    CLowSql::SqlInitialize();
    m_pSpeedCamsDatabase = std::make_shared<CSpeedCamsDatabase>();
    m_speedCamManager.RegisterSpeedCamerasProvider(m_pSpeedCamsDatabase);
    m_threadPool.TryCreate();
    // Must exist before it is provided to the service locator below, which gets a plain pointer
    // while the manager stays the owner.
    m_pMapReader = std::make_unique<CSDKMapReader>(*this);
    SharedGraphReader().Initialize(*this, m_signals, std::make_shared<CMapGraphElementSource>());
    Root::CSingleton<CMapContentManager>::ref().Init(weak_from_this());
    MapReaderPrivateServiceLocator::Provide(m_pMapReader.get());
    // Comes last, so that the facade and the shared services are in place before the first
    // provider report is relayed.
    ConnectSlots();
    return true;
}

void MapManagerImpl::Deinitialize()
{
    // The reads still on the pool end, and those queued are dropped, while the facade and the maps they read are
    // still there.
    m_threadPool.TryInvalidateAndDestroy();
    m_speedCamManager.UnregisterAllSpeedCamerasProviders();
    // The database goes before SQLite is shut down in the next step.
    m_pSpeedCamsDatabase.reset();
    CLowSql::SqlDeinitialize();
    // The facade is withdrawn before it is destroyed further down, so that SharedInstance and the
    // speed camera slot find no service instead of a dangling pointer.
    MapReaderPrivateServiceLocator::Provide(nullptr);
    Root::CSingleton<CMapContentManager>::ref().DeInit();
    SharedGraphReader().Deinitialize();
    m_pMapReader.reset();
    m_cacheDataBlocks.Clear();
    m_speedProfileCache.Release();
    // The slots are still connected here, so listeners of m_signals hear of these releases.
    // Facade() already throws by then.
    m_pOfflineProvider->UnloadMaps(m_pOfflineProvider->GetLoadedMaps());
    m_pOnlineProvider->UnloadMaps(m_pOnlineProvider->GetLoadedMaps());
    SharedGraphReader().Reset();  // no longer told of unloads, so it forgets the junctions of the maps unloaded here
    m_roadsCache.Clear();
    // Follows the unloading, whose reports would otherwise be lost. It also cuts the link to
    // m_speedCamManager, which lives on into the next Initialize and would otherwise be connected
    // twice.
    disconnect_all();
    // Fresh providers: the next start knows nothing of the regional maps of this one, and no update service of
    // this one runs on.
    m_pOfflineProvider = std::make_unique<OfflineMapContentProvider>(*this);
    m_pOnlineProvider = std::make_unique<OnlineMapContentProvider>(*this);
    // Hands the current language to the new providers, which have not been told of it.
    SetLangTag(m_langTag);
}

CSDKMapReader& MapManagerImpl::Facade() const
{
    if (!m_pMapReader)
        throw std::logic_error("MapManagerImpl: the map manager is not initialised");
    return *m_pMapReader;
}

void MapManagerImpl::SetLangTag(const Library::CLangTag& tag)
{
    // The tag is stored even when it converts to no ISO code. GetLanguage then returns the new tag
    // while the providers keep the language they had.
    m_langTag = tag;
    const Library::CIso language = Library::IsoUtils::ConvertLanguageTagToIso(tag);
    if (language.IsEmpty())
        return;
    m_pOfflineProvider->SetNameLanguage(language);
    m_pOnlineProvider->SetNameLanguage(language);
}

// The offline maps go first, because RefreshOnlineMaps works from the list of what is loaded
// offline. The online set is refreshed even if offline loading fails or codes is empty; an empty
// list gives false. The online result counts only while streaming is enabled.
bool MapManagerImpl::LoadMaps(const std::vector<Library::CIso>& codes)
{
    const bool offlineLoaded = !codes.empty() && LoadMissingOfflineMaps(codes);
    const bool onlineLoaded = RefreshOnlineMaps();
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsStreamingEnabled()
               ? offlineLoaded && onlineLoaded
               : offlineLoaded;
}

bool MapManagerImpl::LoadMissingOfflineMaps(const std::vector<Library::CIso>& codes)
{
    std::vector<Library::CIso> requested = codes;
    std::vector<Library::CIso> loaded = m_pOfflineProvider->GetLoadedMaps();
    // set_difference needs both ranges sorted by the very order it is given. With deu and fra
    // requested and deu loaded, fra remains.
    std::sort(requested.begin(), requested.end(), PackedLess);
    std::sort(loaded.begin(), loaded.end(), PackedLess);
    std::vector<Library::CIso> toLoad;
    std::set_difference(requested.begin(), requested.end(), loaded.begin(), loaded.end(), std::back_inserter(toLoad),
                        PackedLess);
    // Called even when nothing is left to load, and the provider's answer to the empty list is
    // then the result.
    return m_pOfflineProvider->LoadMaps(toLoad);
}

bool MapManagerImpl::LoadOfflineMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes)
{
    const Root::CFilePath from = FolderOrStorage(folder);
    // No codes means every map available in the folder. The online set is not refreshed here,
    // unlike in LoadMaps and UnloadMaps.
    return m_pOfflineProvider->LoadMaps(from, codes.empty() ? GetAvailableOfflineMaps(from) : codes);
}

bool MapManagerImpl::UnloadMaps(const std::vector<Library::CIso>& codes)
{
    const bool unloaded = m_pOfflineProvider->UnloadMaps(codes);
    // Runs after the unloading, so that a code just dropped offline no longer counts as loaded
    // offline and its online map can take its place. The result speaks for the offline part alone.
    RefreshOnlineMaps();
    return unloaded;
}

bool MapManagerImpl::RefreshOnlineMaps()
{
    if (Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsStreamingEnabled())
    {
        std::vector<Library::CIso> offline = m_pOfflineProvider->GetLoadedMaps();
        std::sort(offline.begin(), offline.end(), PackedLess);
        // The list names the codes to leave out, not the ones to load.
        return m_pOnlineProvider->LoadMaps(offline);
    }
    m_pOnlineProvider->UnloadMaps(m_pOnlineProvider->GetLoadedMaps());
    // False here means that no online maps are in use, not that something failed; LoadMaps ignores
    // it when streaming is disabled.
    return false;
}

std::vector<Library::CIso> MapManagerImpl::GetLoadedMaps() const
{
    std::vector<Library::CIso> codes = m_pOnlineProvider->GetLoadedMaps();
    const std::vector<Library::CIso> offline = m_pOfflineProvider->GetLoadedMaps();
    codes.insert(codes.end(), offline.begin(), offline.end());
    return codes;
}

std::vector<std::shared_ptr<const CMMFMap>> MapManagerImpl::GetLoadedMMFMaps()
{
    std::vector<std::shared_ptr<const CMMFMap>> maps;
    const std::array<const MapContentProviderCommonImpl*, 2> providers{m_pOfflineProvider.get(),
                                                                       m_pOnlineProvider.get()};
    for (const MapContentProviderCommonImpl* provider : providers)
    {
        for (const Library::CIso& iso : provider->GetLoadedMaps())
        {
            // The list of codes and the map are fetched in separate calls, so a map may be gone by
            // the second; null entries are left out. The pointers returned keep their maps alive
            // even if they are unloaded later.
            if (std::shared_ptr<const CMMFMap> map = provider->GetMMFMap(iso))
                maps.push_back(std::move(map));
        }
    }
    return maps;
}

std::shared_ptr<const IMap> MapManagerImpl::GetMap(const Library::CIso& iso) const
{
    return GetMMFMap(iso);
}

// An offline map hides an online one of the same code. An empty code is put to the offline
// provider only.
std::shared_ptr<const CMMFMap> MapManagerImpl::GetMMFMap(const Library::CIso& iso) const
{
    if (std::shared_ptr<const CMMFMap> map = m_pOfflineProvider->GetMMFMap(iso))
        return map;
    return iso.IsEmpty() ? nullptr : m_pOnlineProvider->GetMMFMap(iso);
}

bool MapManagerImpl::IsLoaded(const Library::CIso& iso) const
{
    return m_pOfflineProvider->IsLoaded(iso) || m_pOnlineProvider->IsLoaded(iso);
}

std::vector<Library::CIso> MapManagerImpl::GetAvailableOfflineMaps(const Root::CFilePath& folder) const
{
    return m_pOfflineProvider->GetAvailableMaps(FolderOrStorage(folder));
}

std::vector<Library::CIso> MapManagerImpl::GetAvailableOnlineMaps() const
{
    return m_pOnlineProvider->GetAvailableMaps();
}

Library::CIso MapManagerImpl::GetRegionCountryIso(const Library::CIso& iso) const
{
    return m_pOfflineProvider->GetRegionCountryIso(iso);
}

bool MapManagerImpl::UpdateSpeedCamerasDB(const Root::CFilePath& path)
{
    // False outside the span from Initialize to Deinitialize, when there is no database object.
    return m_pSpeedCamsDatabase && m_pSpeedCamsDatabase->UpdateDB(path);
}

bool MapManagerImpl::SpeedCamerasDBExist() const
{
    // A static query, so it also works while the manager is not initialised.
    return CSpeedCamsDatabase::DBExist();
}

void MapManagerImpl::RegisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider)
{
    // The registration lasts until Deinitialize, which removes all providers; after another
    // Initialize it has to be made again.
    m_speedCamManager.RegisterSpeedCamerasProvider(provider);
}

void MapManagerImpl::UnregisterSpeedCamerasProvider(const std::shared_ptr<ISpeedCamerasProvider>& provider)
{
    m_speedCamManager.UnregisterSpeedCamerasProvider(provider);
}

// The opener is built anew for each file, while the block cache is the manager's own and shared by
// all of them. The dictionary provider is made through a callback, which receives the folder it is
// to serve.
OpenedMapFile MapManagerImpl::OpenMapFile(const Root::CFilePath& path, bool online)
{
    const auto dictionaries = [](const Root::CFilePath& folder) { return std::make_unique<DictProviderImpl>(folder); };
    return CMapFileOpener::FromSettings(m_cacheDataBlocks, dictionaries).Open(path, online);
}

void MapManagerImpl::MapsLoadedSlot(const MapList& maps)
{
    m_signals.MapsLoaded.emit(maps);
}

void MapManagerImpl::MapsLoadFailedSlot(const MapLoadFailures& failures)
{
    m_signals.MapsLoadFailed.emit(failures);
}

void MapManagerImpl::MapsLoadStatusSlot(const MapLoadStatuses& statuses)
{
    m_signals.MapsLoadStatus.emit(statuses);
}

void MapManagerImpl::MapsWillReleaseSlot(const MapList& maps)
{
    m_signals.MapsWillRelease.emit(maps);
}

void MapManagerImpl::MapsDidReleaseSlot(const MapList& maps)
{
    // The caches are cleaned before the signal goes out, so a listener that loads maps again in
    // response does not meet curves or roads of the old ones.
    for (const auto& map : maps)
        m_speedProfileCache.Drop(map.first);
    // A map loaded again under the same code and version may hold other roads, and no tile can load the old ones
    // any more.
    m_roadsCache.Clear();
    m_signals.MapsDidRelease.emit(maps);
}

void MapManagerImpl::MapsReleaseFailedSlot(const MapList& maps)
{
    m_signals.MapsReleaseFailed.emit(maps);
}

void MapManagerImpl::SpeedCamDataChangedSlot(const Library::LONGRECT& rect)
{
    // On the engine thread, where the facade is provided and withdrawn, so it is looked up there.
    const auto emitOnFacade = [rect]
    {
        if (MapReaderPrivateServiceLocator::HasService())
            MapReaderPrivateServiceLocator::GetMapReader()->SpeedCamDataChanged.emit(rect);
    };
    // On the main thread the signal is emitted before the slot returns; from another thread it is
    // queued, and if the facade has been withdrawn by the time it runs, nothing is emitted.
    if (CLowThread::ThreadIsMain())
    {
        emitOnFacade();
        return;
    }
    Root::CSingleton<Library::CDispatcher>::ref().RunAsync(
        Library::CDispatchedHandler::Create("SpeedCamDataChanged", emitOnFacade));
}

void MapManagerImpl::ConnectSlots()
{
    // Both providers feed the same slots, so listeners of m_signals cannot tell from the signal
    // which one reported. This must run once per Initialize: Deinitialize disconnects everything
    // and replaces the providers, and a second connection would relay each report twice.
    for (MapSignals* signals : {&m_pOfflineProvider->m_signals, &m_pOnlineProvider->m_signals})
    {
        signals->MapsLoaded.connect(this, &MapManagerImpl::MapsLoadedSlot);
        signals->MapsDidRelease.connect(this, &MapManagerImpl::MapsDidReleaseSlot);
        signals->MapsWillRelease.connect(this, &MapManagerImpl::MapsWillReleaseSlot);
        signals->MapsLoadFailed.connect(this, &MapManagerImpl::MapsLoadFailedSlot);
        signals->MapsReleaseFailed.connect(this, &MapManagerImpl::MapsReleaseFailedSlot);
        signals->MapsLoadStatus.connect(this, &MapManagerImpl::MapsLoadStatusSlot);
    }
    m_speedCamManager.DataChanged.connect(this, &MapManagerImpl::SpeedCamDataChangedSlot);
}
}  // namespace MapReader
