#pragma once

#include <cstdint>

// Land-use area kinds, one bit each (bit k is kind k of a geometry block, k taken modulo 64): 0 City, 1 Green,
// 2 Island, 3 Water, 4 Ocean, 5 Industrial, ... 35 Ice. A query mask is any OR of kinds.
using EAreaType = uint64_t;

namespace MapReader
{
// The kind stored as bit number bit in a geometry block.
constexpr EAreaType AreaTypeOfBit(uint32_t bit)
{
    return EAreaType{1} << (bit % 64);
}
}  // namespace MapReader
