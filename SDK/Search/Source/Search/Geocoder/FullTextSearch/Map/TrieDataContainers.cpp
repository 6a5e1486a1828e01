/*
 * Decodes the token record ranges stored at trie nodes and gathers them into sets of half-open
 * intervals, per type and per match cost. A node's ranges are read from a byte cursor, may be cut
 * by another node's, and then go into the cost map through AddAtCost. KeepLowestCosts afterwards
 * strips each cost of records a cheaper one already has, and UniteResults merges what the costs
 * hold. Interval maps and per-type arrays are shared between copies, so writes go through Unshared
 * first.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ByteCursor.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

namespace Search
{
namespace
{
constexpr uint16_t kLabelFlag = 1u << 9;

// The sum is made in 64 bits: first 0xFFFFFFF0 with count 0x20 gives 0xFFFFFFFF, where 32 bits
// would wrap to 0x10 and insert would drop the range as empty.
uint32_t End(uint32_t first, uint32_t count)
{
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(first) + count, UINT32_MAX));
}

// The value held by owner alone: made when there is none, copied first when it is shared.
template <class T> T& Unshared(std::shared_ptr<T>& owner)
{
    // Copying a per-type array copies only the pointers to its interval maps, so each map stays
    // shared until it is itself changed.
    if (!owner)
        owner = std::make_shared<T>();
    else if (owner.use_count() > 1)
        owner = std::make_shared<T>(*owner);
    else
        // The last other owner may have let go on another thread: its reads come before these writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    return *owner;
}
}  // namespace

bool CTrieDataContainer::read(StreamUtils::CByteCursor& cursor, uint16_t& flags)
{
    if (!cursor.Read(flags))
        return false;
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        if ((flags & (1u << type)) == 0)
            continue;
        TrieDataRange range;
        // A failure here leaves the ranges of lower types already stored, so after false the
        // container may hold part of a node.
        if (!cursor.Read(range.first) || !cursor.Read(range.count))
            return false;
        m_ranges[type] = range;
    }
    return true;
}

void CTrieDataContainer::reduce(const CTrieDataContainer& other)
{
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        TrieDataRange& mine = m_ranges[type];
        const TrieDataRange& theirs = other.m_ranges[type];
        // With mine at 100 for 50 records, theirs starting at 120 leaves 100 to 119, and theirs
        // starting at 100 leaves none. A start at 150, just past the end, passes the test but
        // changes nothing.
        if (!mine.IsRange() || !theirs.IsRange() || theirs.first < mine.first ||
            uint64_t(theirs.first) > uint64_t(mine.first) + mine.count)
            continue;
        if (theirs.first != mine.first)
            mine.count = theirs.first - mine.first;
        else
            mine = {kNone, kNone};
    }
}

bool PrefixTrieDataContainer::Read(StreamUtils::CByteCursor& cursor, bool& hasLabel)
{
    uint16_t flags = 0;
    if (!cursor.Read(flags))
        return false;
    // Set before the triples are read, so it can change even when the read then fails; it stays
    // untouched only when the flags cannot be read.
    hasLabel = (flags & kLabelFlag) != 0;
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        if ((flags & (1u << type)) == 0)
            continue;
        Triple triple;
        if (!cursor.Read(triple.first) || !cursor.Read(triple.exactCount) || !cursor.Read(triple.prefixCount))
            return false;
        m_triples[type] = triple;
    }
    return true;
}

CTrieDataContainer PrefixTrieDataContainer::Get(bool exact) const
{
    CTrieDataContainer container;
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        const Triple& triple = m_triples[type];
        // A triple of 40, 2, 7 gives records 40 to 41 when exact and 40 to 46 for the prefix. An
        // exact count of 0 keeps its first record, yet IsRange rejects it.
        container.m_ranges[type] = {triple.first, exact ? triple.exactCount : triple.prefixCount};
    }
    return container;
}

CTrieDataIntervalUnion::Intervals& CTrieDataIntervalUnion::Writable()
{
    return Unshared(m_intervals);
}

void CTrieDataIntervalUnion::insert(uint32_t start, uint32_t end)
{
    if (start >= end)
        return;
    Intervals& held = Writable();
    // Keys are ends, so this finds the first interval ending at or after start, which includes one
    // that only touches it. Inserting [5, 8) into [0, 5) and [8, 10) absorbs both and leaves [0,
    // 10).
    auto it = held.lower_bound(start);
    while (it != held.end() && it->second <= end)
    {
        start = std::min(start, it->second);
        end = std::max(end, it->first);
        it = held.erase(it);
    }
    held.emplace_hint(it, end, start);
}

void CTrieDataIntervalUnion::erase(uint32_t start, uint32_t end)
{
    if (start >= end)
        return;
    // Nothing to cut leaves a shared map shared.
    const auto first = intervals().upper_bound(start);
    if (first == intervals().end() || first->second >= end)
        return;
    Intervals& held = Writable();
    // Looked up again because Writable may have replaced the map, and the earlier iterator belongs
    // to the old one.
    auto it = held.upper_bound(start);
    while (it != held.end() && it->second < end)
    {
        const uint32_t intervalStart = it->second;
        const uint32_t intervalEnd = it->first;
        it = held.erase(it);
        // Erasing [3, 6) from [0, 10) puts back [0, 3) here and [6, 10) below. Once a tail is left
        // over, later intervals start beyond end, so the loop can stop.
        if (intervalStart < start)
            held.emplace_hint(it, start, intervalStart);
        if (intervalEnd > end)
        {
            held.emplace_hint(it, intervalEnd, end);
            return;
        }
    }
}

bool CTrieDataIntervalUnion::contains(uint32_t index) const
{
    // Ends are exclusive, so an interval ending exactly at index must be skipped, hence
    // upper_bound.
    const auto it = intervals().upper_bound(index);
    return it != intervals().end() && it->second <= index;
}

uint64_t CTrieDataIntervalUnion::size() const
{
    uint64_t total = 0;
    for (const auto& [end, start] : intervals())
        total += end - start;
    return total;
}

CTrieDataContainerUnion::Types& CTrieDataContainerUnion::Writable()
{
    return Unshared(m_types);
}

bool CTrieDataContainerUnion::operator==(const CTrieDataContainerUnion& other) const
{
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        if (!((*this)[type] == other[type]))
            return false;
    }
    return true;
}

void CTrieDataContainerUnion::add(const CTrieDataContainer& container)
{
    for (size_t type = 0; type < SearchData::kTypeCount; ++type)
    {
        const TrieDataRange& range = container.m_ranges[type];
        // The non-const operator[] unshares the array, so it is reached only for real ranges; a
        // container without any leaves a shared union shared.
        if (range.IsRange())
            (*this)[type].insert(range.first, End(range.first, range.count));
    }
}

bool CTrieDataContainerUnion::empty() const
{
    // The array can exist with every union empty, for instance after erase, so a null check alone
    // is not enough.
    return !m_types ||
           std::all_of(m_types->begin(), m_types->end(), [](const CTrieDataIntervalUnion& u) { return u.empty(); });
}

void AddAtCost(TrieResultMap& results, float cost, const CTrieDataContainer& container)
{
    // Creates the cost's entry even when the container has no ranges; KeepLowestCosts removes such
    // entries.
    results[cost].add(container);
}

void KeepLowestCosts(TrieResultMap& results)
{
    if (results.size() == 1)
    {
        if (results.begin()->second.empty())
            results.clear();
        return;
    }
    CTrieDataContainerUnion seen;
    for (auto it = results.begin(); it != results.end();)
    {
        const bool last = std::next(it) == results.end();
        for (size_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            CTrieDataIntervalUnion& found = it->second[type];
            // Costs come in ascending order, so seen holds just what cheaper ones found. With [10,
            // 20) at cost 0 and [15, 30) at cost 1, cost 1 keeps [20, 30).
            for (const auto& [end, start] : std::as_const(seen)[type].intervals())
                found.erase(start, end);
            // What the last cost keeps is looked at by no later one.
            if (last)
                continue;
            for (const auto& [end, start] : found.intervals())
                seen[type].insert(start, end);
        }
        it = it->second.empty() ? results.erase(it) : std::next(it);
    }
}

void UniteResults(const TrieResultMap& results, CTrieDataContainerUnion& all)
{
    for (const auto& [cost, found] : results)
    {
        for (size_t type = 0; type < SearchData::kTypeCount; ++type)
        {
            for (const auto& [end, start] : found[type].intervals())
                all[type].insert(start, end);
        }
    }
}
}  // namespace Search
