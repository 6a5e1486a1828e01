/*
 * Checks an array whose copies share one set of elements, destroyed with the last copy. A global
 * counter, raised and lowered by the element type, shows how many elements are alive.
 */
#include "Root/Source/Containers/SharedArr.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
// A plain int is enough for the threaded test: the elements are built before the threads start,
// only the last release destroys them, and the count is read after the joins.
int g_nAlive = 0;

struct CCountedElement
{
    CCountedElement() { ++g_nAlive; }
    ~CCountedElement() { --g_nAlive; }
};
}  // namespace

TEST(SharedArrTest, CopiesShareElementsThatGoWithTheLastCopy)
{
    {
        Root::SharedArr<CCountedElement> first(3);
        EXPECT_EQ(3, g_nAlive);
        {
            const Root::SharedArr<CCountedElement> copy = first;
            EXPECT_EQ(first.Get(), copy.Get());
            // Assigning an empty array gives up this share only, so the three elements live on
            // through the copy.
            first = Root::SharedArr<CCountedElement>();
            EXPECT_EQ(3, g_nAlive);
            EXPECT_TRUE(first.IsEmpty());
        }
        EXPECT_EQ(0, g_nAlive);
    }
    Root::SharedArr<unsigned char> bytes(4);
    for (unsigned char byte : bytes)
    {
        // The elements are expected to be zero although nobody wrote to them.
        EXPECT_EQ(0, byte);
    }
}

TEST(SharedArrTest, CopiesOnManyThreadsReleaseTheElementsOnce)
{
    Root::SharedArr<CCountedElement> shared(2);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
    {
        threads.emplace_back(
            [copy = shared]
            {
                for (int j = 0; j < 1000; ++j)
                {
                    Root::SharedArr<CCountedElement> again = copy;
                }
            });
    }
    // Each thread's copy was captured on this thread beforehand, so this assignment doesn't race
    // with them. The last release is then left to the copies in the threads.
    shared = Root::SharedArr<CCountedElement>();
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(0, g_nAlive);
}
