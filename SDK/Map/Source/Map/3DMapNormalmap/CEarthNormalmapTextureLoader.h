#pragma once

#include "Renderer/Source/3D/Resources/CTextureManager.h"

namespace Map
{
// The earth normal map's texture under the texture key "normalmap": C3DMapNormalmap::ms_nNormalmapSize texels a
// side in C3DMapNormalmap::ms_eNormalmapFormat, empty until its cells are written, clamped at its edges, linear,
// without mipmaps. None when the renderer gives it no GPU texture. The relief effects name this class to bind it.
class CEarthNormalmapTextureLoader : public Library::CTextureLoader
{
    DECLARE_CLASS(Map::CEarthNormalmapTextureLoader)

public:
    static const Library::CTexture::TRenderSettings kRenderSettings;

    CEarthNormalmapTextureLoader();

    Library::CResource* Load() override;
};
}  // namespace Map
