#pragma once

#include <array>
#include <cstdint>

namespace RouteCompute
{
// The backward search's expansions so far, by road class 0 to 5.
using ExpansionsByClass = std::array<uint32_t, 6>;

// Road classes from the returned one up are no longer expanded: the minor classes drop out as they fill up while
// the classes above them are no longer thin, so the backward search stays on the main roads near the target.
inline uint8_t ExpansionClassLimit(const ExpansionsByClass& n)
{
    if (n[4] <= 300 || n[0] + n[1] + n[2] + n[3] <= 50)
        return 5;
    if (n[3] <= 500 || n[0] + n[1] + n[2] <= 100)
        return 4;
    if (n[2] <= 500 || n[0] + n[1] <= 100)
        return 3;
    return 2;
}
}  // namespace RouteCompute
