/*
 * Checks a set whose index operator inserts an element if no equal one is present and returns the
 * stored one either way. A pair type that compares by key alone shows which of two equal elements
 * was kept.
 */
#include "Root/Source/Containers/CSet.h"

#include <gtest/gtest.h>

namespace
{
struct TPair
{
    unsigned int m_nKey;
    unsigned int m_nGroup;  // rides along, not part of the identity
    bool operator==(const TPair& other) const { return m_nKey == other.m_nKey; }
};
}  // namespace

// Hashes only the key, in line with the comparison; hashing the group too could send equal
// elements to different buckets.
template <> struct std::hash<TPair>
{
    size_t operator()(const TPair& pair) const noexcept { return pair.m_nKey; }
};

namespace
{
TEST(CSet, AnElementIsStoredOnceAndTheFirstOneStays)
{
    Root::CSet<TPair> set(3, 2);
    EXPECT_EQ((set[TPair{7, 1}].m_nGroup), 1u);
    EXPECT_EQ((set[TPair{7, 2}].m_nGroup), 1u);
    // Key 7 is already stored, so the ten rounds add nine elements.
    for (unsigned int key = 0; key < 10; ++key)
        set[TPair{key, key}];
    EXPECT_EQ(set.GetCount(), 10);
    // The group 0 in the probe plays no part in the search; the result carries the stored group 1.
    ASSERT_NE((set.Find(TPair{7, 0})), nullptr);
    EXPECT_EQ((set.Find(TPair{7, 0})->m_nGroup), 1u);
    EXPECT_FALSE((set.Contains(TPair{10, 0})));
}

TEST(CSet, RemovingTellsWhetherTheElementWasThere)
{
    Root::CSet<int> set;
    set[32];
    set[48];
    EXPECT_TRUE(set.Remove(32));
    EXPECT_FALSE(set.Remove(32));
    EXPECT_TRUE(set.Remove(48));
    EXPECT_TRUE(set.IsEmpty());
    set[5];  // storage comes back after the last element took it away
    EXPECT_TRUE(set.Contains(5));
}
}  // namespace
