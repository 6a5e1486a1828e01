#pragma once

#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"
#include "Renderer/Source/Resources/CResourceLoader.h"

#include <memory>

namespace Renderer
{
// Rasterises a label's text into a picture of the geometry the atlas manager measured (pitch × rows, the text in
// its rectangle, a spare column and row transparent).
class CTextImageLoader : public Library::CResourceLoader<CTextImageKey>
{
    DECLARE_CLASS(Renderer::CTextImageLoader)

public:
    explicit CTextImageLoader(const CTextImage& image);

    // Never null; the picture stays transparent where the platform drew nothing.
    Library::CResource* Load() override;
    // "Main Street (regular,12)": the text, the font's name and size.
    Root::CString GetKeyStr() const override;
    // The measured geometry the picture is made with, and once it is made the rectangle of its text.
    const CLowFont::CFontTextureInfo& GetTextureInfo() const { return m_TextureInfo; }

private:
    Library::ResPtr<Library::CFont> m_ptrFont;
    CLowFont::CFontTextureInfo m_TextureInfo;
};

// Supplies a caller's image as a label's picture.
class CSimpleImageLoader : public Library::CResourceLoader<CTextImageKey>
{
    DECLARE_CLASS(Renderer::CSimpleImageLoader)

public:
    explicit CSimpleImageLoader(std::shared_ptr<Library::CImage> image);

    // A copy of the image, sharing its pixels.
    Library::CResource* Load() override;
    Root::CString GetKeyStr() const override { return "SimpleImageLoader"; }

private:
    std::shared_ptr<Library::CImage> m_pImage;
};
}  // namespace Renderer
