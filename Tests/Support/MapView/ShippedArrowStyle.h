#pragma once

#include "Map/Source/Map/Objects/Styles/ArrowStyle.h"

namespace MorvaTest
{
// The junction arrow of the shipped day skin ("map/junction/arrow.junction" in default.xml), without the skin.
inline Map::ArrowStyle ShippedArrowStyle()
{
    Map::ArrowStyle style;
    style.mClrFace = 0xffffffffu;
    style.mClrSide = 0x2a5db0ffu;
    style.mClrBorder = 0x1a3d80ffu;
    style.mWidth = 8.0f;
    style.mLeft = 0.5f;
    style.mRight = 0.5f;
    style.mForward = 1.5f;
    style.mElevate = 2.0f;
    style.mHeight = 1.0f;
    style.mBorder = 0.5f;
    return style;
}
}  // namespace MorvaTest
