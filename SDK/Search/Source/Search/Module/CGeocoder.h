#pragma once

#include "Search/Source/Search/Module/ISDKGeocoder.h"

#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace Library
{
class IExecutor;
}  // namespace Library
namespace MapReader
{
class IMapManager;
class ISDKMapReader;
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
    // The searches and their geocoders run on the pool.
    CGeocoder(MapReader::IMapManager& manager, Library::IExecutor& pool);
    ~CGeocoder() override;
    CGeocoder(const CGeocoder&) = delete;
    CGeocoder& operator=(const CGeocoder&) = delete;

    // Makes the geocoders; the map geocoder opens the search packs of the maps loaded by then and later, and
    // reads their details through the reader until Deinitialize.
    void Initialize(MapReader::ISDKMapReader& reader);
    // Cancels every search, waits until all have completed (at most wait; a search still running then keeps the
    // geocoders it uses and records its end in bookkeeping of its own) and drops the geocoders and the provider.
    void Deinitialize(std::chrono::milliseconds wait = kShutdownWait);

    void RegisterOnlineSearchProvider(std::shared_ptr<IOnlineSearchProvider> provider) override;
    Library::CFuture<CGeocoderSearchResult> Search(const CSearchRequest& request) override;
    Library::CFuture<CGeocoderDetailResult> GetDetail(const CDetailRequest& request) override;
    void Cancel(const Root::CString& id) override;
    void CancelAll() override;

    // The offline geocoder while initialised, else null.
    std::shared_ptr<CMapGeocoder> GetMapGeocoder() const;
    // Blocks until no search runs, at most for timeout on the engine's clock; false when one still runs then.
    bool WaitForTasks(std::chrono::milliseconds timeout);

    static constexpr std::chrono::milliseconds kShutdownWait{10000};

private:
    using Task = std::shared_ptr<CFTSearchTask>;
    struct Tasks;

    void MapsWillRelease(const MapReader::MapList& maps);
    void RegisterTask(const Root::CString& id, const Task& task);

    MapReader::IMapManager& m_manager;
    Library::IExecutor& m_pool;
    // The running searches; shared with the end of each, which may come after the front is gone.
    const std::shared_ptr<Tasks> m_tasks;
    mutable std::mutex m_mutex;
    // Shared with each running search, so that no geocoder is destroyed under one.
    std::shared_ptr<const CGeocoderSet> m_geocoders;
    std::shared_ptr<CMapGeocoder> m_mapGeocoder;
    std::shared_ptr<IOnlineSearchProvider> m_provider;
};
}  // namespace Search
