/*
 * Keeps entries in a map behind a mutex, so a test can put them while pool threads look them up.
 */
#pragma once

#include "Traffic/Source/Struct/TrafficTile.h"

#include <map>
#include <memory>
#include <mutex>

namespace MorvaTest
{
// The traffic manager's entries as a test sets them.
class FakeTrafficEntries : public Traffic::ITrafficEntries
{
public:
    std::shared_ptr<Traffic::CTrafficEntry> GetEntry(uint32_t id, const Traffic::TileId& tile, bool) override
    {
        std::lock_guard lock(m_mutex);
        // The key is the tile number and the entry id; the tile's country plays no part, and an
        // absent entry gives null.
        const auto found = m_entries.find({tile.m_nTile, id});
        return found == m_entries.end() ? nullptr : found->second;
    }
    void Put(const Traffic::TileId& tile, const std::shared_ptr<Traffic::CTrafficEntry>& entry)
    {
        std::lock_guard lock(m_mutex);
        // An entry with the same tile and id is replaced; the entry must not be null, as its id is
        // read here.
        m_entries[{tile.m_nTile, entry->m_nId}] = entry;
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<int32_t, uint32_t>, std::shared_ptr<Traffic::CTrafficEntry>> m_entries;
};

}  // namespace MorvaTest
