/*
 * Flattens a skin text style into the font pointer and low-level style that a label carries.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"

namespace Renderer
{
CTextStyleParams::CTextStyleParams(Library::ResPtr<Library::CTextStyle> style)
{
    // Stamped, and loaded when absent.
    const Library::CTextStyle* loaded = style.Get();
    // Returning here leaves the member defaults. On success m_MaxSize also stays (0, 0), so a
    // caller sets any area limit afterwards.
    if (loaded == nullptr)
        return;
    m_ptrFont = loaded->m_ResFont;
    m_Style.m_ColorText = loaded->m_ColorText;
    m_Style.m_ColorBorder = loaded->m_ColorTextBorder;
    m_Style.m_eTextWrap = static_cast<int32_t>(loaded->m_TextWrap);
    m_Style.m_eTextAlign = static_cast<int32_t>(loaded->m_TextAlign);
    m_Style.m_fBorder = loaded->m_Border;
    m_Style.m_nScale = 1;
}
}  // namespace Renderer
