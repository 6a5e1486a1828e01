#pragma once

#include "Renderer/Source/3D/Resources/CTextureManager.h"

namespace Map
{
// The globe's earth texture, under the texture key "earth": "textures/earth.png" of the resources folder, one
// equirectangular map of the earth (v north), repeated across the 180th meridian, bilinear, without mipmaps. None,
// and logged, when the file cannot be read: the globe is then not drawn.
class CEarthTextureLoader : public Library::CTextureLoader
{
    DECLARE_CLASS(Map::CEarthTextureLoader)

public:
    CEarthTextureLoader();

    Library::CResource* Load() override;
};
}  // namespace Map
