#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <functional>

namespace Library
{
class CFont;

// The key of a font of the font manager: logical name (with its text hash), size and hinting. Fonts that differ
// only in hinting are two fonts, though the platform draws them alike.
class CFontKey
{
public:
    CFontKey() = default;
    CFontKey(const Root::CStringHashKey& name, int size, bool hinting)
        : m_Name(name), m_nSize(size), m_bHinting(hinting)
    {
    }
    // The key of an existing font, from its platform font's name and size, hinting false; the default key for an
    // empty handle, one without loader, or a font that cannot be made.
    explicit CFontKey(const ResPtr<CFont>& font);

    bool operator==(const CFontKey& other) const
    {
        return m_Name == other.m_Name && m_nSize == other.m_nSize && m_bHinting == other.m_bHinting;
    }
    bool operator!=(const CFontKey& other) const { return !(*this == other); }

    // Name hash and size folded from the seed 0x1278511b (Combine); hinting left out.
    uint32_t Hash() const;
    // seed ^ (value + 0x9e3779b9 + (seed << 6) + (seed >> 2)), in 64 bits.
    static uint64_t Combine(uint64_t seed, uint64_t value)
    {
        return seed ^ (value + 0x9e3779b9u + (seed << 6) + (seed >> 2));
    }
    static constexpr uint64_t kHashSeed = 0x1278511bu;

    Root::CStringHashKey m_Name;
    int32_t m_nSize = 0;
    bool m_bHinting = false;
};
}  // namespace Library

template <> struct std::hash<Library::CFontKey>
{
    size_t operator()(const Library::CFontKey& key) const noexcept { return key.Hash(); }
};
