#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Library/Source/Async/CPromise.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Search
{
class CTokenSearchResults;

// The word lookups of one pass over its maps, on the pool. One task takes the maps one after another; a task whose
// lookups have run longer than budget hands the maps still left to one more task, which may do the same. Small
// maps so cost a single hand-over, and large ones are still looked up side by side. The hits come in map order;
// a lookup that throws fails the future once every map is done. The first task runs at once on the calling thread,
// the search's own task, as a hand-over costs more than most passes; the tasks that share the maps out go to the
// pass's pool. What the lookup needs is made with the pass in one allocation, and the list of maps is
// shared with whoever else holds it, unchanged.
//
//   class Pass final : public Search::MapsPass { ... LookUp(map) override { return Hits(map); } };
//   Search::LookUpMaps(std::make_shared<Pass>(std::make_shared<const Search::SearchMaps>(maps), pool));
class MapsPass
{
public:
    using Hits = std::vector<std::shared_ptr<CTokenSearchResults>>;

    MapsPass(std::shared_ptr<const SearchMaps> maps, Library::IExecutor& pool,
             std::chrono::microseconds budget = std::chrono::microseconds(100));
    virtual ~MapsPass();
    MapsPass(const MapsPass&) = delete;
    MapsPass& operator=(const MapsPass&) = delete;

    // The hits of one map of the pass, on the task that takes it; may throw.
    virtual std::shared_ptr<CTokenSearchResults> LookUp(const std::shared_ptr<CFullTextSearch>& map) = 0;

private:
    friend Library::CFuture<Hits> LookUpMaps(std::shared_ptr<MapsPass> pass);

    static void Work(const std::shared_ptr<MapsPass>& pass);
    static void Share(const std::shared_ptr<MapsPass>& pass);

    // Each map is taken by one task, its slot written by that task alone.
    const std::shared_ptr<const SearchMaps> m_maps;
    Library::IExecutor& m_pool;
    const std::chrono::microseconds m_budget;
    Hits m_hits;
    std::atomic<size_t> m_next{0};
    std::atomic<size_t> m_done{0};
    std::mutex m_failureMutex;
    std::exception_ptr m_failure;
    Library::CPromise<Hits> m_promise;
};

Library::CFuture<MapsPass::Hits> LookUpMaps(std::shared_ptr<MapsPass> pass);
}  // namespace Search
