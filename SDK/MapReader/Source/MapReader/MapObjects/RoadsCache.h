#pragma once

#include "Library/Source/Async/CacheFutureData.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/Containers/CLRUCache.h"

#include <cstddef>
#include <memory>

namespace MapReader
{
using RoadsCacheEntry = Library::CacheFutureDataShared<RoadList>;

// The road lists of the last road tiles read, by tile id, so tiles of equal ids share one read; entries outlive
// their eviction while loads run.
class CRoadsCache : public Root::Concurrency::CLRUCache<CObjectId, std::shared_ptr<RoadsCacheEntry>>
{
public:
    static constexpr size_t kCapacity = 32;

    CRoadsCache() : CLRUCache(kCapacity) {}
};
}  // namespace MapReader
