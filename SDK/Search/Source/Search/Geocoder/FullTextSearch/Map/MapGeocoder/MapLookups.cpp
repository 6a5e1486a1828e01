#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/MapLookups.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/IExecutor.h"

#include <atomic>
#include <exception>
#include <mutex>

namespace Search
{
namespace
{
using Hits = std::vector<std::shared_ptr<CTokenSearchResults>>;

// What the tasks of one pass share: each map is taken by one task, its slot written by that task alone.
struct Pass
{
    Pass(SearchMaps searched, MapLookup lookUp, Library::IExecutor& executor, std::chrono::microseconds limit)
        : maps(std::move(searched)), look(std::move(lookUp)), pool(executor), budget(limit), hits(maps.size())
    {
    }

    const SearchMaps maps;
    const MapLookup look;
    Library::IExecutor& pool;
    const std::chrono::microseconds budget;
    Hits hits;
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    Library::CPromise<Hits> promise;
};

void Work(const std::shared_ptr<Pass>& pass);

// A refused post leaves the maps to the tasks that run.
void Share(const std::shared_ptr<Pass>& pass)
{
    try
    {
        pass->pool.Post("SearchMaps", 0, 0, [pass] { Work(pass); });
    }
    catch (...)
    {
    }
}

void Work(const std::shared_ptr<Pass>& pass)
{
    const auto start = std::chrono::steady_clock::now();
    bool shared = false;
    for (size_t map = pass->next++; map < pass->maps.size(); map = pass->next++)
    {
        if (!shared && map + 1 < pass->maps.size() && std::chrono::steady_clock::now() - start > pass->budget)
        {
            shared = true;
            Share(pass);
        }
        try
        {
            pass->hits[map] = pass->look(pass->maps[map]);
        }
        catch (...)
        {
            const std::lock_guard lock(pass->failureMutex);
            if (!pass->failure)
                pass->failure = std::current_exception();
        }
        // The last map done delivers: every slot was written before its map was counted.
        if (pass->done.fetch_add(1, std::memory_order_acq_rel) + 1 < pass->maps.size())
            continue;
        // Delivered outside the lock: the rest of the search runs on in the continuations.
        std::exception_ptr failure;
        {
            const std::lock_guard lock(pass->failureMutex);
            failure = pass->failure;
        }
        if (failure)
            pass->promise.SetException(failure);
        else
            pass->promise.SetValue(std::move(pass->hits));
    }
}
}  // namespace

Library::CFuture<Hits> LookUpMaps(SearchMaps maps, MapLookup lookUp, Library::IExecutor& start,
                                  Library::IExecutor& pool, std::chrono::microseconds budget)
{
    if (maps.empty())
        return Library::MakeReadyFuture(Hits());
    auto pass = std::make_shared<Pass>(std::move(maps), std::move(lookUp), pool, budget);
    Library::CFuture<Hits> found = pass->promise.GetFuture();
    try
    {
        start.Post("SearchMaps", 0, 0, [pass] { Work(pass); });
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<Hits>(std::current_exception());
    }
    return found;
}

Library::CFuture<Hits> LookUpMaps(SearchMaps maps, MapLookup lookUp, Library::IExecutor& pool,
                                  std::chrono::microseconds budget)
{
    return LookUpMaps(std::move(maps), std::move(lookUp), pool, pool, budget);
}
}  // namespace Search
