/*
 * Checks the bookkeeping of record ranges behind a trie lookup, from single intervals up to the
 * store of finished answers. Ranges of a node go into a union per type, unions are filed under a
 * cost, and the costs with their union make one shared, unchangeable answer. Intervals are
 * half-open and keyed by their end, so an expected {30, 10} reads as records 10 to 29. Most cases
 * sit on the edges: touching ranges, empty ones, ends past 32 bits, and copies that must not see
 * each other's changes.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{
using Search::CTrieDataContainer;
using Search::CTrieDataContainerUnion;
using Search::CTrieDataIntervalUnion;
using Intervals = std::map<uint32_t, uint32_t>;  // end -> start
namespace Type = Search::SearchData;

// Goes through insert one pair at a time, so pairs that overlap or touch would already be merged
// in the result.
CTrieDataIntervalUnion Union(std::initializer_list<std::pair<uint32_t, uint32_t>> intervals)
{
    CTrieDataIntervalUnion result;
    for (const auto& [start, end] : intervals)
        result.insert(start, end);
    return result;
}

CTrieDataContainer StreetRecords(uint32_t first, uint32_t count)
{
    CTrieDataContainer container;
    container.m_ranges[Type::Street] = {first, count};
    return container;
}

TEST(CTrieDataIntervalUnionTest, InsertMergesWhatOverlapsOrTouches)
{
    CTrieDataIntervalUnion intervals = Union({{0, 5}, {20, 30}});
    // Touches [20, 30) at 20 and joins it, giving [10, 30). The gap from 5 to 10 keeps [0, 5)
    // apart until the next insert closes it and leaves a single interval.
    intervals.insert(10, 20);
    EXPECT_EQ(intervals.intervals(), (Intervals{{5, 0}, {30, 10}}));
    intervals.insert(5, 10);
    EXPECT_EQ(intervals.intervals(), (Intervals{{30, 0}}));
    EXPECT_TRUE(intervals.contains(29));
    EXPECT_FALSE(intervals.contains(30));
    // The size counts records, not intervals: one interval is left, of 30 records.
    EXPECT_EQ(intervals.size(), 30u);
}

TEST(CTrieDataIntervalUnionTest, EraseCutsAndSplits)
{
    // Each case erases from [10, 30): a cut inside leaves two pieces, one around it leaves
    // nothing, one starting at the exclusive end 30 removes nothing, and one over the front moves
    // the start to 12.
    const struct
    {
        uint32_t start, end;
        Intervals left;
    } cases[] = {
        {12, 18, {{12, 10}, {30, 18}}},
        {0, 100, {}},
        {30, 40, {{30, 10}}},
        {5, 12, {{30, 12}}},
    };
    for (const auto& c : cases)
    {
        CTrieDataIntervalUnion intervals = Union({{10, 30}});
        intervals.erase(c.start, c.end);
        EXPECT_EQ(intervals.intervals(), c.left) << c.start << " " << c.end;
    }
}

// Copies share their intervals until one is changed: a change reaches neither the original nor its other copies.
TEST(CTrieDataIntervalUnionTest, ACopyChangesAlone)
{
    const CTrieDataIntervalUnion original = Union({{10, 30}});
    CTrieDataIntervalUnion grown = original;
    CTrieDataIntervalUnion cut = original;
    const CTrieDataIntervalUnion untouched = original;
    grown.insert(30, 40);
    cut.erase(15, 20);
    EXPECT_EQ(original.intervals(), (Intervals{{30, 10}}));
    EXPECT_EQ(untouched, original);
    EXPECT_EQ(grown.intervals(), (Intervals{{40, 10}}));
    EXPECT_EQ(cut.intervals(), (Intervals{{15, 10}, {30, 20}}));

    CTrieDataIntervalUnion emptied = original;
    emptied.erase(0, 100);
    EXPECT_TRUE(emptied.empty());
    // Equality goes by content: a copy emptied by erase must equal a union that never held an
    // interval.
    EXPECT_EQ(emptied, CTrieDataIntervalUnion());
    EXPECT_EQ(original.size(), 20u);
}

TEST(CTrieDataContainerTest, ReduceCutsARangeAtAChildsStart)
{
    // Only where the child starts decides the cut, provided it has records. A child at 120 leaves
    // 100 to 119, hence 20 records; a child at 100 takes just 10 of the 50, yet the node keeps
    // none and its range becomes the pair of 0xFFFFFFFF that stands for no range.
    const struct
    {
        uint32_t childFirst, childCount;
        Search::TrieDataRange left;
    } cases[] = {
        {150, 10, {100, 50}},                 // starting at the range's end: kept
        {120, 30, {100, 20}},                 // the own word's records before the child's
        {100, 10, {0xFFFFFFFF, 0xFFFFFFFF}},  // no records of its own
        {90, 20, {100, 50}},                  // starting before the range: kept
        {0xFFFFFFFF, 5, {100, 50}},
        {120, 0, {100, 50}},
    };
    for (const auto& c : cases)
    {
        CTrieDataContainer node = StreetRecords(100, 50);
        node.reduce(StreetRecords(c.childFirst, c.childCount));
        EXPECT_EQ(node.m_ranges[Type::Street].first, c.left.first) << c.childFirst;
        EXPECT_EQ(node.m_ranges[Type::Street].count, c.left.count) << c.childFirst;
    }
    // A range reaching past 2^32 must not wrap around the test.
    CTrieDataContainer node = StreetRecords(0xFFFFFF00, 0x200);
    // The range ends at 0x100000100, which is 0x100 in 32 bits. Compared with that, the child's
    // start would seem to lie behind the range and nothing would be cut; the right count is
    // 0xFFFFFF80 - 0xFFFFFF00 = 0x80.
    node.reduce(StreetRecords(0xFFFFFF80, 1));
    EXPECT_EQ(node.m_ranges[Type::Street].count, 0x80u);
}

TEST(CTrieDataContainerUnionTest, AddTakesOnlyRanges)
{
    CTrieDataContainer container = StreetRecords(100, 0);
    container.m_ranges[Type::Poi] = {0xFFFFFFFF, 5};
    container.m_ranges[Type::City] = {7, 3};
    container.m_ranges[Type::Postal] = {0xFFFFFFF0, 0x100};  // cut at 2^32 instead of wrapping
    CTrieDataContainerUnion all;
    all.add(container);
    EXPECT_TRUE(all[Type::Street].empty());
    EXPECT_TRUE(all[Type::Poi].empty());
    EXPECT_EQ(all[Type::City].intervals(), (Intervals{{10, 7}}));
    // A wrapped end would be 0xF0, below its own start. Cut, the interval ends at 0xFFFFFFFF.
    EXPECT_EQ(all[Type::Postal].intervals(), (Intervals{{0xFFFFFFFF, 0xFFFFFFF0}}));
}

TEST(CTrieDataContainerUnionTest, ACopyChangesAlone)
{
    CTrieDataContainerUnion original;
    original.add(StreetRecords(10, 20));
    CTrieDataContainerUnion grown = original;
    CTrieDataContainerUnion cut = original;
    grown.add(StreetRecords(30, 10));
    grown[Type::City].insert(1, 2);
    cut[Type::Street].erase(15, 20);
    EXPECT_EQ(original[Type::Street].intervals(), (Intervals{{30, 10}}));
    EXPECT_TRUE(original[Type::City].empty());
    EXPECT_EQ(grown[Type::Street].intervals(), (Intervals{{40, 10}}));
    EXPECT_EQ(grown[Type::City].intervals(), (Intervals{{2, 1}}));
    EXPECT_EQ(cut[Type::Street].intervals(), (Intervals{{15, 10}, {30, 20}}));

    // Emptied or only looked into, a union equals one never filled.
    cut[Type::Street].erase(0, 100);
    EXPECT_TRUE(cut.empty());
    EXPECT_EQ(cut, CTrieDataContainerUnion());
    CTrieDataContainerUnion looked;
    EXPECT_TRUE(looked[Type::Poi].empty());
    EXPECT_EQ(looked, CTrieDataContainerUnion());
    EXPECT_THROW(looked[Type::kTypeCount], std::out_of_range);
    // as_const selects the const overload, which has to check the type's bound just as the other
    // one does.
    EXPECT_THROW(std::as_const(looked)[Type::kTypeCount], std::out_of_range);
}
TEST(KeepLowestCostsTest, EveryRecordStaysAtItsLowestCost)
{
    Search::TrieResultMap results;
    Search::AddAtCost(results, 0.0f, StreetRecords(0, 10));
    Search::AddAtCost(results, 0.4f, StreetRecords(0, 20));
    Search::KeepLowestCosts(results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0.0f][Type::Street].intervals(), (Intervals{{10, 0}}));
    // The cheaper cost already has records 0 to 9, so of 0 to 19 only 10 to 19 remain here.
    EXPECT_EQ(results[0.4f][Type::Street].intervals(), (Intervals{{20, 10}}));

    results.clear();
    Search::AddAtCost(results, 0.0f, StreetRecords(0, 10));
    Search::AddAtCost(results, 0.4f, StreetRecords(5, 3));
    Search::KeepLowestCosts(results);
    // Records 5 to 7 all lie within the cheaper 0 to 9. A cost left without records loses its map
    // entry instead of keeping an empty union.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(results.count(0.4f), 0u);
}

// Copies both arguments, so a caller may go on changing its results after the answer is stored.
Search::SharedTrieLookupAnswer LookupAnswer(const Search::TrieResultMap& results, const CTrieDataContainerUnion& all)
{
    return std::make_shared<const Search::TrieLookupAnswer>(Search::TrieLookupAnswer{results, all});
}

TEST(CTrieResultStorageTest, KeepsAnswersOfRecentLookups)
{
    Search::CTrieResultStorage storage;
    Search::TrieResultMap results;
    Search::AddAtCost(results, 0.0f, StreetRecords(1, 1));
    CTrieDataContainerUnion all;
    all.add(StreetRecords(1, 1));
    const Search::SharedTrieLookupAnswer first = LookupAnswer(results, all);
    storage.store({"MONACO", true}, first);

    Search::AddAtCost(results, 0.4f, StreetRecords(2, 1));
    const Search::SharedTrieLookupAnswer second = LookupAnswer(results, all);
    storage.store({"MONACO", true}, second);   // a key that is there keeps its older answer
    storage.store({"MONACO", false}, second);  // the other flag is another key

    // Compares the pointers: the store hands out the very answer it was given, not an equal one.
    EXPECT_EQ(storage.find({"MONACO", true}), first);
    EXPECT_EQ(storage.find({"MONACO", false}), second);
    EXPECT_EQ(storage.find({"NICE", true}), nullptr);
}

// A pass's word list takes its nodes from the pass's bytes (an arena that cannot grow here), and neither the
// answer stored from it nor one copied into it shares memory with the other side: the stored answer outlives the
// arena.
TEST(CTrieResultStorageTest, AnArenasWordListAndTheStoredAnswerKeepTheirOwnMemory)
{
    Search::CTrieResultStorage storage;
    CTrieDataContainerUnion all;
    all.add(StreetRecords(1, 1));
    Search::TrieResultMap stored;
    Search::AddAtCost(stored, 0.0f, StreetRecords(1, 1));
    storage.store({"MONACO", true}, LookupAnswer(stored, all));
    {
        std::array<std::byte, 1024> bytes;
        // With the null resource behind it, the arena throws bad_alloc once the 1024 bytes are
        // used up instead of turning to the heap.
        std::pmr::monotonic_buffer_resource arena(bytes.data(), bytes.size(), std::pmr::null_memory_resource());
        std::pmr::vector<Search::TrieResultMap> lists(2, &arena);
        // A pmr vector passes its resource on to the elements it constructs, which is how each map
        // comes to use the arena.
        EXPECT_EQ(lists[0].get_allocator().Arena(), &arena);
        lists[0] = storage.find({"MONACO", true})->m_results;
        EXPECT_EQ(lists[0], stored);
        Search::AddAtCost(lists[1], 0.4f, StreetRecords(2, 1));
        storage.store({"NICE", false}, LookupAnswer(lists[1], all));
        // A copy-constructed map does not take over the arena. The answer stored above relies on
        // this, as LookupAnswer copies the map in the same way.
        EXPECT_EQ(Search::TrieResultMap(lists[1]).get_allocator().Arena(), nullptr);
    }
    // The arena and its bytes are gone here, so reading the intervals below needs an answer with
    // memory of its own.
    const Search::SharedTrieLookupAnswer found = storage.find({"NICE", false});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_results.size(), 1u);
    EXPECT_EQ(found->m_results.at(0.4f)[Type::Street].intervals(), (Intervals{{3, 2}}));
}

TEST(CTrieResultStorageTest, TheLeastRecentlyUsedAnswersGoFirst)
{
    Search::CTrieResultStorage storage;
    const Search::SharedTrieLookupAnswer empty = LookupAnswer({}, {});
    for (int i = 0; i < 200; ++i)
        storage.store({Root::CString(std::to_string(i)), true}, empty);
    // The find itself counts as a use and moves "0" behind "1" in the order of removal. The
    // numbers suit a capacity of 200: with less room "0" would be gone already, with more "1"
    // would outlast the next store.
    ASSERT_NE(storage.find({"0", true}), nullptr);  // now the most recently used
    storage.store({"new", true}, empty);
    EXPECT_EQ(storage.size(), Search::CTrieResultStorage::kCapacity);
    EXPECT_NE(storage.find({"0", true}), nullptr);
    EXPECT_EQ(storage.find({"1", true}), nullptr);
    EXPECT_NE(storage.find({"new", true}), nullptr);
}
}  // namespace
