/*
 * Walks a rectangle index from its COUNTRY entries down to the rectangle records, reading only
 * below owners that meet the query. Run finds the number of countries, ReadCountries loads them,
 * and ExpandAll and Descend then call each other once per tier until the tier index reaches the
 * end of the table for the level. There SelectRectangles tests the single records. Steps are
 * chained as futures, and each continuation holds a shared pointer to the walk, which keeps map,
 * file and query alive, so the object must be owned by a shared_ptr before Run is called.
 */
#include "MapReader/Source/MapReader/Tree/Internal/LevelIndexWalk.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/Map/Meets.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

#include <span>

namespace MapReader::LevelIndex
{
namespace
{
// Pairs a record's size with the function that parses it. The two must agree: the size decides how
// many bytes are read, the function how many are consumed.
struct Tier
{
    uint32_t m_dwRecordSize;
    Node (*m_pRead)(Stream&);
};

constexpr Tier kGroups{Layout::kGroupSize, &ReadGroup};
constexpr Tier kBlocks{Layout::kBlockSize, &ReadBlock};
constexpr Tier kLevel0Tiers[] = {kGroups, kBlocks};
constexpr Tier kLevel1Tiers[] = {kGroups};

// The tiers of owner records that follow the countries. The empty span for Level23 means that a
// country's list already holds rectangle records.
std::span<const Tier> TiersBelowCountries(ETiers tiers)
{
    switch (tiers)
    {
    case ETiers::Level0:
        return kLevel0Tiers;
    case ETiers::Level1:
        return kLevel1Tiers;
    case ETiers::Level23:
        break;
    }
    return {};
}

std::vector<Node> ReadNodes(const std::vector<uint8_t>& list, uint32_t count, Node (*read)(Stream&))
{
    Stream stream(list.data(), list.size());
    std::vector<Node> nodes;
    for (uint32_t i = 0; i < count; ++i)
        nodes.push_back(read(stream));
    return nodes;
}
}  // namespace

CLevelIndexWalk::CLevelIndexWalk(std::shared_ptr<const CMMFMap> map, std::shared_ptr<Library::CFile> file,
                                 const Library::LONGRECT& query, bool united, ETiers tiers, Library::IExecutor& pool)
    : m_pMap(std::move(map)), m_pFile(std::move(file)), m_query(query), m_bUnited(united), m_eTiers(tiers), m_pool(pool)
{
}

Library::CFuture<CLevelIndexWalk::Rectangles> CLevelIndexWalk::Run(uint32_t position) const
{
    // Level 0 uses just the first country, so the count in the head is not needed and its read is
    // saved.
    if (m_eTiers == ETiers::Level0)
        return ReadCountries(position, 1);
    return ContinueAfterRead(
        Read(position, Layout::kHeadSize),
        [self = shared_from_this(), position](Library::CFuture<std::vector<uint8_t>> read)
        {
            const std::vector<uint8_t> head = read.GetValue();
            Stream stream(head.data(), head.size());
            stream.SetPosition(Layout::kCountCountriesAt);
            return self->ReadCountries(position, stream.Read<uint32_t>());
        },
        m_pool);
}

Library::CFuture<std::vector<uint8_t>> CLevelIndexWalk::Read(uint64_t position, uint64_t size) const
{
    // Comes before the length check, so an empty list succeeds whatever its stored position is. An
    // index with zero countries thus ends in an empty result, not an error.
    if (size == 0)
        return Library::MakeReadyFuture(std::vector<uint8_t>());
    // Checked in 64 bits before the casts below, so that a count or position too large for the
    // file is refused instead of being cut to a smaller number that would pass.
    if (position + size > m_pFile->GetLength())
        return Library::MakeExceptionalFuture<std::vector<uint8_t>>(
            std::make_exception_ptr(Library::CFile::read_error()));
    return ReadExactly(m_pFile, static_cast<uint32_t>(position), static_cast<uint32_t>(size));
}

Library::CFuture<std::vector<uint8_t>> CLevelIndexWalk::ReadList(const Node& owner, uint32_t recordSize) const
{
    // Both operands are widened first. A count of 0x10000000 with 28-byte records needs
    // 0x1C0000000 bytes, which 32 bits would cut to 0xC0000000, and a stored position of
    // 0xFFFFFFFF plus 1 would become 0.
    return Read(uint64_t{owner.m_dwList} + 1, uint64_t{owner.m_dwCount} * recordSize);
}

Library::CFuture<CLevelIndexWalk::Rectangles> CLevelIndexWalk::ReadCountries(uint32_t position, uint32_t count) const
{
    return ContinueAfterRead(
        Read(uint64_t{position} + Layout::kCountriesAt, uint64_t{count} * Layout::kCountrySize),
        [self = shared_from_this(), count](Library::CFuture<std::vector<uint8_t>> read)
        { return self->ExpandAll(ReadNodes(read.GetValue(), count, &ReadCountry), 0); },
        m_pool);
}

Library::CFuture<CLevelIndexWalk::Rectangles> CLevelIndexWalk::ExpandAll(const std::vector<Node>& nodes,
                                                                         size_t tier) const
{
    std::vector<Library::CFuture<Rectangles>> parts;
    for (const Node& node : nodes)
    {
        // Skipping a node drops everything below it unread, which relies on its bounds enclosing
        // the bounds of all its descendants.
        if (node.m_dwCount != 0 && Meets::Rectangles(node.m_bounds, m_query))
            parts.push_back(Descend(node, tier));
    }
    return RectReaderCommon::JoinResults(parts.begin(), parts.end());
}

Library::CFuture<CLevelIndexWalk::Rectangles> CLevelIndexWalk::Descend(const Node& owner, size_t tier) const
{
    const std::span<const Tier> tiers = TiersBelowCountries(m_eTiers);
    // The tier index counts owner tiers already passed. For Level0 it is 0 at groups, 1 at blocks
    // and 2 at rectangle records; for Level1 records come at 1, for Level23 at 0.
    if (tier == tiers.size())
    {
        const uint32_t size = m_eTiers == ETiers::Level0
                                  ? (m_bUnited ? Layout::kUnitedLevel0RectSize : Layout::kLevel0RectSize)
                                  : (m_bUnited ? Layout::kUnitedEntrySize : Layout::kEntrySize);
        return ContinueAfterRead(
            ReadList(owner, size),
            [self = shared_from_this(), owner](Library::CFuture<std::vector<uint8_t>> read)
            { return self->SelectRectangles(read.GetValue(), owner); },
            m_pool);
    }
    const Tier next = tiers[tier];
    // The continuation takes owner by value, since the reference points into a vector that is gone
    // once ExpandAll has returned and its caller's list is released.
    return ContinueAfterRead(
        ReadList(owner, next.m_dwRecordSize),
        [self = shared_from_this(), owner, next, tier](Library::CFuture<std::vector<uint8_t>> read)
        { return self->ExpandAll(ReadNodes(read.GetValue(), owner.m_dwCount, next.m_pRead), tier + 1); },
        m_pool);
}

CLevelIndexWalk::Rectangles CLevelIndexWalk::SelectRectangles(const std::vector<uint8_t>& list, const Node& owner) const
{
    Stream stream(list.data(), list.size());
    Rectangles selected;
    for (uint32_t i = 0; i < owner.m_dwCount; ++i)
    {
        // A record is parsed even if it then misses the query, because parsing is what moves the
        // stream to the next one. The block's group word comes along here, as a level-0 record
        // without united value has none of its own.
        MapRectangle rectangle = m_eTiers == ETiers::Level0
                                     ? ReadLevel0Rect(stream, m_bUnited, owner.m_dwGroupWord, m_pMap->GetIso())
                                     : ReadEntry(stream, m_bUnited, m_pMap->GetIso());
        if (Meets::Rectangles(rectangle.m_rect, m_query))
            selected.push_back(std::move(rectangle));
    }
    return selected;
}
}  // namespace MapReader::LevelIndex
