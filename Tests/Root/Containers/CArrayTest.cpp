#include "Root/Source/Containers/CArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Root::CArray;

namespace
{
// Counts the live instances, to see which elements the array constructs and destroys.
struct CCounted
{
    CCounted() { ++ms_nAlive; }
    CCounted(const CCounted& other) : m_nValue(other.m_nValue) { ++ms_nAlive; }
    CCounted& operator=(const CCounted&) = default;
    ~CCounted() { --ms_nAlive; }

    static inline int ms_nAlive = 0;
    int m_nValue = 0;
};

struct SetSizeStep
{
    int newSize;
    int growBy;
    int size;
    int capacity;
};

struct GrowthCase
{
    const char* name;
    std::vector<SetSizeStep> steps;
};
}  // namespace

TEST(CArray, GrowsByItsStep)
{
    const GrowthCase cases[] = {
        {"first allocation is exact, then a step of 4", {{10, -1, 10, 10}, {11, 0, 11, 14}}},
        {"an eighth of the size from 32 on", {{40, -1, 40, 40}, {41, -1, 41, 45}}},
        {"the step stops at 1024", {{16000, -1, 16000, 16000}, {16001, -1, 16001, 17024}}},
        {"a request beyond the step is met exactly", {{10, -1, 10, 10}, {100, -1, 100, 100}}},
        {"grow-by is recorded for later growth", {{5, 3, 5, 5}, {6, -1, 6, 8}, {9, -1, 9, 11}}},
        {"shrinking keeps the capacity", {{20, -1, 20, 20}, {3, -1, 3, 20}, {20, -1, 20, 20}}},
    };
    for (const GrowthCase& growth : cases)
    {
        SCOPED_TRACE(growth.name);
        CArray<int, int> array;
        for (const SetSizeStep& step : growth.steps)
        {
            array.SetSize(step.newSize, step.growBy);
            EXPECT_EQ(array.GetSize(), step.size);
            EXPECT_EQ(array.GetCapacity(), step.capacity);
        }
    }
}

TEST(CArray, ConstructsAndDestroysTheElementsInUse)
{
    {
        CArray<CCounted> array;
        array.SetSize(10);
        EXPECT_EQ(CCounted::ms_nAlive, 10);
        array.SetSize(4);
        EXPECT_EQ(CCounted::ms_nAlive, 4);
        array.SetSize(8);
        EXPECT_EQ(CCounted::ms_nAlive, 8);
        array[7].m_nValue = 7;
        array.SetSize(30);  // reallocates, copying: CCounted has no move
        EXPECT_EQ(CCounted::ms_nAlive, 30);
        EXPECT_EQ(array[7].m_nValue, 7);
    }
    EXPECT_EQ(CCounted::ms_nAlive, 0);
}

TEST(CArray, NewElementsAreValueInitialised)
{
    CArray<int, int> array;
    array.SetSize(3);
    array[0] = 5;
    array.SetSize(1);
    array.SetSize(3);
    EXPECT_EQ(array[0], 5);
    EXPECT_EQ(array[1], 0);
    EXPECT_EQ(array[2], 0);
}

TEST(CArray, MinusOneFreesTheStorage)
{
    CArray<CCounted> array;
    array.SetSize(-1);
    EXPECT_EQ(array.GetSize(), 0);

    array.SetSize(6);
    array.SetSize(-1);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(CCounted::ms_nAlive, 0);

    // The next allocation is exact again.
    array.SetSize(7);
    EXPECT_EQ(array.GetCapacity(), 7);
}

TEST(CArray, ElementsSurviveReallocationInOrder)
{
    CArray<std::string> array;
    for (int size = 1; size <= 100; ++size)
    {
        array.SetSize(size);
        array[size - 1] = "element " + std::to_string(size - 1);
    }
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(array[i], "element " + std::to_string(i));
    }
}

TEST(CArray, CopyTakesSizeAndElements)
{
    CArray<std::string> source;
    source.SetSize(3);
    source[0] = "a";
    source[2] = "c";

    CArray<std::string> target;
    target.SetSize(10);
    target[5] = "dropped";
    target.Copy(source);
    ASSERT_EQ(target.GetSize(), 3);
    EXPECT_EQ(target[0], "a");
    EXPECT_EQ(target[1], "");
    EXPECT_EQ(target[2], "c");

    target.Copy(target);
    EXPECT_EQ(target[2], "c");
}
