#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"

#include <cstdint>

namespace Map
{
// The junction arrows of the route, the skin object "map/junction/arrow.junction"; every key is required. Lengths are
// in the ground units the junction layer builds in, heights in terrain units; colours "0x" red, green, blue, alpha.
//
//   <object name="arrow.junction" type="Map::ArrowStyle">
//     <color_face value="0xffffffff"/><color_side value="0x2a5db0ff"/><color_border value="0x1a3d80ff"/>
//     <width value="8"/><left value="0.5"/><right value="0.5"/><forward value="1.5"/>
//     <elevate value="2"/><height value="1"/><border value="0.5"/>
//   </object>
//
// The body is a ribbon width × 0.5 wide along the arrow's line; the head's corners lie "left" and "right" body widths
// beyond the body's end edges and its tip "forward" body widths ahead of the end's middle. The top face lies
// elevate + height above the terrain, the side walls hang height down from it, and a band border wide runs outside
// the top face's outline. Values are used as they stand.
class ArrowStyle : public Library::CResource
{
    DECLARE_CLASS(Map::ArrowStyle)

public:
    int32_t GetSize(EMemTarget target) const override;

    PAL::Graphics::COLORREF mClrFace = 0;
    PAL::Graphics::COLORREF mClrSide = 0;
    PAL::Graphics::COLORREF mClrBorder = 0;
    float mWidth = 0.0f;
    float mLeft = 0.0f;
    float mRight = 0.0f;
    float mForward = 0.0f;
    float mElevate = 0.0f;
    float mHeight = 0.0f;
    float mBorder = 0.0f;
};
}  // namespace Map
