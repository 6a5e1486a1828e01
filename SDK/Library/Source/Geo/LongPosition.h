#pragma once

#include <cstdint>

namespace Library
{
// A geographic position in units of 1e-5 degree: lX longitude, lY latitude. INT32_MIN in either coordinate
// marks an invalid position, which is also the default.
struct LONGPOSITION
{
    int32_t lX = INT32_MIN;
    int32_t lY = INT32_MIN;

    constexpr LONGPOSITION() = default;
    constexpr LONGPOSITION(int32_t x, int32_t y) : lX(x), lY(y) {}

    constexpr bool operator==(const LONGPOSITION&) const = default;
};
}  // namespace Library
