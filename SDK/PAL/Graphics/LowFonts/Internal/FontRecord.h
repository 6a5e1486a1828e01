#pragma once

#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "PAL/Graphics/LowFonts/Internal/TextLayout.h"

#include <list>
#include <memory>
#include <string>

namespace PAL::Graphics
{
// The record behind a font handle: what FontCreate was given, the face it stands for, and the texts it measured
// lately, so that drawing one uses the very lines its measuring found.
struct HFONT__
{
    // A measured text, found again by its text, the style that shapes its lines and its area.
    struct CMeasured
    {
        std::string m_strText;
        float m_fBorder = 0.0f;
        int32_t m_eAlign = 0;
        _tagPOINT m_Area;
        std::shared_ptr<const Fonts::CTextLayout> m_pLayout;
    };
    static constexpr size_t kMeasuredKept = 32;

    std::string m_strName;
    int m_nSize = 0;
    uint32_t m_nHash = 0;
    float m_fPixelSize = 0.0f;
    Fonts::CFace* m_pFace = nullptr;
    std::list<CMeasured> m_listMeasured;  // the latest first
};
}  // namespace PAL::Graphics
