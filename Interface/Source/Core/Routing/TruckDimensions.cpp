/*
 * Converts truck limits between the mode's units and the stored ones, scaling lengths by ten and
 * passing weights through.
 */
#include "Core/Routing/TruckDimensions.h"

#include <limits>

namespace Morva::Router
{
namespace
{
constexpr uint32_t kMillimetresPerCentimetre = 10;

bool IsWeight(EVehicleRestrictions kind)
{
    return kind >= EVehicleRestrictions::TotalWeight && kind <= EVehicleRestrictions::UnladenWeight;
}
}  // namespace

uint32_t StoredDimension(EVehicleRestrictions kind, unsigned int value)
{
    if (IsWeight(kind))
        return value;
    constexpr uint32_t largest = std::numeric_limits<uint32_t>::max();
    // Tested before multiplying, because the unsigned product would wrap: 500000000 would come out
    // as 705032704.
    return value > largest / kMillimetresPerCentimetre ? largest : value * kMillimetresPerCentimetre;
}

unsigned int ModeDimension(EVehicleRestrictions kind, uint32_t stored)
{
    if (IsWeight(kind))
        return stored;
    // Rounds by the remainder, as adding 5 first could wrap: 2455 gives 246, 2454 gives 245.
    return stored / kMillimetresPerCentimetre + (stored % kMillimetresPerCentimetre >= 5 ? 1 : 0);
}
}  // namespace Morva::Router
