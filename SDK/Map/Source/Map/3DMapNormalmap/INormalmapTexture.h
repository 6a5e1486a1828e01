#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

namespace Library
{
class CImage;
struct LONGRECT;
}  // namespace Library

namespace Map
{
// The GPU texture the earth normal map is copied into, one square of size × size texels, and the shader inputs that
// place it on the ground.
class INormalmapTexture
{
public:
    virtual ~INormalmapTexture() = default;

    // Whether the renderer can hold a texture of that colour format.
    virtual bool Supports(Library::C3DTypes::EPixelFormat format) const = 0;
    // The texture, made when it is missing or was lost; false when it cannot be made. `remade` tells that its
    // texels are undefined (every cell must be uploaded again).
    virtual bool Acquire(Library::C3DTypes::EPixelFormat format, int size, bool& remade) = 0;
    // Writes the image (of the texture's format) with its north-west corner at texel (x, y).
    virtual void Upload(const Library::CImage& image, int x, int y) = 0;
    // The ground the texture covers, west and north edge first, for the shaders.
    virtual void SetWindow(const Library::LONGRECT& window, int size) = 0;
    // Lets the texture go: the next Acquire makes it again.
    virtual void Release() = 0;
};
}  // namespace Map
