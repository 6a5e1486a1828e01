#include "Root/Source/Containers/CConcurrentUnorderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
TEST(CConcurrentUnorderedMapTest, FindInsertOverwriteAndErase)
{
    Root::Concurrency::UnorderedMap<std::string, int> map;
    int value = 0;
    EXPECT_FALSE(map.Find("a", value));
    map.Insert("a", 1);
    map.Insert("a", 2);
    ASSERT_TRUE(map.Find("a", value));
    EXPECT_EQ(value, 2);
    map.Erase("a");
    map.Erase("never there");
    EXPECT_FALSE(map.Find("a", value));
}

// Keys of many threads at once, some of them in the same buckets (1031 apart), end up as inserted.
TEST(CConcurrentUnorderedMapTest, ThreadsInsertAndEraseTogether)
{
    Root::Concurrency::UnorderedMap<int, int> map;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&map, t]
            {
                for (int k = 0; k < 2000; ++k)
                {
                    const int key = t * 1031 * 2000 + k * 1031;
                    map.Insert(key, k);
                    if (k % 2 == 1)
                        map.Erase(key);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < 2000; ++k)
        {
            int value = -1;
            EXPECT_EQ(map.Find(t * 1031 * 2000 + k * 1031, value), k % 2 == 0);
        }
}
}  // namespace
