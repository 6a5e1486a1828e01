#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/Screen/CScaledSize.h"

#include <cstdint>

namespace Map
{
// Sizes shared by every city centre, the skin object "map/city/city_centers_config", in points (pixels once loaded):
// the largest text box of a name, the same for the names of area centres (water, woodland, buildings) and the
// padding of a name placed beside its icon.
//
//   <object name="city_centers_config" type="Map::CCityCentersConfig">
//     <max_text_size><x value="160"/><y value="48"/></max_text_size>
//     <max_area_text_size><x value="120"/><y value="40"/></max_area_text_size>
//     <text_padding><x value="2"/><y value="1"/></text_padding>
//   </object>
class CCityCentersConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CCityCentersConfig)

public:
    int32_t GetSize(EMemTarget target) const override;

    Library::CScaledSize mMaxTextSize;
    Library::CScaledSize mMaxAreaTextSize;
    Library::CScaledSize mTextPadding;
};
}  // namespace Map
