#pragma once

#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/ResPtr.h"

namespace Map
{
// What the relief shaders read of the earth normal map, bound by this class's and the member's names: the texture,
// its window on the ground as (west, north, 1 / (east - west), 1 / texture width), and the light that shades the
// relief of the terrain and the globe's cells.
class CEarthNormalMap : public Library::CTexture
{
    DECLARE_CLASS(Map::CEarthNormalMap)

public:
    static Library::ResPtr<Library::CTexture> ms_ptrNormalmapTexture;
    static Library::Point4 ms_vInfo;
    // The way the light travels in the ground's frame (east, north, up): (1, 0, 0), from the west, whatever the sun.
    static Library::Point3 ms_vLight;
};
}  // namespace Map
