#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapManagerImpl/MapContentProviderCommonImpl.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MapReader
{
class IMapServices;

// The maps of the installed online-map version (Library::COnlineMapManager), streamed chunk by chunk into the
// online map cache, and the service that keeps that version the configured one. Everything runs on the engine
// thread; the map manager makes one and routes the online loads to it.
//
//   OnlineMapContentProvider online(services);
//   online.LoadMaps({Library::CIso("deu")});   // every online map but those loaded offline
class OnlineMapContentProvider : public MapContentProviderCommonImpl
{
public:
    // The maps' files open through services, which must outlive every map.
    explicit OnlineMapContentProvider(IMapServices& services) : m_services(services) {}
    // Cancels the pending version requests and the pending retry of a running update service.
    ~OnlineMapContentProvider();

    // With streaming enabled: installs a version prepared earlier, starts the update service and loads every
    // online map but the codes to leave out. False when streaming is disabled or the map list cannot be read.
    bool LoadMaps(const std::vector<Library::CIso>& leaveOut);
    // Loads, while the worker pools are stopped, the maps of the map list that are neither loaded nor left out,
    // then reports MapsLoaded (also when empty). False, without a report, when the list cannot be read.
    bool LoadOnlineMaps(const std::vector<Library::CIso>& leaveOut);
    // The codes of the map list, loaded or not.
    std::vector<Library::CIso> GetAvailableMaps() const;
    // Runs until the installed version is the configured one, retrying every 3 s, then calls back; while a run
    // is active or waiting, another call does nothing.
    void OnlineMapsUpdateService(std::function<void()> callback);
    // One attempt: true when the installed version is the configured one, false when none is configured, else
    // the outcome of preparing the configured version (called back later).
    void TryUpdateOnlineMaps(std::function<void(bool)> callback);
    // The language the names of maps loaded from now on are read in (a three-letter code); English until set.
    void SetNameLanguage(const Library::CIso& language) { m_nameLanguage = language; }

private:
    static constexpr int32_t kRetryMilliseconds = 3000;

    // The switch deletes the cache files the loaded online maps read, so they go first; the caller loads the
    // maps of the new version.
    void InstallPreparedVersion();

    IMapServices& m_services;
    Library::CIso m_nameLanguage{"eng"};
    uint32_t m_dwRetryTimerId = 0;
    std::atomic<bool> m_bUpdateServiceRunning{false};
    // Callbacks that outlive the provider find it expired.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
}  // namespace MapReader
