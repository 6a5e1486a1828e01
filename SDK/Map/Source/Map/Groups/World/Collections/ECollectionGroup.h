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
    MinorStreetName = 11,  // before the POIs: a person finds the way by the streets' names first
    Poi = 12,
    FeatureName = 13,      // woodland, building and brunnel names
    HouseNumber = 14,
};
}  // namespace Map

DECLARE_ENUM(Map::ECollectionGroup)
