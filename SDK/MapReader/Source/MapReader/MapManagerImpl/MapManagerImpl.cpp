/*
 * Offers one shared manager that hands map queries, loads and unloads to an offline provider and
 * relays the provider's signals through its own. Initialize sets up the readers and then connects
 * the relays, without which a load reaches no listener of the manager. Deinitialize unloads the
 * maps while the relays still work and leaves a fresh, unconnected provider. The caches held here
 * are emptied at shutdown, and those of roads and speed profiles also on unloads.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"

#include "Library/Source/App/CStorageFolders.h"
#include "MapReader/Source/MapReader/DictionaryProviderImpl/DictProviderImpl.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapFileOpener.h"
#include "MapReader/Source/MapReader/Graph/MapGraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/OfflineMapContentProvider.h"
#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// The order of codes: by their packed value, then by their text, since "usa" and "usa00" pack alike but differ.
bool PackedLess(const Library::CIso& left, const Library::CIso& right)
{
    if (left.GetPacked() != right.GetPacked())
        return left.GetPacked() < right.GetPacked();
    return std::strcmp(left.GetText(), right.GetText()) < 0;
}

Root::CFilePath FolderOrStorage(const Root::CFilePath& folder)
{
    return folder.IsEmpty() ? Library::CStorageFolders::GetPath(Library::CStorageFolders::PathMaps, Root::CFilePath())
                            : folder;
}
}  // namespace

namespace MapReader
{
std::shared_ptr<IMapManager> IMapManager::SharedInstance()
{
    return MapManagerImpl::SharedPrivateInstance();
}

std::shared_ptr<MapManagerImpl> MapManagerImpl::SharedPrivateInstance()
{
    static const std::shared_ptr<MapManagerImpl> instance(new MapManagerImpl());
    return instance;
}

// The provider exists from construction on, so a lookup before Initialize meets an empty table,
// not a null pointer.
MapManagerImpl::MapManagerImpl() : m_pOfflineProvider(std::make_unique<OfflineMapContentProvider>(*this)) {}

MapManagerImpl::~MapManagerImpl() = default;

bool MapManagerImpl::Initialize()
{
    m_threadPool.TryCreate();
    m_pMapReader = std::make_unique<CSDKMapReader>();
    SharedGraphReader().Initialize(*this, m_signals, std::make_shared<CMapGraphElementSource>());
    MapReaderPrivateServiceLocator::Provide(m_pMapReader.get());
    ConnectSlots();
    return true;
}

void MapManagerImpl::Deinitialize()
{
    // The locator was given a raw pointer, so it is emptied before the reader behind it is
    // destroyed.
    MapReaderPrivateServiceLocator::Provide(nullptr);
    SharedGraphReader().Deinitialize();
    m_pMapReader.reset();
    m_cacheDataBlocks.Clear();
    m_speedProfileCache.Release();
    // Before disconnect_all, so that the release signals still reach the manager's listeners; with
    // no map loaded nothing is reported.
    m_pOfflineProvider->UnloadMaps(m_pOfflineProvider->GetLoadedMaps());
    SharedGraphReader().Reset();  // no longer told of unloads, so it forgets the junctions of the maps unloaded here
    m_roadsCache.Clear();
    disconnect_all();
    m_threadPool.TryInvalidateAndDestroy();
    // A fresh provider: the next start knows nothing of the regional maps of this one.
    m_pOfflineProvider = std::make_unique<OfflineMapContentProvider>(*this);
    // The new provider has not been told the name language, so the remembered tag is applied
    // again.
    SetLangTag(m_langTag);
}

void MapManagerImpl::SetLangTag(const Library::CLangTag& tag)
{
    // Remembered even when it converts to no language code; the provider is then left as it was.
    m_langTag = tag;
    const Library::CIso language = Library::IsoUtils::ConvertLanguageTagToIso(tag);
    if (!language.IsEmpty())
        m_pOfflineProvider->SetNameLanguage(language);
}

bool MapManagerImpl::LoadMaps(const std::vector<Library::CIso>& codes)
{
    if (codes.empty())
        return false;
    std::vector<Library::CIso> requested = codes;
    std::vector<Library::CIso> loaded = m_pOfflineProvider->GetLoadedMaps();
    std::sort(requested.begin(), requested.end(), PackedLess);
    std::sort(loaded.begin(), loaded.end(), PackedLess);
    std::vector<Library::CIso> toLoad;
    // Both lists need the same order for this. Of "deu" and "fra" requested with "deu" and "wcl"
    // loaded, "fra" is left. One loaded entry cancels one request, so a repeated code can remain;
    // the provider skips it once its map is loaded.
    std::set_difference(requested.begin(), requested.end(), loaded.begin(), loaded.end(), std::back_inserter(toLoad),
                        PackedLess);
    // Called even with nothing left, as the provider adds the world map "wcl" itself. The result
    // is false when no map was newly loaded, also if all were there already.
    return m_pOfflineProvider->LoadMaps(toLoad);
}

bool MapManagerImpl::LoadOfflineMaps(const Root::CFilePath& folder, const std::vector<Library::CIso>& codes)
{
    const Root::CFilePath from = FolderOrStorage(folder);
    // Without codes, every map the scan finds in the folder is asked for. The world map is not
    // added here, and loaded codes are passed on: the provider skips those the folder holds and
    // reports the others as NotFound.
    return m_pOfflineProvider->LoadMaps(from, codes.empty() ? GetAvailableOfflineMaps(from) : codes);
}

bool MapManagerImpl::UnloadMaps(const std::vector<Library::CIso>& codes)
{
    const bool unloaded = m_pOfflineProvider->UnloadMaps(codes);
    // After the unload: a map loaded again under the same code and version may hold other roads, and no tile
    // can load the old ones any more.
    m_roadsCache.Clear();
    return unloaded;
}

std::vector<Library::CIso> MapManagerImpl::GetLoadedMaps() const
{
    return m_pOfflineProvider->GetLoadedMaps();
}

std::vector<std::shared_ptr<const CMMFMap>> MapManagerImpl::GetLoadedMMFMaps()
{
    std::vector<std::shared_ptr<const CMMFMap>> maps;
    for (const Library::CIso& iso : GetLoadedMaps())
    {
        // The list and each lookup lock the table separately, so a map may go in between; it is
        // then left out.
        if (std::shared_ptr<const CMMFMap> map = GetMMFMap(iso))
            maps.push_back(std::move(map));
    }
    return maps;
}

std::shared_ptr<const IMap> MapManagerImpl::GetMap(const Library::CIso& iso) const
{
    return GetMMFMap(iso);
}

std::shared_ptr<const CMMFMap> MapManagerImpl::GetMMFMap(const Library::CIso& iso) const
{
    return m_pOfflineProvider->GetMMFMap(iso);
}

bool MapManagerImpl::IsLoaded(const Library::CIso& iso) const
{
    return m_pOfflineProvider->IsLoaded(iso);
}

std::vector<Library::CIso> MapManagerImpl::GetAvailableOfflineMaps(const Root::CFilePath& folder) const
{
    return m_pOfflineProvider->GetAvailableMaps(FolderOrStorage(folder));
}

// A country is recorded when a regional map loads: "ita01" gives "ita01" before its first load and
// "ita" after it. Any code without a record gives itself.
Library::CIso MapManagerImpl::GetRegionCountryIso(const Library::CIso& iso) const
{
    return m_pOfflineProvider->GetRegionCountryIso(iso);
}

std::shared_ptr<Library::CFile> MapManagerImpl::OpenMapFile(const Root::CFilePath& path, bool online)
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
    // Dropped before the relay, so that listeners hear of the release when the profiles are gone;
    // the provider emits this with the worker pools still stopped.
    for (const auto& map : maps)
        m_speedProfileCache.Drop(map.first);
    m_signals.MapsDidRelease.emit(maps);
}

void MapManagerImpl::MapsReleaseFailedSlot(const MapList& maps)
{
    m_signals.MapsReleaseFailed.emit(maps);
}

// Binds to the signals of the present provider only, so it must run again after Deinitialize has
// replaced that provider.
void MapManagerImpl::ConnectSlots()
{
    MapSignals& offline = m_pOfflineProvider->m_signals;
    offline.MapsLoaded.connect(this, &MapManagerImpl::MapsLoadedSlot);
    offline.MapsDidRelease.connect(this, &MapManagerImpl::MapsDidReleaseSlot);
    offline.MapsWillRelease.connect(this, &MapManagerImpl::MapsWillReleaseSlot);
    offline.MapsLoadFailed.connect(this, &MapManagerImpl::MapsLoadFailedSlot);
    offline.MapsReleaseFailed.connect(this, &MapManagerImpl::MapsReleaseFailedSlot);
    offline.MapsLoadStatus.connect(this, &MapManagerImpl::MapsLoadStatusSlot);
}
}  // namespace MapReader
