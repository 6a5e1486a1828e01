#pragma once

#include "Map/Source/Map/Groups/World/City/3DMapArea/AreaColor.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/CResource.h"

#include <map>

namespace Map
{
// The skin entry "map/colors/colors.area": the colour of each area kind, baked into the area colour texture.
//
//   <object name="colors.area" type="Map::CAreaColors">
//     <area_colors size="1">
//       <data><key value="EAreaColor::Water"/><value><color value="0xaad3dfff"/></value></data>
//     </area_colors>
//   </object>
class CAreaColors : public Library::CResource
{
    DECLARE_CLASS(Map::CAreaColors)

public:
    int32_t GetSize(EMemTarget target) const override;

    std::map<EAreaColor, Library::CColor> m_mapColors;
};
}  // namespace Map
