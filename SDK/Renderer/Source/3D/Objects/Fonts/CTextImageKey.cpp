/*
 * Compares and hashes the identities of label pictures, so that equal labels can share one
 * picture. A key is either a text or an image, and m_bImage decides which fields count in both
 * operator== and Hash. The two must stay in step: keys that compare equal have to hash alike.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextImageKey.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include <algorithm>
#include <cmath>

namespace Renderer
{
namespace
{
// The 64-bit mix of an identity: u = 8 + low × 8 (32 bits), v = high; two rounds of multiply and shift.
uint64_t MixIdentity(uint64_t identity)
{
    constexpr uint64_t k = 0x9ddfea08eb382d69ull;
    // The product wraps at 32 bits before the 8 is added in 64 bits; identity 5 gives u = 48 and v
    // = 0.
    const uint64_t u = 8u + static_cast<uint32_t>(static_cast<uint32_t>(identity) * 8u);
    const uint64_t v = identity >> 32;
    uint64_t a = (u ^ v) * k;
    a ^= a >> 47;
    uint64_t b = (v ^ a) * k;
    b ^= b >> 47;
    return b * k;
}

bool NearlyEqual(float a, float b)
{
    // The tolerance never drops below 0.01, so small borders compare by absolute difference; 2.00
    // and 2.01 match within 0.0201.
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1.0f}) * 0.01f;
}
}  // namespace

CTextImageKey::CTextImageKey(const Root::CStringHashKey& text, Library::CSize maxSize,
                             const Library::ResPtr<Library::CFont>& font, const CLowFont::CStyle& style)
    : m_Text(text), m_MaxSize(maxSize), m_Font(font), m_Style(style)
{
}

CTextImageKey::CTextImageKey(const Library::CImage& image) : m_ImageId(image.GetInfo().m_nPixelsId), m_bImage(true) {}

bool CTextImageKey::operator==(const CTextImageKey& other) const
{
    // Symmetric: a text key never equals an image key, whichever side each is on.
    if (m_bImage || other.m_bImage)
        return m_bImage == other.m_bImage && m_ImageId == other.m_ImageId;
    return m_Text == other.m_Text && m_MaxSize == other.m_MaxSize && m_Font == other.m_Font &&
           m_Style.m_ColorText == other.m_Style.m_ColorText && m_Style.m_ColorBorder == other.m_Style.m_ColorBorder &&
           m_Style.m_eTextWrap == other.m_Style.m_eTextWrap && m_Style.m_eTextAlign == other.m_Style.m_eTextAlign &&
           NearlyEqual(m_Style.m_fBorder, other.m_Style.m_fBorder);
}

uint32_t CTextImageKey::Hash() const
{
    uint64_t seed = Library::CFontKey::kHashSeed;
    if (m_bImage)
        return static_cast<uint32_t>(Library::CFontKey::Combine(seed, MixIdentity(m_ImageId)));
    // Limits and style stay out of the hash; borders that differ slightly can still be equal, and
    // hashing them would separate equal keys.
    seed = Library::CFontKey::Combine(seed, m_Text.GetHash());
    return static_cast<uint32_t>(Library::CFontKey::Combine(seed, m_Font.Hash()));
}
}  // namespace Renderer
