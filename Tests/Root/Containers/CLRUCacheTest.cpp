/*
 * Exercises the least-recently-used cache through a string-to-shared-string alias, first on one
 * thread and then on eight. The single-threaded tests fix the rules of order: inserting a key,
 * inserting it again and looking it up make it the most recent, and a full cache drops the entry
 * at the other end. Shared and weak pointers serve as probes for who still owns a value. The
 * threaded tests join their workers first and check counts and contents afterwards, when nothing
 * else touches the cache.
 */
#include "Root/Source/Containers/CLRUCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
using CCache = Root::Concurrency::CLRUCache<std::string, std::shared_ptr<std::string>>;

// Makes a new object on each call, so comparing two results compares identity and not text.
std::shared_ptr<std::string> Value(const std::string& text)
{
    return std::make_shared<std::string>(text);
}

// Whether each key is cached; asking makes it the most recently used.
std::vector<bool> Cached(CCache& cache, const std::vector<std::string>& keys)
{
    std::vector<bool> cached;
    // The keys are asked in the order given, so the last one found ends up most recent. A caller
    // that goes on using the cache has to reckon with this new order.
    for (const std::string& key : keys)
    {
        cached.push_back(cache.Lookup(key).has_value());
    }
    return cached;
}
}  // namespace

TEST(CLRUCache, EvictsTheLeastRecentlyUsed)
{
    CCache cache(2);
    cache.Insert("a", Value("a"));
    cache.Insert("b", Value("b"));
    // The repeated insert moves "a" ahead of "b", which leaves "b" as the oldest entry when "c"
    // needs room.
    cache.Insert("a", Value("a again"));
    cache.Insert("c", Value("c"));
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_EQ(Cached(cache, {"a", "b", "c"}), (std::vector<bool>{true, false, true}));
}

TEST(CLRUCache, LookupMakesTheKeyMostRecent)
{
    CCache cache(2);
    cache.Insert("a", Value("a"));
    cache.Insert("b", Value("b"));
    // A miss must neither add "x" nor change the order; the lookup of "a" below is what saves it
    // from eviction.
    EXPECT_FALSE(cache.Lookup("x").has_value());
    ASSERT_TRUE(cache.Lookup("a").has_value());
    cache.Insert("c", Value("c"));
    EXPECT_EQ(Cached(cache, {"a", "b", "c"}), (std::vector<bool>{true, false, true}));
}

// A grown cache keeps what it holds; a shrunk one keeps the most recently used.
TEST(CLRUCache, NewCapacityKeepsTheMostRecent)
{
    CCache cache(2);
    cache.Insert("a", Value("a"));
    cache.Insert("b", Value("b"));
    cache.SetCapacity(3);
    cache.Insert("c", Value("c"));
    EXPECT_EQ(Cached(cache, {"a", "b", "c"}), (std::vector<bool>{true, true, true}));

    // The check above asked a, b, c in turn, which left "a" the oldest. This lookup brings it to
    // the front, so shrinking to one entry keeps "a" and drops the other two.
    ASSERT_TRUE(cache.Lookup("a").has_value());
    cache.SetCapacity(1);
    EXPECT_EQ(cache.GetCount(), 1u);
    EXPECT_EQ(Cached(cache, {"a", "b", "c"}), (std::vector<bool>{true, false, false}));
    // The smaller capacity stays in force for later inserts: "d" pushes out "a".
    cache.Insert("d", Value("d"));
    EXPECT_EQ(Cached(cache, {"a", "d"}), (std::vector<bool>{false, true}));
}

TEST(CLRUCache, InsertingAgainKeepsTheFirstValueAndReturnsTheGivenOne)
{
    CCache cache(4);
    auto first = Value("first");
    auto second = Value("second");
    EXPECT_EQ(cache.Insert("k", first), first);
    // The return value is the caller's own pointer even though the cache keeps the first one, so a
    // caller can't tell from it whether its value was stored.
    EXPECT_EQ(cache.Insert("k", second), second);
    EXPECT_EQ(cache.Lookup("k"), first);
    EXPECT_EQ(cache.GetCount(), 1u);
}

TEST(CLRUCache, HoldsAtMostItsCapacity)
{
    struct Case
    {
        size_t capacity;
        int inserts;
        size_t count;
    };
    // Capacity 0 means no bound, so all 1000 inserts stay. The last case stays below its capacity
    // and evicts nothing.
    const Case cases[] = {{3, 10, 3}, {1, 5, 1}, {0, 1000, 1000}, {50, 20, 20}};
    for (const Case& bound : cases)
    {
        SCOPED_TRACE(testing::Message() << "capacity " << bound.capacity);
        CCache cache(bound.capacity);
        for (int i = 0; i < bound.inserts; ++i)
        {
            cache.Insert(std::to_string(i), Value(std::to_string(i)));
        }
        ASSERT_EQ(cache.GetCount(), bound.count);
        // The newest entries are the ones kept, each under its own key.
        for (int i = 0; i < bound.inserts; ++i)
        {
            auto value = cache.Lookup(std::to_string(i));
            // With capacity 3 and 10 inserts, the keys from 10 - 3 = 7 upwards are present and 0
            // to 6 are gone. The lookups change the order but evict nothing, so they don't disturb
            // the later checks.
            ASSERT_EQ(value.has_value(), i >= bound.inserts - static_cast<int>(bound.count)) << i;
            if (value)
            {
                EXPECT_EQ(**value, std::to_string(i));
            }
        }
    }
}

TEST(CLRUCache, HandedOutValuesOutliveTheirEntries)
{
    CCache cache(1);
    // Two owners exist after this line, the cache and this variable. Inserting "b" evicts "a" and
    // leaves the variable as the sole owner, hence the use count of 1 below.
    std::shared_ptr<std::string> held = cache.Insert("a", Value("tiles of a"));
    // The returned shared pointer is a temporary that dies with the statement; the weak pointer
    // doesn't extend the life of the value.
    std::weak_ptr<std::string> dropped = cache.Insert("b", Value("tiles of b"));
    cache.Insert("c", Value("tiles of c"));  // evicts b, whose only owner was the cache

    EXPECT_EQ(*held, "tiles of a");
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(dropped.expired());
}

TEST(CLRUCache, RemoveAndClear)
{
    CCache cache(0);
    // Capacity 0 rules out eviction, so an entry can leave only through Remove or Clear.
    std::weak_ptr<std::string> a = cache.Insert("a", Value("a"));
    cache.Insert("b", Value("b"));
    EXPECT_TRUE(cache.Remove("a"));
    EXPECT_FALSE(cache.Remove("a"));
    EXPECT_TRUE(a.expired());
    EXPECT_EQ(cache.GetCount(), 1u);

    // The optional that Lookup returns dies at the end of the statement, so it can't keep "b"
    // alive past Clear.
    std::weak_ptr<std::string> b = *cache.Lookup("b");
    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0u);
    EXPECT_TRUE(b.expired());
    cache.Insert("c", Value("c"));
    EXPECT_EQ(Cached(cache, {"b", "c"}), (std::vector<bool>{false, true}));
}

TEST(CLRUCache, ConcurrentInsertsOfTheSameKeysKeepOneEntryEach)
{
    constexpr int kThreads = 8;
    constexpr int kKeys = 2000;
    CCache cache(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&cache, t]
            {
                // Every thread inserts every key, each in its own order.
                for (int i = 0; i < kKeys; ++i)
                {
                    // 7 and 2000 share no factor, so the 2000 steps reach each key exactly once.
                    // The thread number shifts the start: thread 0 goes 0, 7, 14 and thread 1 goes
                    // 311, 318, 325.
                    const int key = (i * 7 + t * 311) % kKeys;
                    cache.Insert(std::to_string(key), Value(std::to_string(key) + "/" + std::to_string(t)));
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }

    // Nothing is evicted at capacity 0, so a key stored twice by racing threads would push the
    // count above 2000.
    ASSERT_EQ(cache.GetCount(), static_cast<size_t>(kKeys));
    for (int key = 0; key < kKeys; ++key)
    {
        auto value = cache.Lookup(std::to_string(key));
        ASSERT_TRUE(value.has_value()) << key;
        // Which thread stored its value first is open, so only the part before the slash is
        // compared: "42/3" and "42/5" both pass for key 42.
        EXPECT_EQ((*value)->substr(0, (*value)->find('/')), std::to_string(key));
    }
}

TEST(CLRUCache, ConcurrentMixedUseKeepsListAndMapInStep)
{
    constexpr int kThreads = 8;
    constexpr int kKeyRange = 300;
    constexpr size_t kCapacity = 64;
    CCache cache(kCapacity);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&cache, t]
            {
                // The thread number is the seed, so each thread draws the same operations on every
                // run; only the interleaving varies.
                std::mt19937 random(t);
                std::uniform_int_distribution<int> keys(0, kKeyRange - 1);
                std::uniform_int_distribution<int> operations(0, 9);
                for (int i = 0; i < 20000; ++i)
                {
                    const std::string key = std::to_string(keys(random));
                    const int operation = operations(random);
                    // Of the ten equally likely draws, 0 to 4 look up, 5 to 8 insert and 9
                    // removes. With 300 keys for 64 places, inserts keep forcing evictions.
                    if (operation < 5)
                    {
                        auto value = cache.Lookup(key);
                        // A failure here returns from the lambda, ending this thread's work while
                        // the others run on.
                        ASSERT_TRUE(!value || **value == key);
                    }
                    else if (operation < 9)
                    {
                        cache.Insert(key, Value(key));
                    }
                    else
                    {
                        cache.Remove(key);
                    }
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }

    // Removals may have left the cache below its capacity, so the exact count isn't known here.
    ASSERT_LE(cache.GetCount(), kCapacity);
    size_t found = 0;
    for (int key = 0; key < kKeyRange; ++key)
    {
        // The range covers all the keys the threads could insert, so the number found by key has
        // to equal the count the cache reports.
        found += cache.Lookup(std::to_string(key)).has_value() ? 1 : 0;
    }
    EXPECT_EQ(found, cache.GetCount());

    // Each eviction must take exactly one entry: fresh keys fill the cache to its capacity and no further.
    for (size_t i = 0; i < 2 * kCapacity; ++i)
    {
        cache.Insert("fresh " + std::to_string(i), Value("fresh"));
    }
    EXPECT_EQ(cache.GetCount(), kCapacity);
    // Of the 128 fresh keys, 64 to 127 are the newest 64 and must all be present.
    for (size_t i = kCapacity; i < 2 * kCapacity; ++i)
    {
        EXPECT_TRUE(cache.Lookup("fresh " + std::to_string(i)).has_value()) << i;
    }
}
