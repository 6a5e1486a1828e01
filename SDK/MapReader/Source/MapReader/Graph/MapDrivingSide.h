#pragma once

#include <cstdint>

namespace MapReader
{
// The side of the road traffic keeps to, from the map header ("L" or "R"; a map without it drives on the right).
enum class EMapDrivingSide : uint32_t
{
    Left = 1,
    Right = 2,
};
}  // namespace MapReader
