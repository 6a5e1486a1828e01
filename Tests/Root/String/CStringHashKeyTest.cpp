/*
 * Checks that CStringHashKey pairs a text with a hash built from zero by multiplying by 33 and
 * adding each signed byte, and that keys compare accordingly.
 */
#include "Root/Source/String/CStringHashKey.h"

#include <gtest/gtest.h>

namespace
{
TEST(CStringHashKey, TheHashIsTimes33PlusEachSignedByte)
{
    struct Case
    {
        const char* text;
        uint32_t hash;
    };
    // For "ab" this gives 97 * 33 + 98 = 3299. The bytes C3 A9 count as -61 and -87, and the casts
    // make that sum wrap modulo 2^32.
    const Case cases[] = {
        {"", 0u},
        {"a", 97u},
        {"ab", 97u * 33 + 98},
        {"bold", ((98u * 33 + 111) * 33 + 108) * 33 + 100},
        // A byte above 127 counts as negative.
        {"\xc3\xa9", static_cast<uint32_t>(-61) * 33 + static_cast<uint32_t>(-87)},
    };
    for (const Case& c : cases)
    {
        const Root::CStringHashKey key(c.text);
        EXPECT_EQ(key.GetHash(), c.hash) << c.text;
        EXPECT_EQ(key.GetText(), Root::CString(c.text));
    }
}

TEST(CStringHashKey, KeysAreEqualByHashAndText)
{
    EXPECT_EQ(Root::CStringHashKey("regular"), Root::CStringHashKey(Root::CString("regular")));
    EXPECT_NE(Root::CStringHashKey("regular"), Root::CStringHashKey("Regular"));
    const Root::CStringHashKey copy = Root::CStringHashKey("bold");
    EXPECT_EQ(copy.GetHash(), Root::CStringHashKey::Hash("bold"));
}
}  // namespace
