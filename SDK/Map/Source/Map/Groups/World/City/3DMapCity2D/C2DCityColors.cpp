/*
 * Reports the memory taken by the table of 2D building colours and registers the table and its key
 * type, so that a skin entry can fill it by name.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/C2DCityColors.h"

#include "Map/Source/Map/Groups/World/City/Colors/MapNodeSize.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
// Only main memory is counted: the object itself plus one map node per colour, so an empty table
// costs sizeof(*this).
int32_t C2DCityColors::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    return static_cast<int32_t>(sizeof(*this) + m_2DCityColors.size() * kMapNodeSize<E2DCityColor, Library::CColor>);
}
}  // namespace Map

// Skin entries spell their keys with these names, as in Map::E2DCityColor::Hotel.
BEGIN_REGISTER_ENUM(Map::E2DCityColor)
ENUM_CONST(Building)
ENUM_CONST(BuildingNoWalls)
ENUM_CONST(BuildingOutlinePass1)
ENUM_CONST(BuildingOutlinePass2)
ENUM_CONST(Commercial)
ENUM_CONST(Cultural)
ENUM_CONST(Factory)
ENUM_CONST(Government)
ENUM_CONST(Hospital)
ENUM_CONST(Hotel)
ENUM_CONST(MultiStorey)
ENUM_CONST(MultiStoreyParking)
ENUM_CONST(OtherFacility)
ENUM_CONST(Garage)
ENUM_CONST(Pedestrian)
ENUM_CONST(Worship)
ENUM_CONST(RailwayPlatform)
ENUM_CONST(RailwayStation)
ENUM_CONST(School)
ENUM_CONST(SubwayPlatform)
ENUM_CONST(SubwayStation)
ENUM_CONST(Tower)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Map::C2DCityColors, Library::CResource)
REGISTER_MEMBER_ALIAS(m_2DCityColors, "city_2d_colors", Root::MfSer)
END_REGISTER_CLASS()
