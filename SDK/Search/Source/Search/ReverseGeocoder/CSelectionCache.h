#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace Search
{
// The single-road selections computed last, by queried position and preferred road. Small: the 21st key empties
// it. A store carries the generation its lookup saw, so that a selection computed before a map was released is
// not kept after the release emptied the cache.
class CSelectionCache
{
public:
    static constexpr size_t kMaxEntries = 20;

    struct Lookup
    {
        IReverseSearchResult::Handle m_result;  // empty on a miss
        uint64_t m_nGeneration = 0;
    };

    // Throws std::logic_error "using invalid id" for an invalid id.
    Lookup Get(const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId) const;
    // Ignores an empty result and a generation that a clear has ended.
    void Set(const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId, uint64_t generation,
             const IReverseSearchResult::Handle& result);
    void ClearCache();
    size_t Size() const;

private:
    struct Key
    {
        Library::LONGPOSITION m_position;
        MapReader::CObjectId m_objectId;
        bool operator==(const Key& other) const
        {
            return m_position == other.m_position && m_objectId == other.m_objectId;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };

    mutable std::mutex m_mutex;
    std::unordered_map<Key, IReverseSearchResult::Handle, KeyHash> m_cache;
    uint64_t m_nGeneration = 0;
};
}  // namespace Search
