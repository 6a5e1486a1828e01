#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/MapLookups.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"

#include <utility>

namespace Search
{
using Hits = MapsPass::Hits;

MapsPass::MapsPass(std::shared_ptr<const SearchMaps> maps, Library::IExecutor& pool, std::chrono::microseconds budget)
    : m_maps(std::move(maps)), m_pool(pool), m_budget(budget), m_hits(m_maps->size())
{
}

MapsPass::~MapsPass() = default;

// A refused post leaves the maps to the tasks that run.
void MapsPass::Share(const std::shared_ptr<MapsPass>& pass)
{
    try
    {
        pass->m_pool.Post("SearchMaps", 0, 0, [pass] { Work(pass); });
    }
    catch (...)
    {
    }
}

void MapsPass::Work(const std::shared_ptr<MapsPass>& pass)
{
    // The host's clock on purpose: the budget only decides when the maps are shared out, never what is found, and
    // it measures the work of this thread, which a virtual clock would not see.
    const auto start = std::chrono::steady_clock::now();
    bool shared = false;
    const SearchMaps& maps = *pass->m_maps;
    const size_t count = maps.size();
    for (size_t map = pass->m_next++; map < count; map = pass->m_next++)
    {
        if (!shared && map + 1 < count && std::chrono::steady_clock::now() - start > pass->m_budget)
        {
            shared = true;
            Share(pass);
        }
        try
        {
            pass->m_hits[map] = pass->LookUp(maps[map]);
        }
        catch (...)
        {
            const std::lock_guard lock(pass->m_failureMutex);
            if (!pass->m_failure)
                pass->m_failure = std::current_exception();
        }
        // The last map done delivers: every slot was written before its map was counted.
        if (pass->m_done.fetch_add(1, std::memory_order_acq_rel) + 1 < count)
            continue;
        // Delivered outside the lock: the rest of the search runs on in the continuations.
        std::exception_ptr failure;
        {
            const std::lock_guard lock(pass->m_failureMutex);
            failure = pass->m_failure;
        }
        if (failure)
            pass->m_promise.SetException(failure);
        else
            pass->m_promise.SetValue(std::move(pass->m_hits));
    }
}

Library::CFuture<Hits> LookUpMaps(std::shared_ptr<MapsPass> pass)
{
    if (pass->m_maps->empty())
        return Library::MakeReadyFuture(Hits());
    Library::CFuture<Hits> found = pass->m_promise.GetFuture();
    MapsPass::Work(pass);
    return found;
}
}  // namespace Search
