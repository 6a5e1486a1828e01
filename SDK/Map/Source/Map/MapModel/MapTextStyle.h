#pragma once

#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>

namespace Map
{
// How a label text is written. Colours are packed 0xAABBGGRR (red in the lowest byte).
struct CMapTextStyle
{
    enum EFontStyle : int32_t
    {
        Regular = 0,
        Bold = 1,
        Italic = 2,
    };

    // The label font is asked for with this size truncated to an integer.
    float m_fontSize = 12.0f;
    float m_borderSize = 1.0f;
    int32_t m_fontStyle = Regular;
    uint32_t m_textColor = 0xFF000000u;
    uint32_t m_borderColor = 0xFFFFFFFFu;
};

// A label text with its hash and its style; an empty text means no label.
struct StyledText
{
    Root::CStringHashKey m_text;
    CMapTextStyle m_style;
};
}  // namespace Map
