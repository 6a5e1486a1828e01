/*
 * Maps camera tilt onto the clamped height share: -1.309, 15 degrees off vertical, gives 0.5.
 */
#include "Map/Source/Map/Utils/Tools/BuildingHeights.h"

#include <algorithm>

namespace Map
{
float BuildingHeightScale(float tilt)
{
    constexpr float kHalfPi = 1.570796f;
    return std::clamp((tilt + kHalfPi) / kFullBuildingHeightTilt, 0.0f, 1.0f);
}
}  // namespace Map
