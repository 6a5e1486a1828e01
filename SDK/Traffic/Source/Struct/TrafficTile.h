#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/Struct/TileId.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Traffic
{
using EntriesById = std::unordered_map<uint32_t, std::shared_ptr<CTrafficEntry>>;

// A decoded tile as the traffic manager stores it: never changed once stored, replaced whole.
struct TrafficTile
{
    TrafficTile(const TileId& tile, const Library::LONGRECT& rect, EntriesById&& entries)
        : m_tile(tile), m_rcBoundary(rect), m_entries(std::move(entries))
    {
    }

    TileId m_tile;
    Library::LONGRECT m_rcBoundary;  // the union of the entries' rectangles
    EntriesById m_entries;
};

// The entries already decoded, as the decoders see the traffic manager: a newer message for a location refreshes or
// supersedes the entry found here.
class ITrafficEntries
{
public:
    virtual ~ITrafficEntries() = default;
    // Null when there is no such tile or id; refresh renews the tile in the store.
    virtual std::shared_ptr<CTrafficEntry> GetEntry(uint32_t id, const TileId& tile, bool refresh) = 0;
};
}  // namespace Traffic
