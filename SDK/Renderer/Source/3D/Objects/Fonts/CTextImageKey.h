#pragma once

#include "Renderer/Source/Resources/Fonts/CFontKey.h"

#include "Library/Source/Screen/CSize.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <functional>

namespace Library
{
class CFont;
class CImage;
}  // namespace Library

namespace Renderer
{
// The identity of a label's picture: a text in a font and style within size limits, or a caller's image (by the
// serial of its pixel buffer, which no later buffer takes, as one at a freed address would take its address). The
// key of the text image cache and of the atlases' tables.
//
//   Renderer::CTextImageKey key(Root::CStringHashKey("Boulevard Albert 1er"), {0, 0}, font, style);
class CTextImageKey
{
public:
    // The key of an image: every text field at its default.
    CTextImageKey() = default;
    CTextImageKey(const Root::CStringHashKey& text, Library::CSize maxSize, const Library::ResPtr<Library::CFont>& font,
                  const CLowFont::CStyle& style);
    explicit CTextImageKey(const Library::CImage& image);

    // Two image keys by their identities alone; two text keys by text, limits, font, colours, wrap and alignment
    // exactly and the border within 1 % (the style's scale is not compared); a text key never equals an image key.
    bool operator==(const CTextImageKey& other) const;
    // Of the text hash and the font key, or of the image identity: seed 0x1278511b, folded as CFontKey::Combine.
    uint32_t Hash() const;

    Root::CStringHashKey m_Text;
    Library::CSize m_MaxSize;
    Library::CFontKey m_Font;
    CLowFont::CStyle m_Style;
    uint64_t m_ImageId = 0;
    bool m_bImage = false;
};
}  // namespace Renderer

template <> struct std::hash<Renderer::CTextImageKey>
{
    size_t operator()(const Renderer::CTextImageKey& key) const noexcept { return key.Hash(); }
};
