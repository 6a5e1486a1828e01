#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImageKey.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/AngleDegrees.h"
#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CFont;
class CImage;
}  // namespace Library

namespace Renderer
{
class CTextureAtlas;

// One label of the frame: the picture's identity (a text in a font and style, or a caller's image), where and how
// it is drawn on the screen, and where its picture lies in a texture atlas. The strings collector makes one per
// label; the atlas manager and the atlas fill in the picture's data.
struct CTextImage
{
    // The label's size in screen pixels: the inclusive text rectangle divided by the picture's scale, so a picture
    // of w × h pixels at scale 1 gives (w - 1, h - 1).
    Library::CSize GetPixelSize() const;
    // Whether the label's box, rotated and scaled about its centre as it is drawn, meets the renderer's viewport
    // (edges included).
    bool IntersectsScreen() const;
    // Rotates (degrees, any sign) and scales the four points about the midpoint of the first and the third.
    void RotateRect(Library::Point2 corners[4], Library::AngleDegrees angle, Library::Point2 scale) const;
    // The pixel format of rasterised texts: PfRGBA8888 for the platform's format 0.
    static Library::C3DTypes::EPixelFormat GetPixelFormat();

    CTextImageKey m_Key;
    Library::ResPtr<Library::CFont> m_ptrFont;
    CLowFont::CFontTextureInfo m_TextureInfo;
    // The caller's image of an image label (not owned); null for a text.
    const std::shared_ptr<Library::CImage>* m_pImage = nullptr;
    Library::ResPtr<CTextureAtlas> m_ptrAtlas;
    Library::Point2i m_AtlasPos;   // top-left corner of the picture's cell in the atlas
    Library::CSize m_AtlasSize;    // the cell's size
    Library::Point2 m_Position;    // top-left corner on the screen, viewport pixels, y downward
    float m_fDepth = -1.0f;        // sorting depth; -1 for none
    Library::AngleDegrees m_Angle{0.0f};
    Library::Point2 m_Scale{1.0f, 1.0f};
    uint32_t m_dwColor = 0;        // drawn with, alpha in the top byte
    uint32_t m_nIndexOffset = 0;   // bytes into the collector's index stream
    uint32_t m_nIndexCount = 0;
    int32_t m_nLayer = 0;
};
}  // namespace Renderer
