/*
 * Creates, replaces and frees the platform font behind a logical font. The constructor, the first
 * use in GetFontInternal and InitFont hand their new font to ReplacePlatformFont, which alone
 * swaps the handle and updates the sizes.
 */
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <string>
#include <utility>

namespace Library
{
CFont::CFont(const Root::CString& name, int size, bool hinting) : m_strFileName(name), m_nSize(size), m_Hinting(hinting)
{
    ReplacePlatformFont(CLowFont::FontCreate(m_strFileName.GetBuffer(), m_nSize, m_Hinting));
}

CFont::~CFont()
{
    CLowFont::FontDelete(m_hFont);
}

int32_t CFont::GetSize(EMemTarget target) const
{
    if (target != MtMem)
    {
        return 0;
    }
    return m_hFont != nullptr ? 102400 : 4;
}

PAL::Graphics::HFONT__* CFont::GetFontInternal()
{
    // A font built by the default constructor arrives here without a platform font, its members
    // filled in meanwhile. When creation gives null, the next call tries again.
    if (m_hFont == nullptr)
    {
        ReplacePlatformFont(CLowFont::FontCreate(m_strFileName.GetBuffer(), m_nSize, m_Hinting));
    }
    return m_hFont;
}

void CFont::InitFont(int size, bool hinting)
{
    m_nSize = size;
    ReplacePlatformFont(CLowFont::FontCreate(m_strFileName.GetBuffer(), size, hinting));
}

void CFont::ReplacePlatformFont(PAL::Graphics::HFONT__* font)
{
    if (const std::string refused = font != nullptr ? CLowFont::FontGetRefusal(font) : std::string(); !refused.empty())
        MORVA_LOG(Error) << "Font \"" << m_strFileName << "\": " << refused << "; the regular font stands in";
    // The member takes the new font before the old one is deleted, so it does not name a deleted
    // font. UpdateSizes comes last because GetSize looks at the handle: a first font raises 4 to
    // 102400.
    CLowFont::FontDelete(std::exchange(m_hFont, font));
    UpdateSizes();
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CFont, Library::CResource)
REGISTER_MEMBER_ALIAS(m_strFileName, "font_name", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nSize, "size", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_Hinting, "hinting", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
