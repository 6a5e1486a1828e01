#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/ArenaOrHeapAllocator.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace Search
{
namespace StreamUtils
{
class CByteCursor;
}  // namespace StreamUtils

// A range of token records of one type: first 0xFFFFFFFF for none.
struct TrieDataRange
{
    uint32_t first = kNone;
    uint32_t count = 0;

    bool IsRange() const { return first != kNone && count != 0; }
};

// A trie node's token record ranges, one per type. A client node stores (first, count) pairs for the types whose
// flag bit is set (bit 9: the node's label follows):
//
//   u16 flags, then 8 bytes (u32 first, u32 count) per set bit 0-8 in type order
class CTrieDataContainer
{
public:
    // Reads the flags and pairs at cursor; the flag word, or nothing when the bytes are not all there.
    bool read(StreamUtils::CByteCursor& cursor, uint16_t& flags);
    // Cuts each range at the start of other's range of the same type when that start lies inside it (the node's
    // own records come before its children's): a range that other starts at its first record goes away.
    void reduce(const CTrieDataContainer& other);

    std::array<TrieDataRange, SearchData::kTypeCount> m_ranges{};
};

// A server node's ranges: the exact count (the word that ends at the node) and the prefix count (every word that
// starts with it) from one first record. Stored as u16 flags, then 12 bytes (first, exact, prefix) per set bit.
struct PrefixTrieDataContainer
{
    struct Triple
    {
        uint32_t first = kNone;
        uint32_t exactCount = 0;
        uint32_t prefixCount = 0;
    };

    bool Read(StreamUtils::CByteCursor& cursor, bool& hasLabel);
    CTrieDataContainer Get(bool exact) const;

    std::array<Triple, SearchData::kTypeCount> m_triples{};
};

// Disjoint half-open intervals [start, end) of token or entry indexes of one type, none touching another; kept
// in a map from end to start so that they are visited in order and the one holding an index is found in log time.
// Copies share the map until one of them is changed: the answers of a word lookup are copied out of the map's
// store of answers by every search that looks the word up, and only read.
class CTrieDataIntervalUnion
{
public:
    using Intervals = std::map<uint32_t, uint32_t>;  // end -> start

    // Merges with the intervals it overlaps or touches.
    void insert(uint32_t start, uint32_t end);
    void erase(uint32_t start, uint32_t end);
    bool contains(uint32_t index) const;
    bool empty() const { return !m_intervals || m_intervals->empty(); }
    // The number of indexes held, in 64 bits.
    uint64_t size() const;

    const Intervals& intervals() const { return m_intervals ? *m_intervals : None(); }
    bool operator==(const CTrieDataIntervalUnion& other) const { return intervals() == other.intervals(); }

private:
    // The map held by this union alone, copied first when it is shared.
    Intervals& Writable();

    static const Intervals& None()
    {
        static const Intervals none;
        return none;
    }

    std::shared_ptr<Intervals> m_intervals;  // null while nothing was inserted
};

// One interval union per type. Copies share the nine unions until one of them is changed: an answer of the
// word store is copied out for every map of every query, and most copies are only read.
class CTrieDataContainerUnion
{
public:
    // Inserts every range of the container; a range whose end would pass 2^32 is cut there.
    void add(const CTrieDataContainer& container);
    bool empty() const;

    // std::out_of_range for a type of 9 or more.
    CTrieDataIntervalUnion& operator[](size_t type) { return Writable().at(type); }
    const CTrieDataIntervalUnion& operator[](size_t type) const { return (m_types ? *m_types : None()).at(type); }
    bool operator==(const CTrieDataContainerUnion& other) const;

private:
    using Types = std::array<CTrieDataIntervalUnion, SearchData::kTypeCount>;

    // The unions held by this one alone, copied first when they are shared.
    Types& Writable();

    static const Types& None()
    {
        static const Types none;
        return none;
    }

    std::shared_ptr<Types> m_types;  // null while nothing was inserted
};

// The records a word lookup found, by match cost, cheapest first. A map made with an arena takes its nodes from
// it; other maps take them from the heap.
using TrieResultMap = std::map<float, CTrieDataContainerUnion, std::less<float>,
                               ArenaOrHeapAllocator<std::pair<const float, CTrieDataContainerUnion>>>;

// Adds the container's ranges to the entry of that cost.
void AddAtCost(TrieResultMap& results, float cost, const CTrieDataContainer& container);
// Leaves every record only under the lowest cost it was found at, and drops the costs left empty.
void KeepLowestCosts(TrieResultMap& results);
// Every interval of every cost, type by type, into all.
void UniteResults(const TrieResultMap& results, CTrieDataContainerUnion& all);
}  // namespace Search
