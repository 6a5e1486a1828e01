/*
 * Turns a one-bit area kind into its colour index and registers the colour names that key the
 * skin's table.
 */
#include "Map/Source/Map/Groups/World/City/3DMapArea/AreaColor.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <bit>

namespace Map
{
EAreaColor GetColor(EAreaType type)
{
    // Zero and mixed kinds stop here: 12 has bits 2 and 3 set and would otherwise take the colour
    // of its lowest bit, Island.
    if (!std::has_single_bit(type))
        return EAreaColor::City;
    // Kind 8 has bit 3 set and gives Water; a bit of 36 or above has no constant and falls back to
    // City.
    const int bit = std::countr_zero(type);
    return bit < kAreaColorCount ? static_cast<EAreaColor>(bit) : EAreaColor::City;
}
}  // namespace Map

BEGIN_REGISTER_ENUM(EAreaColor)
ENUM_CONST(City)
ENUM_CONST(Green)
ENUM_CONST(Island)
ENUM_CONST(Water)
ENUM_CONST(Ocean)
ENUM_CONST(Industrial)
ENUM_CONST(Pedestrian)
ENUM_CONST(EnclosedTraffic)
ENUM_CONST(Airport)
ENUM_CONST(Cemetery)
ENUM_CONST(Entertaiment)
ENUM_CONST(Golf)
ENUM_CONST(Hospital)
ENUM_CONST(Library)
ENUM_CONST(Museum)
ENUM_CONST(Park)
ENUM_CONST(Parking)
ENUM_CONST(Paved)
ENUM_CONST(Petrol)
ENUM_CONST(Railway)
ENUM_CONST(Sand)
ENUM_CONST(Shopping)
ENUM_CONST(Sport)
ENUM_CONST(Swampland)
ENUM_CONST(Swimming)
ENUM_CONST(University)
ENUM_CONST(Worship)
ENUM_CONST(Aircraft_road)
ENUM_CONST(Croopland)
ENUM_CONST(Broadleaved)
ENUM_CONST(Needleleaved)
ENUM_CONST(Grassland)
ENUM_CONST(Savana)
ENUM_CONST(Bare)
ENUM_CONST(Water_shp)
ENUM_CONST(Ice)
END_REGISTER_ENUM()
