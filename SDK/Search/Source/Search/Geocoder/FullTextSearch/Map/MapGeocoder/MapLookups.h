#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <chrono>
#include <functional>
#include <memory>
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
// a lookup that throws fails the future once every map is done. The first task goes to start, the tasks that share
// the maps out to pool.
//
//   Search::LookUpMaps(maps, [&](const auto& map) { return Hits(map); },
//   Library::CThreadPoolManager::CommonThreadPool());
using MapLookup = std::function<std::shared_ptr<CTokenSearchResults>(const std::shared_ptr<CFullTextSearch>&)>;
Library::CFuture<std::vector<std::shared_ptr<CTokenSearchResults>>>
LookUpMaps(SearchMaps maps, MapLookup lookUp, Library::IExecutor& start, Library::IExecutor& pool,
           std::chrono::microseconds budget = std::chrono::microseconds(100));
Library::CFuture<std::vector<std::shared_ptr<CTokenSearchResults>>>
LookUpMaps(SearchMaps maps, MapLookup lookUp, Library::IExecutor& pool,
           std::chrono::microseconds budget = std::chrono::microseconds(100));
}  // namespace Search
