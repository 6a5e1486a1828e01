/*
 * Builds a font key from a live font and hashes keys for lookup.
 */
#include "Renderer/Source/Resources/Fonts/CFontKey.h"

#include "Renderer/Source/Resources/Fonts/CFont.h"

namespace Library
{
CFontKey::CFontKey(const ResPtr<CFont>& font)
{
    // Returning here leaves the default key: size 0, hinting false.
    if (font.GetHolder() == nullptr || font.GetHolder()->GetLoader() == nullptr)
    {
        return;
    }
    CFont* loaded = font.Get();
    PAL::Graphics::HFONT__* platform = loaded != nullptr ? loaded->GetFontInternal() : nullptr;
    const char* name = nullptr;
    int size = 0;
    if (platform != nullptr && CLowFont::FontGetInfo(platform, &name, &size))
    {
        m_Name = Root::CStringHashKey(name);
        m_nSize = size;
    }
}

uint32_t CFontKey::Hash() const
{
    // Keys that differ only in hinting share a hash, and operator== tells them apart. The fold
    // depends on order: name first, then size.
    uint64_t seed = Combine(kHashSeed, m_Name.GetHash());
    seed = Combine(seed, static_cast<uint64_t>(m_nSize));
    return static_cast<uint32_t>(seed);
}
}  // namespace Library
