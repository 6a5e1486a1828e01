#include "Renderer/Source/3D/Objects/Fonts/CTextImageLoader.h"

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CTextureFile.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <vector>

namespace Renderer
{
CTextImageLoader::CTextImageLoader(const CTextImage& image)
    : CResourceLoader(image.m_Key), m_ptrFont(image.m_ptrFont), m_TextureInfo(image.m_TextureInfo)
{
    m_TextureInfo.m_pData = nullptr;
}

Library::CResource* CTextImageLoader::Load()
{
    // One buffer for every label, on the engine thread. It is cleared for each: the platform draws only the text's
    // area, and the spare column and row would keep an earlier label's pixels, which the atlas would show.
    static std::vector<unsigned char> s_scratch;
    s_scratch.assign(static_cast<size_t>(std::max(m_TextureInfo.m_nDataSize, 0)), 0);
    CLowFont::CFontTextureInfo info = m_TextureInfo;
    info.m_pData = s_scratch.data();

    Library::CFont* font = m_ptrFont.Get();
    CLowGL::GlPrepareText(info, font != nullptr ? font->GetFontInternal() : nullptr, m_Key.m_Text.GetText().GetBuffer(),
                          m_Key.m_Style, m_Key.m_MaxSize.cx, m_Key.m_MaxSize.cy);
    // Only drawing finds where the text lies in its area: the labels of this picture take the rectangle from here.
    std::copy(std::begin(info.m_rcText), std::end(info.m_rcText), m_TextureInfo.m_rcText);

    auto image = std::make_unique<Library::CImage>();
    uint8_t header[12] = {};
    if (Library::CTextureFile::CreateHeaderA8(header, CTextImage::GetPixelFormat(), static_cast<uint32_t>(info.m_nPitch),
                                              static_cast<uint32_t>(info.m_nRows)) != nullptr)
        image->BuildInfo(s_scratch.data(), s_scratch.size(), header, sizeof(header), 0, 0, /*singleMipMap=*/false,
                         /*copyData=*/true);
    return image.release();
}

Root::CString CTextImageLoader::GetKeyStr() const
{
    Root::CString text;
    text.FormatPriv("%s (%s,%d)", m_Key.m_Text.GetText().GetBuffer(), m_Key.m_Font.m_Name.GetText().GetBuffer(),
                    m_Key.m_Font.m_nSize);
    return text;
}

CSimpleImageLoader::CSimpleImageLoader(std::shared_ptr<Library::CImage> image)
    : CResourceLoader(CTextImageKey(*image)), m_pImage(std::move(image))
{
}

Library::CResource* CSimpleImageLoader::Load()
{
    return new Library::CImage(*m_pImage);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CTextImageLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Renderer::CSimpleImageLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
