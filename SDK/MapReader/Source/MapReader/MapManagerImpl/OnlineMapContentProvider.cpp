/*
 * Turns the records of the online map manager's list into published maps and runs the retry loop
 * that brings the installed version up to the configured one. LoadMaps switches to a version that
 * is already prepared, starts the loop and then loads from the list; the loop's callback can load
 * again once a first version has arrived. A map gets its files, header and language table before
 * it is published, all under the thread pool lock. Steps that run later hold a weak reference to
 * m_pAlive and return at once when the provider is gone.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/OnlineMapContentProvider.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/ScopedThreadPoolLock.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <unordered_set>

namespace
{
using Library::COnlineMapManager;

COnlineMapManager& OnlineMaps()
{
    return Root::CDeletableBaseObjectSingleton<COnlineMapManager>::ref();
}

Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

// The map of a list record with its files bound and its header set; null, logged, when the record's folder holds
// a downloaded offline map or the record is unusable.
std::shared_ptr<MapReader::CMMFMap> Bind(MapReader::IMapServices& services,
                                         const COnlineMapManager::TOnlineLocalMapInfo& record,
                                         const Library::CIso& nameLanguage)
{
    auto map = std::make_shared<MapReader::CMMFMap>(services);
    try
    {
        map->LoadMap(record.m_pathMainFile, record.m_iso, CMapFile::ELoadFilter::OnlineOnly);
        if (map->GetMapFileInfo() && map->GetMapFileInfo()->ExistsOffline(MfpLevel2File))
        {
            MORVA_LOG(Warn) << "Cant load online map, because it has same folder as already downloaded offline map "
                            << record.m_pathFolder.GetBuffer();
            return nullptr;
        }
        // The header bytes come with the list record, so this step checks them without reading
        // them from one of the map's files.
        const EMapHeaderError error = map->SetMapHeader(record.m_vecHeader);
        if (error != EMapHeaderError::None)
        {
            MORVA_LOG(Error) << "Online map " << record.m_iso << " not loaded: " << DescribeMapHeaderError(error);
            return nullptr;
        }
    }
    catch (const std::exception& error)
    {
        // An exception costs just this record: the null result makes LoadOnlineMaps go on with the
        // next one.
        MORVA_LOG(Error) << "Online map " << record.m_iso << " not loaded: " << error.what();
        return nullptr;
    }
    // The remaining setup has to happen here, while the map is still private to this function; the
    // caller takes it as a pointer to const and publishes it.
    map->SetStreamed(true);
    CMapLangPreference preference;
    preference.SetIso(record.m_iso);
    preference.SetLangIso(nameLanguage);
    map->InitMapLangTable(preference);
    return map;
}
}  // namespace

namespace MapReader
{
OnlineMapContentProvider::~OnlineMapContentProvider()
{
    // An idle provider leaves the singletons alone: it may go at process exit, after them.
    if (!m_bUpdateServiceRunning)
        return;
    OnlineMaps().CancelAllRequests();
    // An id of 0 means that no retry is waiting; the timer callback and a successful attempt both
    // reset it.
    if (m_dwRetryTimerId != 0)
        Timer().Cancel(m_dwRetryTimerId);
}

bool OnlineMapContentProvider::LoadMaps(const std::vector<Library::CIso>& leaveOut)
{
    COnlineMapManager& onlineMaps = OnlineMaps();
    if (!onlineMaps.IsStreamingEnabled())
        return false;
    // Taken before the switch below, so it tells whether a version was usable when the call began.
    // If so, the load at the end suffices and the callback does nothing; a newer version prepared
    // meanwhile is installed by a later LoadMaps. If not, as on a first start, the callback
    // installs the version and loads its maps.
    const bool validVersionInstalled = COnlineMapManager::HasValidVersion();
    if (onlineMaps.PreparedForNewVersion())
        InstallPreparedVersion();
    const std::weak_ptr<bool> alive = m_pAlive;
    // The callback can run inside this call, when the installed version is already the configured
    // one, or long after it, so leaveOut is captured as a copy.
    OnlineMapsUpdateService(
        [this, alive, validVersionInstalled, leaveOut]
        {
            if (alive.expired() || validVersionInstalled)
                return;
            if (OnlineMaps().PreparedForNewVersion())
                InstallPreparedVersion();
            LoadOnlineMaps(leaveOut);
        });
    // The result covers this immediate load alone; a load from the callback shows itself through
    // MapsLoaded. If the callback has already run, the maps it loaded are skipped here.
    return LoadOnlineMaps(leaveOut);
}

void OnlineMapContentProvider::InstallPreparedVersion()
{
    // LoadOnlineMaps skips codes that are still loaded, so a map left in place here would not be
    // replaced by its new version.
    UnloadMaps(GetLoadedMaps());
    OnlineMaps().DeleteCachedMaps();
    OnlineMaps().SwitchToNewVersion();
}

bool OnlineMapContentProvider::LoadOnlineMaps(const std::vector<Library::CIso>& leaveOut)
{
    std::vector<COnlineMapManager::TOnlineLocalMapInfo> records;
    if (!OnlineMaps().GetAvailableOnlineMapsList(records))
        return false;
    const std::unordered_set<Library::CIso> skipped(leaveOut.begin(), leaveOut.end());
    MapList loaded;
    {
        // The inner scope releases the pools before MapsLoaded is emitted, so the slots do not run
        // under this lock.
        const CScopedThreadPoolLock pools;
        for (const COnlineMapManager::TOnlineLocalMapInfo& record : records)
        {
            if (IsLoaded(record.m_iso) || skipped.count(record.m_iso) != 0)
                continue;
            // A record that could not be bound is left out of the report; its reason is in the
            // log.
            if (const std::shared_ptr<const CMMFMap> map = Bind(m_services, record, m_nameLanguage))
            {
                Publish(map);
                loaded.emplace_back(map->GetIso(), true);
            }
        }
    }
    m_signals.MapsLoaded.emit(loaded);
    return true;
}

std::vector<Library::CIso> OnlineMapContentProvider::GetAvailableMaps() const
{
    std::vector<COnlineMapManager::TOnlineLocalMapInfo> records;
    OnlineMaps().GetAvailableOnlineMapsList(records);
    std::vector<Library::CIso> codes;
    codes.reserve(records.size());
    for (const COnlineMapManager::TOnlineLocalMapInfo& record : records)
        codes.push_back(record.m_iso);
    return codes;
}

void OnlineMapContentProvider::OnlineMapsUpdateService(std::function<void()> callback)
{
    // Test and set are one step, so two calls cannot both start a run. The flag stays set while an
    // attempt is pending and while the retry timer waits.
    if (m_bUpdateServiceRunning.exchange(true))
        return;
    const std::weak_ptr<bool> alive = m_pAlive;
    TryUpdateOnlineMaps(
        [this, alive, callback = std::move(callback)](bool current)
        {
            if (alive.expired())
                return;
            if (current)
            {
                m_dwRetryTimerId = 0;
                // The flag is cleared after the callback, so a call to OnlineMapsUpdateService
                // from within the callback does nothing.
                callback();
                m_bUpdateServiceRunning = false;
                return;
            }
            m_dwRetryTimerId = Timer().Schedule(
                nullptr, kRetryMilliseconds,
                [this, alive, callback]
                {
                    if (alive.expired())
                        return;
                    m_dwRetryTimerId = 0;
                    // This has to come before the call below, which would otherwise return at its
                    // own check of the flag and end the retries.
                    m_bUpdateServiceRunning = false;
                    OnlineMapsUpdateService(callback);
                },
                false);
        });
}

void OnlineMapContentProvider::TryUpdateOnlineMaps(std::function<void(bool)> callback)
{
    COnlineMapManager& onlineMaps = OnlineMaps();
    const Root::CString configured = onlineMaps.GetConfiguredContentRootUrl();
    // Without a configured address the attempt counts as failed, so the update service asks again
    // after each wait until one is set.
    if (configured.IsEmpty())
    {
        callback(false);
        return;
    }
    // Without a valid version this stays empty and cannot equal the configured address, which is
    // not empty here, so the version is prepared.
    const Root::CString current =
        COnlineMapManager::HasValidVersion() ? onlineMaps.GetCurrentContentRootUrl() : Root::CString();
    if (current == configured)
        callback(true);
    else
        onlineMaps.PrepareForVersion(configured, std::move(callback));
}
}  // namespace MapReader
