#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"
#include "MapReader/Source/MapReader/Tree/Internal/LevelIndexRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

namespace MapReader::LevelIndex
{
// Which tiers stand between the COUNTRY entries and the rectangle records (LevelIndexRecords.h).
enum class ETiers
{
    Level0,   // the first COUNTRY only; RECTGROUP, RECTBLOCK, LEVEL0RECT
    Level1,   // RECTGROUP, RECTENTRY
    Level23,  // RECTENTRY
};

// One query over the rectangle index of one map's level file. Only the lists whose owner meets the query (touching
// edges meet) are read, each with one read; parsing continues at once after a read from memory and on the pool after
// one that had to wait, and the parts are joined in file order. A list whose read fails or comes short, or that would
// reach past the end of the file, fails the query with Library::CFile::read_error; a record past its list with
// Library::IStream::out_of_range. The walk holds the map and the file until its last read has ended.
class CLevelIndexWalk : public std::enable_shared_from_this<CLevelIndexWalk>
{
public:
    using Rectangles = std::vector<MapRectangle>;

    CLevelIndexWalk(std::shared_ptr<const CMMFMap> map, std::shared_ptr<Library::CFile> file,
                    const Library::LONGRECT& query, bool united, ETiers tiers, Library::IExecutor& pool);

    // The rectangles of the index at position (the level header's tree position) that meet the query.
    Library::CFuture<Rectangles> Run(uint32_t position) const;

private:
    Library::CFuture<std::vector<uint8_t>> Read(uint64_t position, uint64_t size) const;
    // The owner's list, which begins one byte after the stored position.
    Library::CFuture<std::vector<uint8_t>> ReadList(const Node& owner, uint32_t recordSize) const;
    Library::CFuture<Rectangles> ReadCountries(uint32_t position, uint32_t count) const;
    // Joins, in order, what Descend gives for every node with records that meets the query.
    Library::CFuture<Rectangles> ExpandAll(const std::vector<Node>& nodes, size_t tier) const;
    // The rectangles below owner, whose list holds records of the given tier (past the last: rectangle records).
    Library::CFuture<Rectangles> Descend(const Node& owner, size_t tier) const;
    Rectangles SelectRectangles(const std::vector<uint8_t>& list, const Node& owner) const;

    std::shared_ptr<const CMMFMap> m_pMap;
    std::shared_ptr<Library::CFile> m_pFile;
    Library::LONGRECT m_query;
    bool m_bUnited;
    ETiers m_eTiers;
    Library::IExecutor& m_pool;
};
}  // namespace MapReader::LevelIndex
