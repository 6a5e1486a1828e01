#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

namespace Library
{
// How a texture is sampled (Library::CTexture::TRenderSettings); a reflected record of five keyed members.
struct TTextureRenderSettings
{
    C3DTypes::ETextureWrappingMode mWrapS = C3DTypes::TwmRepeat;
    C3DTypes::ETextureWrappingMode mWrapT = C3DTypes::TwmRepeat;
    C3DTypes::ETextureFilteringQuality mTfq = C3DTypes::TfqBilinear;
    bool mGenerateMipMaps = false;
    int32_t mAnisotropy = 1;

    bool operator==(const TTextureRenderSettings&) const = default;
};
}  // namespace Library

DECLARE_POD(Library::TTextureRenderSettings)
