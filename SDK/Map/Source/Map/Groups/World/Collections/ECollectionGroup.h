#pragma once

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

namespace Map
{
// The precedence class of a label: the first sort key of a draw request, lower values placed first and so winning
// contested screen space. Values 0 to 3 are used by no layer.
enum class ECollectionGroup : int32_t
{
    Unused0 = 0,
    Unused1 = 1,
    Unused2 = 2,
    Unused3 = 3,
    Country = 4,          // country, state and sea names; screen-anchored
    City = 5,             // city names
    TrafficLabel = 6,     // screen-anchored
    SpeedCam = 7,         // screen-anchored
    RoadSign = 8,
    ScreenPoi = 9,        // screen-anchored POIs
    StreetName = 10,
    Poi = 11,
    FeatureName = 12,     // woodland, building and brunnel names
    MinorStreetName = 13,
    HouseNumber = 14,
};
}  // namespace Map

DECLARE_ENUM(Map::ECollectionGroup)
