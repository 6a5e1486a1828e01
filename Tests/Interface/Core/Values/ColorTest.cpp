#include "Core/Values/Color.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The engine's packed colour holds the four bytes in their order in memory: its little-endian value is red + green ×
// 256 + blue × 65536 + alpha × 16777216.
TEST(ColorTest, PacksItsBytesInTheirOrderInMemory)
{
    struct Case
    {
        const char* what;
        Morva::Color color;
        std::uint32_t packed;
    };
    const Case cases[] = {
        {"no colour", {0, 0, 0, 0}, 0},
        {"the default map object colour", Morva::Map::DefaultMapObjectColor, 0xFF150AC8u},
        {"opaque red", {255, 0, 0, 255}, 0xFF0000FFu},
        {"transparent black but for alpha 1", {0, 0, 0, 1}, 0x01000000u},
        {"each byte apart", {0x12, 0x34, 0x56, 0x78}, 0x78563412u},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.packed, Morva::PackedColor(each.color));
        EXPECT_EQ(each.color, Morva::ColorFromPacked(each.packed));
        std::uint8_t bytes[4];
        std::memcpy(bytes, &each.packed, 4);  // the engine's value in memory, on this little-endian machine
        EXPECT_EQ(each.color, (Morva::Color{bytes[0], bytes[1], bytes[2], bytes[3]}));
    }
    EXPECT_EQ((Morva::Color{200, 10, 21, 255}), Morva::Map::DefaultMapObjectColor);
    EXPECT_TRUE(Morva::IsNoColor(Morva::Color{}));
    EXPECT_FALSE(Morva::IsNoColor(Morva::Color{1, 0, 0, 0}));
}
}  // namespace
