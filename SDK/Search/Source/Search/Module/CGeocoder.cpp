#include "Search/Source/Search/Module/CGeocoder.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/CGeocoderSet.h"
#include "Search/Source/Search/Geocoder/COnlineGeocoder.h"
#include "Search/Source/Search/Geocoder/ClientData/CClientDataGeocoder.h"
#include "Search/Source/Search/Geocoder/CoordinateGeocoder/CCoordinateGeocoder.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/CMapGeocoder.h"
#include "Search/Source/Search/Geocoder/IOnlineSearchProvider.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "PAL/System/CClockCondition.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Search
{
struct CGeocoder::Tasks
{
    std::mutex mutex;
    PAL::CClockCondition finished;
    std::unordered_map<Root::CString, Task> running;
    // Cancelled or replaced searches that have not completed yet.
    std::unordered_set<Task> cancelled;

    // Under the lock.
    void Cancel(const Task& task)
    {
        task->Cancel();
        cancelled.insert(task);
    }

    void Finished(const Root::CString& id, const Task& task)
    {
        // Notified under the lock: once the last task is erased, a waiting Deinitialize may return.
        const std::lock_guard lock(mutex);
        const auto found = running.find(id);
        if (found != running.end() && found->second == task)
            running.erase(found);
        else
            cancelled.erase(task);
        finished.NotifyAll();
    }
};

CGeocoder::CGeocoder(MapReader::IMapManager& manager, Library::IExecutor& pool)
    : m_manager(manager), m_pool(pool), m_tasks(std::make_shared<Tasks>())
{
    manager.m_signals.MapsWillRelease.connect(this, &CGeocoder::MapsWillRelease);
}

CGeocoder::~CGeocoder()
{
    disconnect_all();
    Deinitialize();
}

void CGeocoder::Initialize(MapReader::ISDKMapReader& reader)
{
    auto geocoders = std::make_shared<CGeocoderSet>();
    auto map = std::make_shared<CMapGeocoder>(m_manager, reader, m_pool);
    geocoders->m_map = map;
    geocoders->m_coordinate = std::make_shared<CCoordinateGeocoder>();
    geocoders->m_history = std::make_shared<CHistoryGeocoder>(m_pool);
    geocoders->m_contacts = std::make_shared<CContactsGeocoder>(m_pool);
    geocoders->m_favorites = std::make_shared<CFavoritesGeocoder>(m_pool);
    geocoders->m_customPois = std::make_shared<CCustomPoisGeocoder>(m_pool);
    geocoders->m_online = std::make_shared<COnlineGeocoder>();
    const std::lock_guard lock(m_mutex);
    m_mapGeocoder = std::move(map);
    m_geocoders = std::move(geocoders);
}

void CGeocoder::Deinitialize(std::chrono::milliseconds wait)
{
    {
        // Without geocoders no search has started since the last Deinitialize: nothing to wait for.
        const std::lock_guard lock(m_mutex);
        if (!m_geocoders)
            return;
    }
    CancelAll();
    if (!WaitForTasks(wait))
        MORVA_LOG(Warn) << "searches still run after " << wait.count()
                        << " ms of shutdown; they keep their geocoders until they end";
    std::shared_ptr<const CGeocoderSet> geocoders;
    std::shared_ptr<CMapGeocoder> map;
    {
        const std::lock_guard lock(m_mutex);
        geocoders = std::move(m_geocoders);
        map = std::move(m_mapGeocoder);
        m_provider.reset();
    }
    // Destroyed outside the lock: the map geocoder disconnects from the manager's signals.
}

bool CGeocoder::WaitForTasks(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_tasks->mutex);
    return m_tasks->finished.WaitFor(lock, timeout,
                                     [this] { return m_tasks->running.empty() && m_tasks->cancelled.empty(); });
}

void CGeocoder::RegisterOnlineSearchProvider(std::shared_ptr<IOnlineSearchProvider> provider)
{
    const std::lock_guard lock(m_mutex);
    m_provider = std::move(provider);
}

std::shared_ptr<CMapGeocoder> CGeocoder::GetMapGeocoder() const
{
    const std::lock_guard lock(m_mutex);
    return m_mapGeocoder;
}

Library::CFuture<CGeocoderSearchResult> CGeocoder::Search(const CSearchRequest& request)
{
    std::shared_ptr<const CGeocoderSet> geocoders;
    std::shared_ptr<IOnlineSearchProvider> provider;
    {
        const std::lock_guard lock(m_mutex);
        geocoders = m_geocoders;
        provider = m_provider;
    }
    if (!geocoders)
        return Library::MakeExceptionalFuture<CGeocoderSearchResult>(
            std::make_exception_ptr(std::logic_error("the search module is not initialised")));
    auto task = std::make_shared<CFTSearchTask>(request, std::move(provider));
    const Root::CString& id = task->GetRequest().GetId();
    RegisterTask(id, task);
    // The search is one task of the pool: its steps run there at once, on the inline executor, and only the map
    // passes that take long share their maps out among other workers. A refused post fails the search.
    const Library::CFuture<CGeocoderSearchResult> running = Library::Async(
        "Search", m_pool,
        [task, geocoders = std::move(geocoders)]() mutable { return task->ExecuteAsync(std::move(geocoders)); });
    // The end is recorded once, whether the search succeeded or failed: Then is skipped on a failure, which
    // OnFailure records and passes on to the caller. A moment's bookkeeping, wherever the search ends.
    auto finished = [tasks = m_tasks, id, task](Library::CFuture<CGeocoderSearchResult> done)
    {
        tasks->Finished(id, task);
        return done.GetValue();
    };
    return running.Then("SearchEnded", finished, Library::InlineExecutor())
        .OnFailure("SearchFailed", std::move(finished), Library::InlineExecutor());
}

Library::CFuture<CGeocoderDetailResult> CGeocoder::GetDetail(const CDetailRequest& request)
{
    if (!request.GetResultId())
        return Library::MakeReadyFuture(CGeocoderDetailResult{Error, nullptr});
    std::shared_ptr<IOnlineSearchProvider> provider;
    std::shared_ptr<CMapGeocoder> map;
    {
        const std::lock_guard lock(m_mutex);
        provider = m_provider;
        map = m_mapGeocoder;
    }
    if (request.IsOnline() && IsOnlineUsable(provider))
        return provider->GetDetail(request);
    if (request.GetResultId()->isOnline())
        return Library::MakeReadyFuture(CGeocoderDetailResult{NotAvailable, nullptr});
    if (!map)
        return Library::MakeExceptionalFuture<CGeocoderDetailResult>(
            std::make_exception_ptr(std::logic_error("the search module is not initialised")));
    // One task of the pool, as a search is: the detail's parsers run there at once.
    return Library::Async("SearchDetail", m_pool, [map, request] { return map->GetDetail(request); });
}

void CGeocoder::Cancel(const Root::CString& id)
{
    const std::lock_guard lock(m_tasks->mutex);
    const auto found = m_tasks->running.find(id);
    if (found == m_tasks->running.end())
        return;
    m_tasks->Cancel(found->second);
    m_tasks->running.erase(found);
}

void CGeocoder::CancelAll()
{
    const std::lock_guard lock(m_tasks->mutex);
    for (const auto& [id, task] : m_tasks->running)
        m_tasks->Cancel(task);
    m_tasks->running.clear();
}

void CGeocoder::RegisterTask(const Root::CString& id, const Task& task)
{
    const std::lock_guard lock(m_tasks->mutex);
    Task& slot = m_tasks->running[id];
    if (slot)
        m_tasks->Cancel(slot);
    slot = task;
}

void CGeocoder::MapsWillRelease(const MapReader::MapList&)
{
    CancelAll();
}
}  // namespace Search
