#pragma once

#include <utility>

namespace Map
{
// The tile data of a point layer filed in the rectangle cache under the key, stamped as used; made from the
// arguments and filed when the cache holds none. Null when the cache keeps the key's holder but has evicted its
// data: that tile shows nothing this frame.
//
//   if (Map::CPoiRectangleData* data = Map::CachedTileData<Map::CPoiRectangleData>(caches.pois, key)) ...
//
// Engine thread only.
template <class DATA, class MANAGER, class KEY, class... ARGS>
DATA* CachedTileData(MANAGER& rects, const KEY& key, ARGS&&... args)
{
    if (rects.Find(key).GetHolder() != nullptr)
        return dynamic_cast<DATA*>(rects.FindAndTouch(key));
    auto* data = new DATA(std::forward<ARGS>(args)...);
    rects.AddManual(key, data, /*bUpdateSizes=*/true);
    return data;
}

// The tile data a read that comes back late was started for, stamped as used; null when the cache no longer holds
// it under the key, or the read is no longer wanted (the data it was for was dropped and newer data filed there).
// An unwanted read does not look in the cache: the cache may be gone with its data, as when the engine stops.
//
//   if (Map::CPoiRectangleData* data = Map::WantedTileData<Map::CPoiRectangleData>(rects, load.m_key, load.m_bValid))
//
// Engine thread only.
template <class DATA, class MANAGER, class KEY> DATA* WantedTileData(const MANAGER& rects, const KEY& key, bool wanted)
{
    return wanted ? dynamic_cast<DATA*>(rects.FindAndTouch(key)) : nullptr;
}
}  // namespace Map
