/*
 * Reduces the parts of a text style that affect a measured size or its key to the 32-bit number
 * that CTextExtentKey stores as m_nStyleHash.
 */
#include "Renderer/Source/3D/Objects/Fonts/Collector/CTextExtentKey.h"

#include <cstring>

namespace Renderer
{
uint32_t CTextExtentKey::StyleHash(const CLowFont::CStyle& style)
{
    uint32_t border = 0;
    if (style.m_fBorder != 0.0f)
    {
        const float hundredths = style.m_fBorder / 0.01f;
        // Copies the float's bits instead of converting it, so widths 0.01 and 0.015 (1 and 1.5
        // here) stay different.
        std::memcpy(&border, &hundredths, sizeof(border));
    }
    uint64_t hash = 0;
    for (const uint64_t value : {uint64_t{border}, uint64_t{static_cast<uint32_t>(style.m_eTextAlign)},
                                 uint64_t{static_cast<uint32_t>(style.m_eTextWrap)}, uint64_t{style.m_ColorBorder},
                                 uint64_t{style.m_ColorText}})
        hash = value + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    return static_cast<uint32_t>(hash);
}
}  // namespace Renderer
