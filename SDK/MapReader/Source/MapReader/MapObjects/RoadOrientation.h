#pragma once

#include <cstdint>

namespace MapReader
{
// How a located path (a TMC location) covers one of its roads, as bit 31 of the traffic file's road word
// stores it.
enum ERoadOrientation : uint32_t
{
    OrientationClear = 0,
    OrientationSet = 1,
};
}  // namespace MapReader
