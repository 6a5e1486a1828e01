#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "PAL/Graphics/LowFonts/CLowFont.h"

#include <cstdint>

namespace Library
{
enum class ETextWrap : int32_t
{
    Singleline = 0,
    Multiline = 1,
};

enum class ETextAlign : int32_t
{
    AlignCenter = CLowFont::AlignCenter,
    AlignLeft = CLowFont::AlignLeft,
    AlignRight = CLowFont::AlignRight,
};

// How a label looks: its font (a skin key), colours, wrap, alignment and outline. In a skin:
//
//   <object name="street" type="Library::CTextStyle">
//     <font value="fonts/street"/>
//     <color value="0x303030ff"/>                               (red, green, blue, alpha)
//     <text_align value="Library::ETextAlign::AlignLeft"/>      (optional, as are color_border, text_wrap and
//   </object>                                                    border_size)
class CTextStyle : public CResource
{
    DECLARE_CLASS(Library::CTextStyle)

public:
    int32_t GetSize(EMemTarget target) const override
    {
        return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
    }

    ResPtr<CFont> m_ResFont;
    PAL::Graphics::COLORREF m_ColorText = 0xFF000000u;
    PAL::Graphics::COLORREF m_ColorTextBorder = 0xFFFFFFFFu;
    ETextWrap m_TextWrap = ETextWrap::Singleline;
    ETextAlign m_TextAlign = ETextAlign::AlignCenter;
    float m_Border = 0.0f;  // outline width; 0: none
};
}  // namespace Library

DECLARE_ENUM(Library::ETextWrap)
DECLARE_ENUM(Library::ETextAlign)
