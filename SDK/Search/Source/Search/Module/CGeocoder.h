#pragma once

#include "Search/Source/Search/Module/ISDKGeocoder.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace MapReader
{
class IMapManager;
}  // namespace MapReader

namespace Search
{
class CFTSearchTask;
class CMapGeocoder;
struct CGeocoderSet;

// The geocoder front: owns the geocoders from Initialize to Deinitialize, keeps one running search per request
// id and routes detail requests to the online provider or the map geocoder. Maps about to be released cancel
// every running search.
class CGeocoder final : public ISDKGeocoder, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    explicit CGeocoder(MapReader::IMapManager& manager);
    ~CGeocoder() override;
    CGeocoder(const CGeocoder&) = delete;
    CGeocoder& operator=(const CGeocoder&) = delete;

    // Makes the geocoders; the map geocoder opens the search packs of the maps loaded by then and later.
    void Initialize();
    // Cancels every search, waits until all have completed and drops the geocoders and the provider.
    void Deinitialize();

    void RegisterOnlineSearchProvider(std::shared_ptr<IOnlineSearchProvider> provider) override;
    Library::CFuture<CGeocoderSearchResult> Search(const CSearchRequest& request) override;
    Library::CFuture<CGeocoderDetailResult> GetDetail(const CDetailRequest& request) override;
    void Cancel(const Root::CString& id) override;
    void CancelAll() override;

    // The offline geocoder while initialised, else null.
    std::shared_ptr<CMapGeocoder> GetMapGeocoder() const;
    // Blocks until no search runs.
    void WaitForTasks();

private:
    using Task = std::shared_ptr<CFTSearchTask>;

    void MapsWillRelease(const MapReader::MapList& maps);
    void RegisterTask(const Root::CString& id, const Task& task);
    void TaskFinished(const Root::CString& id, const Task& task);
    void CancelLocked(const Task& task);
    bool OnlineUsable() const;

    MapReader::IMapManager& m_manager;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    std::unordered_map<Root::CString, Task> m_running;
    // Cancelled or replaced searches that have not completed yet.
    std::unordered_set<Task> m_cancelled;
    // Shared with each running search, so that no geocoder is destroyed under one.
    std::shared_ptr<const CGeocoderSet> m_geocoders;
    std::shared_ptr<CMapGeocoder> m_mapGeocoder;
    std::shared_ptr<IOnlineSearchProvider> m_provider;
};
}  // namespace Search
