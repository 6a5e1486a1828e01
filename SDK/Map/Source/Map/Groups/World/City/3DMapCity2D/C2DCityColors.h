#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/City2DColor.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/CResource.h"

#include <map>

namespace Map
{
// The skin entry "map/cityBuildings/colors.city2d": the colour of each building type, baked with its shading ramp
// into the city colour texture.
//
//   <object name="colors.city2d" type="Map::C2DCityColors">
//     <city_2d_colors size="1">
//       <data><key value="Map::E2DCityColor::Hotel"/><value><color value="0xd9c9b8ff"/></value></data>
//     </city_2d_colors>
//   </object>
class C2DCityColors : public Library::CResource
{
    DECLARE_CLASS(Map::C2DCityColors)

public:
    int32_t GetSize(EMemTarget target) const override;

    std::map<E2DCityColor, Library::CColor> m_2DCityColors;
};
}  // namespace Map
