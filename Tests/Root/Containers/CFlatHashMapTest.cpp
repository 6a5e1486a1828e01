#include "Root/Source/Containers/CFlatHashMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace
{
// Every key in one bucket run: the probing alone tells them apart.
struct SameHash
{
    size_t operator()(uint32_t) const { return 7; }
};

struct Identity
{
    size_t operator()(uint32_t key) const { return key; }
};
}  // namespace

// Far more keys than the map starts with: each keeps its value through the growths, and a key never added is not
// found, also when every key hashes alike.
TEST(CFlatHashMap, KeysKeepTheirValuesAsTheMapGrows)
{
    constexpr uint32_t kKeys = 20000;
    Root::CFlatHashMap<uint32_t, uint32_t, Identity> spread(4);
    Root::CFlatHashMap<uint32_t, uint32_t, SameHash> alike(4);
    for (uint32_t key = 0; key < kKeys; ++key)
    {
        EXPECT_EQ(spread[key * 2], 0u);
        spread[key * 2] = key + 1;
        if (key < 500)
            alike[key] = key + 1;
    }
    EXPECT_EQ(spread.Size(), kKeys);
    EXPECT_EQ(alike.Size(), 500u);
    for (uint32_t key = 0; key < kKeys; ++key)
    {
        ASSERT_NE(spread.Find(key * 2), nullptr) << key;
        EXPECT_EQ(*spread.Find(key * 2), key + 1) << key;
        EXPECT_EQ(spread.Find(key * 2 + 1), nullptr) << key;
    }
    for (uint32_t key = 0; key < 500; ++key)
        EXPECT_EQ(*alike.Find(key), key + 1) << key;
    EXPECT_EQ(alike.Find(500), nullptr);
}

// Clearing drops every key and releases the values; the map fills again as new.
TEST(CFlatHashMap, ClearDropsKeysAndValues)
{
    Root::CFlatHashMap<uint32_t, std::shared_ptr<int>, Identity> map;
    const auto value = std::make_shared<int>(3);
    map[1] = value;
    map[2] = value;
    EXPECT_EQ(value.use_count(), 3);
    map.Clear();
    EXPECT_EQ(value.use_count(), 1);
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(1), nullptr);
    map[2] = value;
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(*map.Find(2), value);
}
