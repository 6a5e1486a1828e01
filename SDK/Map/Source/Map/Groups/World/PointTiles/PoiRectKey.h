#pragma once

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <functional>

namespace Map
{
// The key of one POI tile's data in the POI rectangle cache: the tile's id and the level of detail it is read at.
// Keys of one id hash apart by level (levels above 3 hash like 3 yet compare unequal).
//
//   const Map::PoiRectKey key(tile->GetId(), MapReader::Lod::FromNew(0));
struct PoiRectKey
{
    PoiRectKey(const MapReader::CObjectId& tileId, const MapReader::Lod& lod) : m_tileId(tileId), m_lod(lod) {}

    bool operator==(const PoiRectKey& other) const { return m_tileId == other.m_tileId && m_lod == other.m_lod; }
    uint32_t Hash() const;

    MapReader::CObjectId m_tileId;
    MapReader::Lod m_lod;
};
}  // namespace Map

template <> struct std::hash<Map::PoiRectKey>
{
    size_t operator()(const Map::PoiRectKey& key) const { return key.Hash(); }
};
