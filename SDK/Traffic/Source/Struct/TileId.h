#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Traffic
{
// A traffic tile: the tile number the traffic data's header chunk gives, in the country of its map.
struct TileId
{
    TileId() = default;
    TileId(int32_t tile, const Library::CIso& iso) : m_nTile(tile), m_iso(iso) {}

    // The codes compare in their packed form (letters and region number).
    bool operator==(const TileId& other) const
    {
        return m_nTile == other.m_nTile && m_iso.GetPacked() == other.m_iso.GetPacked();
    }

    int32_t m_nTile = 0;
    Library::CIso m_iso;
};
}  // namespace Traffic

template <> struct std::hash<Traffic::TileId>
{
    size_t operator()(const Traffic::TileId& id) const
    {
        return static_cast<uint32_t>(id.m_nTile) ^ id.m_iso.GetPacked();
    }
};
