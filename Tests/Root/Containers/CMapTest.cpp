/*
 * Checks a chained hash map from its hash function up to node reuse. A key's hash modulo the
 * bucket count picks a chain, and new nodes go to the front of it; many tests choose keys below
 * 16, which share hash 0, to force such chains. Node pointers returned by insertion and by search
 * are the handles for removal, and their addresses show whether freed nodes are taken again. A map
 * has no bucket contents before its first insertion, yet searching and iterating it must work.
 */
#include "Root/Source/Containers/CMap.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using CNameMap = Root::CMap<int, int, std::string, const std::string&>;

// Serves as a composite key: the defaulted comparison covers both coordinates, and the hash
// specialisation below combines the same two, so equal keys hash alike.
struct CTileKey
{
    int m_nX;
    int m_nY;
    bool operator==(const CTileKey&) const = default;
};

enum class ERoadClass
{
    Motorway = 0x35
};

// Every node of the map, as the iteration hands them out.
template <class MAP> std::multiset<int> IteratedKeys(const MAP& map)
{
    // A multiset keeps duplicates, so a node that the iteration visits twice makes the comparison
    // fail.
    std::multiset<int> keys;
    for (const auto& assoc : map)
    {
        keys.insert(assoc.m_key);
    }
    return keys;
}
}  // namespace

// The specialisation must stand before the first use that would instantiate the hash for this
// type.
template <> struct std::hash<CTileKey>
{
    size_t operator()(const CTileKey& key) const
    {
        unsigned int hash = 0;
        Root::HashCombine(hash, static_cast<unsigned int>(key.m_nX));
        Root::HashCombine(hash, static_cast<unsigned int>(key.m_nY));
        return hash;
    }
};

TEST(CMapHash, IntegersDropTheirLowBitsAndCompositesCombine)
{
    EXPECT_EQ(Root::HashKey(0x12345), 0x1234u);
    // The shift works on the unsigned value: -16 is 0xFFFFFFF0, and four bits less gives
    // 0x0FFFFFFF. A signed shift would give -1.
    EXPECT_EQ(Root::HashKey(-16), 0x0FFFFFFFu);
    // The enumerator's value 0x35 loses its low four bits like a plain integer, leaving 3.
    EXPECT_EQ(Root::HashKey(ERoadClass::Motorway), 3u);
    EXPECT_EQ(Root::HashKey(0x1'0000'0010LL), 1u);  // cut to 32 bits first
    EXPECT_EQ(Root::HashKey(CTileKey{1, 2}), 0xcd94bf13u);
}

TEST(CMap, CollidingKeysChainNewestFirst)
{
    // Keys below 16 share hash 0; 17 * 16 hashes to 17, bucket 0 again.
    const std::pair<int, int> pairs[] = {{1, 2}, {0, 17 * 16}, {5, 5 + 17 * 16}};
    for (const auto& [first, second] : pairs)
    {
        SCOPED_TRACE(testing::Message() << first << " and " << second);
        CNameMap map;
        CNameMap::CAssoc* older = map.SetAtAssoc(first, "first");
        CNameMap::CAssoc* newer = map.SetAtAssoc(second, "second");

        // The value 99 lies outside the 17 buckets, so a match below proves that the search wrote
        // the bucket.
        unsigned int bucket = 99;
        EXPECT_EQ(map.GetAssocAt(second, bucket), newer);
        EXPECT_EQ(bucket, older->m_nBucket);
        EXPECT_EQ(newer->m_pNext, older);

        std::string value;
        EXPECT_TRUE(map.Lookup(first, value));
        EXPECT_EQ(value, "first");
        EXPECT_TRUE(map.Lookup(second, value));
        EXPECT_EQ(value, "second");
        // The absent key falls into the same bucket too, for example 273 >> 4 = 17, so the search
        // has to walk the whole chain and still report nothing.
        EXPECT_FALSE(map.Lookup(second + 1, value));
    }
}

TEST(CMap, LookupBeforeAnyInsertionFindsNothing)
{
    const CNameMap map;
    std::string value = "untouched";
    unsigned int bucket = 99;
    EXPECT_FALSE(map.Lookup(40, value));
    EXPECT_EQ(value, "untouched");
    // The bucket is worked out even when no node is found, which the next check relies on.
    EXPECT_EQ(map.GetAssocAt(40, bucket), nullptr);
    EXPECT_EQ(bucket, 2u);  // (40 >> 4) % 17
    EXPECT_EQ(map.begin(), map.end());
}

TEST(CMap, IndexInsertsDefaultAndSetAtOverwrites)
{
    CNameMap map;
    // Reading through the index operator already inserts the key, so the count is 1 before any
    // value is assigned.
    EXPECT_EQ(map[7], "");
    EXPECT_EQ(map.GetCount(), 1);
    map[7] = "seven";
    CNameMap::CAssoc* assoc = map.SetAtAssoc(7, "SEVEN");
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(assoc->m_value, "SEVEN");
    EXPECT_EQ(map[7], "SEVEN");
}

TEST(CMap, ManyEntriesInFewBucketsStayReachable)
{
    // A thousand keys in 5 buckets make chains of 200 on average, so the removals below hit nodes
    // at many places in a chain.
    Root::CMap<std::string, const std::string&, int, int> map(/*bucketCount=*/5, /*blockSize=*/32);
    for (int i = 0; i < 1000; ++i)
    {
        map["motorway junction " + std::to_string(i)] = i;
    }
    ASSERT_EQ(map.GetCount(), 1000);

    for (int i = 0; i < 1000; i += 2)
    {
        unsigned int bucket = 0;
        map.RemoveAssoc(map.GetAssocAt("motorway junction " + std::to_string(i), bucket));
    }
    EXPECT_EQ(map.GetCount(), 500);
    for (int i = 0; i < 1000; ++i)
    {
        int value = -1;
        ASSERT_EQ(map.Lookup("motorway junction " + std::to_string(i), value), i % 2 == 1) << i;
        if (i % 2 == 1)
        {
            EXPECT_EQ(value, i);
        }
    }
    int visited = 0;
    for (auto& assoc : map)
    {
        // Each key was built from its value, so this catches a node whose key and value have come
        // apart.
        EXPECT_EQ(assoc.m_key, "motorway junction " + std::to_string(assoc.m_value));
        ++visited;
    }
    EXPECT_EQ(visited, 500);
}

TEST(CMap, CompositeKeysSpreadAndAreFound)
{
    Root::CMap<CTileKey, const CTileKey&, int, int> map(/*bucketCount=*/97);
    for (int x = 0; x < 40; ++x)
    {
        for (int y = 0; y < 40; ++y)
        {
            // With y below 40, x * 100 + y differs for each pair; {12, 34} stores 1234.
            map.SetAtAssoc({x, y}, x * 100 + y);
        }
    }
    EXPECT_EQ(map.GetCount(), 1600);
    int value = 0;
    EXPECT_TRUE(map.Lookup({12, 34}, value));
    EXPECT_EQ(value, 1234);
    EXPECT_FALSE(map.Lookup({40, 0}, value));
}

TEST(CMap, RemovingFromTheMiddleOfAChainKeepsTheRest)
{
    CNameMap map;
    map.SetAtAssoc(1, "one");
    // Keys 1, 2 and 3 share a bucket and new nodes go in front, so the chain reads 3, 2, 1 and
    // this node is in the middle.
    CNameMap::CAssoc* middle = map.SetAtAssoc(2, "two");
    map.SetAtAssoc(3, "three");

    map.RemoveAssoc(middle);
    EXPECT_EQ(IteratedKeys(map), (std::multiset<int>{1, 3}));
    std::string value;
    EXPECT_TRUE(map.Lookup(1, value));
    EXPECT_TRUE(map.Lookup(3, value));
    EXPECT_FALSE(map.Lookup(2, value));
}

TEST(CMap, RemoveAllKeepsNodesForReuse)
{
    CNameMap map;  // 10 nodes per block
    std::set<CNameMap::CAssoc*> nodes;
    for (int key = 0; key < 30; ++key)
    {
        nodes.insert(map.SetAtAssoc(key, "a value too long to be stored in place " + std::to_string(key)));
    }

    map.RemoveAll(/*freeMemory=*/false);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.begin(), map.end());

    // These keys fall into buckets 6 to 8 while the old ones used 0 and 1, so a node isn't tied to
    // the bucket it first served.
    for (int key = 100; key < 130; ++key)
    {
        EXPECT_EQ(nodes.count(map.SetAtAssoc(key, "new")), 1u) << key;
    }
    EXPECT_EQ(map.GetCount(), 30);
}

TEST(CMap, RemovedNodeIsTakenFirst)
{
    CNameMap map;
    map.SetAtAssoc(1, "one");
    CNameMap::CAssoc* removed = map.SetAtAssoc(2, "two");
    // Key 1 stays in the map, so the storage remains and the freed node is at hand for the next
    // insertion.
    map.RemoveAssoc(removed);
    EXPECT_EQ(map.SetAtAssoc(3, "three"), removed);
}

TEST(CMap, RemovingTheLastEntryWithFreeMemoryStartsAfresh)
{
    CNameMap map;
    CNameMap::CAssoc* only = map.SetAtAssoc(4, "four");
    // After this call the pointer must not be used again, and the insertion below has to work from
    // an empty map.
    map.RemoveAssoc(only, /*freeMemory=*/true);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.begin(), map.end());

    map.SetAtAssoc(5, "five");
    std::string value;
    EXPECT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, "five");
    EXPECT_EQ(IteratedKeys(map), (std::multiset<int>{5}));
}

TEST(CMapTest, ANodeOfAnotherMapIsRefusedAndBothMapsStay)
{
    CNameMap first;
    CNameMap second;
    first[1] = "one";
    second[2] = "two";
    CLogCapture log;
    // Keys 2 and 3 both hash to bucket 0, so the bucket alone can't tell the maps apart; the node
    // itself must be looked for in the chain.
    second.RemoveAssoc(first.SetAtAssoc(3, "three"));
    ASSERT_EQ(log.Lines().size(), 1u);
    // Searching backwards from position 0 tests for a prefix, so the text after the opening
    // bracket is left open.
    EXPECT_EQ(log.Lines()[0].rfind("E Check failed: nodeOfThisMap && *link == assoc (", 0), 0u) << log.Lines()[0];
    EXPECT_EQ(IteratedKeys(first), (std::multiset<int>{1, 3}));
    EXPECT_EQ(IteratedKeys(second), (std::multiset<int>{2}));
}
