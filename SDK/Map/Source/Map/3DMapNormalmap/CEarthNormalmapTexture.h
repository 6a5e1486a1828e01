#pragma once

#include "Map/Source/Map/3DMapNormalmap/INormalmapTexture.h"

namespace Map
{
// The earth normal map in the renderer: the texture of CEarthNormalmapTextureLoader in the process's texture
// manager, held by CEarthNormalMap::ms_ptrNormalmapTexture, written with the renderer's texture updates, and its
// window in CEarthNormalMap::ms_vInfo. Engine thread only.
class CEarthNormalmapTexture : public INormalmapTexture
{
public:
    CEarthNormalmapTexture() = default;
    CEarthNormalmapTexture(const CEarthNormalmapTexture&) = delete;
    CEarthNormalmapTexture& operator=(const CEarthNormalmapTexture&) = delete;
    ~CEarthNormalmapTexture() override;

    bool Supports(Library::C3DTypes::EPixelFormat format) const override;
    bool Acquire(Library::C3DTypes::EPixelFormat format, int size, bool& remade) override;
    void Upload(const Library::CImage& image, int x, int y) override;
    void SetWindow(const Library::LONGRECT& window, int size) override;
    void Release() override;
};
}  // namespace Map
