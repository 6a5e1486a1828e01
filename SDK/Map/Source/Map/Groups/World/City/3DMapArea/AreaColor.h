#pragma once

#include "MapReader/Source/MapReader/Areas/AreaType.h"

#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>

// The colour of a land-use area: its texel in the area colour texture (a row of 36, one per constant).
enum class EAreaColor : int32_t
{
    City,
    Green,
    Island,
    Water,
    Ocean,
    Industrial,
    Pedestrian,
    EnclosedTraffic,
    Airport,
    Cemetery,
    Entertaiment,
    Golf,
    Hospital,
    Library,
    Museum,
    Park,
    Parking,
    Paved,
    Petrol,
    Railway,
    Sand,
    Shopping,
    Sport,
    Swampland,
    Swimming,
    University,
    Worship,
    Aircraft_road,
    Croopland,
    Broadleaved,
    Needleleaved,
    Grassland,
    Savana,
    Bare,
    Water_shp,
    Ice,
};

DECLARE_ENUM(EAreaColor)

namespace Map
{
inline constexpr int kAreaColorCount = 36;

// The kind 2^k gives the colour k for k from 1 to 35; the kind 1, no kind and several kinds at once give City.
EAreaColor GetColor(EAreaType type);
}  // namespace Map
