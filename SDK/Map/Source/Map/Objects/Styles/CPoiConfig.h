#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/Screen/CScaledSize.h"

#include <cstdint>

namespace Map
{
// The POI layer's own style, the skin object "map/pois/config": the largest text box of a name and the padding of
// names (points, pixels once loaded; the layer adds the padding's y above and below a name), and the zoom level up
// to which POIs come from the coarse data level.
//
//   <object name="config" type="Map::CPoiConfig">
//     <global_zoom_level value="14"/>
//     <max_text_size><x value="120"/><y value="40"/></max_text_size><text_padding><x value="0"/><y
//     value="2"/></text_padding>
//   </object>
class CPoiConfig : public Library::CResource
{
    DECLARE_CLASS(Map::CPoiConfig)

public:
    int32_t GetSize(EMemTarget target) const override;

    Library::CScaledSize maxTextSize;
    Library::CScaledSize textPadding;
    float globalZoomLevel = 0.0f;
};
}  // namespace Map
