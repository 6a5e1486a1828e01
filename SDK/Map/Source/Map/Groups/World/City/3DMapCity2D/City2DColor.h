#pragma once

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

namespace Map
{
// The colour of a 2D city building, its row in the city colour texture; the map data's building type is this value.
enum class E2DCityColor : int32_t
{
    Building,
    BuildingNoWalls,
    BuildingOutlinePass1,
    BuildingOutlinePass2,
    Commercial,
    Cultural,
    Factory,
    Government,
    Hospital,
    Hotel,
    MultiStorey,
    MultiStoreyParking,
    OtherFacility,
    Garage,
    Pedestrian,
    Worship,
    RailwayPlatform,
    RailwayStation,
    School,
    SubwayPlatform,
    SubwayStation,
    Tower,
};

inline constexpr int k2DCityColorCount = 22;
}  // namespace Map

DECLARE_ENUM(Map::E2DCityColor)
