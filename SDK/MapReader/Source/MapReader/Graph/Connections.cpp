/*
 * Finds the junctions that other loaded maps hold at a border position. GetConnections collects
 * the graph headers of the maps around the position and asks each usable one: on levels 0 and 1
 * through GetConnection, which scans the block and keeps nothing, on higher levels through
 * LoadConnections, which fills a table in the header that later searches reuse. These tables are
 * the shared state: they are read and written only under the header's mutex, which is released
 * before a block is read.
 */
#include "MapReader/Source/MapReader/Graph/Connections.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/ConnectionBlockBytes.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <algorithm>
#include <mutex>
#include <optional>

namespace MapReader
{
namespace
{
using Found = std::pair<GraphHeaderPtr, int>;
using Bytes = std::vector<uint8_t>;

// Accepts a null header. Both loaders ask this before they index the header's levels with the
// level.
bool HasLevel(const GraphHeaderPtr& header, unsigned char level)
{
    return header && header->IsGraphEnabled() && header->HasLevel(level);
}

// The bytes of the level's block that lie inside the level-0 graph file; nothing for a level without a block.
std::optional<Library::CFuture<Bytes>> ReadBlock(IMapServices& maps, const MEMORYGRAPHHEADER& header,
                                                 unsigned char level)
{
    const GraphLevel& record = header.m_vecLevels[level];
    // Past this test 0 <= start < end holds, so the casts to unsigned and the subtraction below
    // cannot wrap.
    if (record.m_nConnectionsStart < 0 || record.m_nConnectionsEnd <= record.m_nConnectionsStart)
        return std::nullopt;
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(header.m_iso);
    std::shared_ptr<Library::CFile> file =
        map && map->GetMapFileInfo() ? map->GetMapFileInfo()->GetGraphFile(0) : nullptr;
    const auto start = static_cast<uint32_t>(record.m_nConnectionsStart);
    if (!file || start >= file->GetLength())
        return std::nullopt;
    // A block from 1000 to 1600 in a file of 1300 bytes is cut to min(600, 300) = 300 bytes, of
    // which the walk visits (300 - 4) / 12 = 24 whole records.
    const uint32_t size = std::min(static_cast<uint32_t>(record.m_nConnectionsEnd) - start, file->GetLength() - start);
    return ReadExactly(std::move(file), start, size);
}

// The edges belong to the rectangle, so a position exactly on the line between two maps is found
// in both.
bool Contains(const Library::LONGRECT& rect, const Library::LONGPOSITION& position)
{
    return rect.lLeft <= position.lX && position.lX <= rect.lRight && rect.lBottom <= position.lY &&
           position.lY <= rect.lTop;
}

// Meant for futures that WhenAll has already completed. A failed one throws from GetValue and ends
// the loop, which is how the failure of one map becomes the failure of the whole answer. The
// values keep the order of the futures.
template <class T> std::vector<T> Values(std::vector<Library::CFuture<T>> futures)
{
    std::vector<T> values;
    for (Library::CFuture<T>& future : futures)
        values.push_back(future.GetValue());
    return values;
}

ConnectionsPtr Answer(Connections connections)
{
    return connections.junctions.empty() ? nullptr : std::make_shared<Connections>(std::move(connections));
}

// Levels 0 and 1: one scan per map for the one position.
Library::CFuture<ConnectionsPtr> FindEachByScan(IMapServices& maps, const std::vector<GraphHeaderPtr>& headers,
                                                const Library::LONGPOSITION_XYZ& position, unsigned char level)
{
    std::vector<Library::CFuture<Found>> found;
    for (const GraphHeaderPtr& header : headers)
        found.push_back(GetConnection(maps, header, level, position));
    return Library::WhenAll(found.begin(), found.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<Found>>> all)
            {
                Connections connections;
                for (const Found& pair : Values(all.GetValue()))
                {
                    // A map without a junction at the position answers -1 and adds nothing.
                    if (pair.second != -1)
                        connections.junctions.emplace_back(pair.first->m_iso, pair.second);
                }
                return Answer(std::move(connections));
            },
            Library::InlineExecutor());
}

// Levels 2 and up: the whole table of each map, loaded once.
Library::CFuture<ConnectionsPtr> FindEachInTables(IMapServices& maps, const std::vector<GraphHeaderPtr>& headers,
                                                  const Library::LONGPOSITION_XYZ& position, unsigned char level)
{
    std::vector<Library::CFuture<GraphHeaderPtr>> loaded;
    for (const GraphHeaderPtr& header : headers)
        loaded.push_back(LoadConnections(maps, header, level));
    return Library::WhenAll(loaded.begin(), loaded.end())
        .Then(
            [position, level](Library::CFuture<std::vector<Library::CFuture<GraphHeaderPtr>>> all)
            {
                Connections connections;
                for (const GraphHeaderPtr& header : Values(all.GetValue()))
                {
                    // Null stands for a map with no records on this level, which is no error.
                    if (!header)
                        continue;
                    // Another search may be merging its records into the same table, so the lookup
                    // and the copy of the offset stay under the lock.
                    std::lock_guard lock(header->m_mutex);
                    const ConnectionTable& table = header->m_vecLevels[level].m_connections;
                    if (const auto found = table.find(position); found != table.end())
                        connections.junctions.emplace_back(header->m_iso, found->second);
                }
                return Answer(std::move(connections));
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<GraphHeaderPtr> LoadConnections(IMapServices& maps, GraphHeaderPtr header, unsigned char level)
{
    if (!HasLevel(header, level))
        return Library::MakeReadyFuture(GraphHeaderPtr());
    {
        std::lock_guard lock(header->m_mutex);
        // A table with entries counts as loaded. An empty one cannot be told from one not loaded
        // yet, so a level whose block has no records is looked up again on each call.
        if (!header->m_vecLevels[level].m_connections.empty())
            return Library::MakeReadyFuture(header);
    }
    // The lock is gone by now, so two searches may both read the block; the second merge then only
    // assigns the offsets of the same block again.
    std::optional<Library::CFuture<Bytes>> block = ReadBlock(maps, *header, level);
    if (!block)
        return Library::MakeReadyFuture(GraphHeaderPtr());
    return block->Then(
        [header, level](Library::CFuture<Bytes> read) -> GraphHeaderPtr
        {
            const Bytes bytes = read.GetValue();
            ConnectionTable records;
            ConnectionBlockBytes::Walk(bytes.data(), bytes.size(),
                                       [&records](const Library::LONGPOSITION_XYZ& position, int32_t offset)
                                       {
                                           // When a position occurs twice in the block, the later
                                           // record's offset stays.
                                           records.insert_or_assign(position, offset);
                                           return true;
                                       });
            if (records.empty())
                return nullptr;
            // The records are decoded into a local table first and merged under one lock. Others
            // therefore see the table either empty or with the whole block, which the test for a
            // loaded table relies on.
            std::lock_guard lock(header->m_mutex);
            for (const auto& [position, offset] : records)
                header->m_vecLevels[level].m_connections.insert_or_assign(position, offset);
            return header;
        },
        Library::InlineExecutor());
}

Library::CFuture<Found> GetConnection(IMapServices& maps, GraphHeaderPtr header, unsigned char level,
                                      const Library::LONGPOSITION_XYZ& position)
{
    if (!HasLevel(header, level))
        return Library::MakeReadyFuture(Found(header, -1));
    {
        std::lock_guard lock(header->m_mutex);
        const ConnectionTable& table = header->m_vecLevels[level].m_connections;
        // A loaded table is final: a position missing from it answers -1 without a read of the
        // block.
        if (!table.empty())
        {
            const auto found = table.find(position);
            return Library::MakeReadyFuture(Found(header, found == table.end() ? -1 : found->second));
        }
    }
    std::optional<Library::CFuture<Bytes>> block = ReadBlock(maps, *header, level);
    if (!block)
        return Library::MakeReadyFuture(Found(header, -1));
    return block->Then(
        [header, position](Library::CFuture<Bytes> read)
        {
            const Bytes bytes = read.GetValue();
            int offset = -1;
            ConnectionBlockBytes::Walk(bytes.data(), bytes.size(),
                                       [&](const Library::LONGPOSITION_XYZ& record, int32_t junction)
                                       {
                                           // True continues the walk; the first record equal in x,
                                           // y and z ends it.
                                           if (record != position)
                                               return true;
                                           offset = junction;
                                           return false;
                                       });
            return Found(header, offset);
        },
        Library::InlineExecutor());
}

Library::CFuture<ConnectionsPtr> GetConnections(IMapServices& maps, Library::LONGPOSITION_XYZ position,
                                                const Library::CIso& iso, unsigned char level)
{
    std::vector<Library::CFuture<GraphHeaderPtr>> headers;
    for (const std::shared_ptr<const CMMFMap>& map : maps.GetLoadedMMFMaps())
    {
        // The asking map, the world map and maps without file information or away from the
        // position are dropped here, before their graph headers are requested.
        if (map && map->GetIso().GetPacked() != iso.GetPacked() && !map->IsWCL() && map->GetMapFileInfo() &&
            Contains(map->GetMapRectangle(), position))
            headers.push_back(map->GetMapFileInfo()->GetGraphHeader());
    }
    // Captured as a plain pointer, so the map services must stay alive until the returned future
    // is complete.
    IMapServices* services = &maps;
    return Library::WhenAll(headers.begin(), headers.end())
        .Then(
            [services, position, level](Library::CFuture<std::vector<Library::CFuture<GraphHeaderPtr>>> all)
            {
                std::vector<GraphHeaderPtr> usable;
                for (GraphHeaderPtr& header : Values(all.GetValue()))
                {
                    // A header can arrive as null without a failure; that map is left out.
                    if (header)
                        usable.push_back(std::move(header));
                }
                // Level 1 still scans, level 2 is the first to use tables. With no usable header
                // both ways work on empty lists and end in null.
                return level <= 1 ? FindEachByScan(*services, usable, position, level)
                                  : FindEachInTables(*services, usable, position, level);
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
