#pragma once

#include "Library/Source/Screen/CSize.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <functional>

namespace Renderer
{
// What a measured text's size depends on: the platform font (its hash), the text itself, the style's colours,
// wrap, alignment and outline (their hash; the style's scale is left out) and the limits of the text area. The
// text is kept whole, so two texts of one 32-bit hash ("1b" and "2A") are two keys.
struct CTextExtentKey
{
    CTextExtentKey() = default;
    CTextExtentKey(uint32_t fontHash, const Root::CStringHashKey& text, const CLowFont::CStyle& style,
                   const Library::CSize& maxSize)
        : m_nFontHash(fontHash), m_Text(text), m_nStyleHash(StyleHash(style)), m_MaxSize(maxSize)
    {
    }

    bool operator==(const CTextExtentKey& other) const = default;

    // The golden-ratio fold, h = value + 0x9e3779b9 + (h << 6) + (h >> 2) from h = 0 in 64 bits, of the outline
    // width / 0.01 (its bit pattern; 0 for none), the alignment, the wrap and the two colours; the low 32 bits.
    static uint32_t StyleHash(const CLowFont::CStyle& style);

    uint32_t m_nFontHash = 0;
    Root::CStringHashKey m_Text;
    uint32_t m_nStyleHash = 0;
    Library::CSize m_MaxSize;
};
}  // namespace Renderer

template <> struct std::hash<Renderer::CTextExtentKey>
{
    // The three hashes and the limits added, wrapping.
    size_t operator()(const Renderer::CTextExtentKey& key) const noexcept
    {
        return static_cast<uint32_t>(key.m_nFontHash + key.m_Text.GetHash() + key.m_nStyleHash +
                                     static_cast<uint32_t>(key.m_MaxSize.cx) * 31u +
                                     static_cast<uint32_t>(key.m_MaxSize.cy));
    }
};
