#pragma once

// The public colour: four bytes red, green, blue, alpha (0 transparent to 255 opaque), in this order in memory. The
// colour of four zero bytes means no colour at all where a colour crosses the public boundary (an Objective-C colour
// of nil). The engine keeps a colour as one packed 32-bit value of the same four bytes in memory, so that its
// little-endian value is red + green × 256 + blue × 65536 + alpha × 16777216.
//
//   Morva::Color route{0, 120, 255, 255};
//   marker.color = Morva::PackedColor(route);   // 0xFFFF7800
//   if (Morva::IsNoColor(Morva::ColorFromPacked(0))) ...

#include <cstdint>

namespace Morva
{
struct Color
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr bool IsNoColor(const Color& color)
{
    return color == Color{};
}

constexpr std::uint32_t PackedColor(const Color& color)
{
    return std::uint32_t{color.red} | std::uint32_t{color.green} << 8 | std::uint32_t{color.blue} << 16 |
           std::uint32_t{color.alpha} << 24;
}

constexpr Color ColorFromPacked(std::uint32_t packed)
{
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)};
}

namespace Map
{
// The colour of a map object that was given none.
inline constexpr Color DefaultMapObjectColor{200, 10, 21, 255};
}  // namespace Map
}  // namespace Morva
